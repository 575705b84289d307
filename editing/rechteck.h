// Operations on the marked text rectangle: copy and move to the cursor
// (overwriting), and delete (blanking).
#pragma once

namespace zebo::editieren {

// 119, 120, 121; true when `befehl` was one of them.
bool rechteck_befehl(int id, int befehl);

}  // namespace zebo::editieren
