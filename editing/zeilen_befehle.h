// The line commands of the active text window: delete the line, delete to its
// end, restore, duplicate, split and join; and the restore buffer that delete
// and split fill before they change a line.
#pragma once

#include <cstdint>
#include <string>

namespace zebo::editieren {

// One saved line: where it came from, and whether the line itself went.
struct WiederherstellPuffer {
    bool voll = false;
    int fenster = -1;
    std::int64_t zeile = -1;
    bool geloescht = false;
    std::string text;
};
const WiederherstellPuffer& wiederherstell_puffer();
// The buffer forgets a line of window id (it was closed) or everything (-1).
void puffer_vergessen(int id = -1);

// The line commands 140 to 145 for window id; true when `befehl` was one.
bool zeilen_befehl(int id, int befehl);

}  // namespace zebo::editieren
