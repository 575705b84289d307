// Which menu items and tool-bar buttons need open text windows, and the
// enable/check state of the frame's menu at start-up.
#pragma once

#include <vector>

#include "plattform/plattform.h"

namespace zebo {

// Menu items that need one open text window (every command the text window
// handles, the window arrangement and the table-frame switch).
const std::vector<int>& befehle_mit_einem_fenster();
// Menu items and buttons that only make sense with two windows (arranging).
const std::vector<int>& befehle_mit_zwei_fenstern();
// Tool-bar buttons that need one window.
const std::vector<int>& knoepfe_mit_einem_fenster();

// Start-up step 6: the items that need a window off, marks and checks as at start.
void menue_start_zustand(plattform::hwnd rahmen);
// Start-up step 13 (no text window yet): run, last program, data display,
// cursor display, items 30 and 21 and the save button off.
void ohne_fenster_zustand(plattform::hwnd rahmen);

// Called by the window table after offene_fenster changed: enables the items
// that need one (two) windows, or disables them and shows the frame's hint.
void fenster_zahl_geaendert(int alt, int neu);
// The run command (menu 20, tool-bar "Rechne").
void lauf_befehl_aktivieren(bool an);
// Resets the cursor position display of the tool bar.
void cursor_anzeige_zuruecksetzen();
// The check mark of mask mode (the write lock): item 23 "ein" or item 24 "aus".
void maskenmodus_haken(bool ein);

}  // namespace zebo
