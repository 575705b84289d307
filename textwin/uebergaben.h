// Where the text view hands over to later parts: blocks and marks, program
// masks, data entry, result windows and word wrap. Each function is called at
// the place the view hands over and does nothing until its owner fills it in
// (a `bool` answer of false means "not handled, the view goes on").
#pragma once

#include <cstdint>

#include "plattform/geraet.h"

namespace zebo::uebergabe {

// Keys and typing while the write lock (mask mode) or data-entry mode is on.
bool masken_taste(int id, int taste);
bool masken_zeichen(int id, int code);

// Marked blocks, rectangles and line pieces drawn over a painted line.
void markierungen_zeichnen(int id, std::int64_t zeile, plattform::Geraet& g, int y);
// Escape: removes the marks of block, rectangle and line piece.
void markierungen_entfernen();
// Shift-click: lines von..bis become the marked block.
void block_zeilen_markieren(int id, std::int64_t von, std::int64_t bis);
// Ctrl/Alt/Ctrl+Alt click at the caret: begin or end of block, line piece, rectangle.
void block_marke_klick(int id, bool strg, bool alt);

// A click in the active window: help links, graph buttons of results, mask
// buttons and fields, in this order. Called only for a line that exists.
bool klick(int id);
// A double click: opens the element under the caret.
void doppelklick(int id);

// After a typed character: wraps the line when word wrap is on and the caret
// passed the wrap column.
void wortumbruch(int id);
// "Gehe zu Zeile" after a "Zeige Daten" run jumps to the data matrix instead.
bool zeige_daten_sprung(int id);
// "ZeboGrafikFertig": the graphics editor returns a graph of `zeilen` lines
void grafik_fertig(int id, std::int64_t zeilen);

}  // namespace zebo::uebergabe
