// The write lock ("Schreibsperre", mask mode) of the active window: F4 and
// the button "Löse Schreibsperre" switch it; switched on, the field table is
// built again.
#pragma once

namespace zebo::masken {

// Toggles the lock of window id (the active one); the check marks of items
// 23/24 follow and the window is repainted.
void schalte_schreibsperre(int id);
// The lock of window id on or off.
void setze_schreibsperre(int id, bool an);

}  // namespace zebo::masken
