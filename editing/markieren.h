// Setting, showing and removing the marks: the commands of the menus, the
// Ctrl/Alt clicks, Shift-click and Escape.
#pragma once

#include <cstdint>

namespace zebo::editieren {

// The marking and show commands for window id; true when `befehl` was one.
bool markier_befehl(int id, int befehl);

// Ctrl-click (block), Alt-click (line piece), Ctrl+Alt-click (rectangle) at
// the caret: the first click sets the start, the next one the end.
void marke_klick(int id, bool strg, bool alt);
// Shift-click: lines von..bis become the block.
void zeilen_markieren(int id, std::int64_t von, std::int64_t bis);
// Escape and "Lösche Markierungen": every mark goes.
void alle_markierungen_entfernen();

// The windows that show marks are repainted (after a mark changed).
void zeige_markierungen_neu();

}  // namespace zebo::editieren
