// Operations on the marked line piece: copy and move to the cursor
// (inserting), and delete.
#pragma once

namespace zebo::editieren {

// 103, 104, 105; true when `befehl` was one of them.
bool stueck_befehl(int id, int befehl);

}  // namespace zebo::editieren
