// Reading the graph of a text window: the block near a line of the window
// (or the graph file its button line names) into a graph record, with the
// messages of every failure. In batch mode (printing, export) the failures
// that have an in-text form are written into the result instead of a box.
#pragma once

#include <cstdint>

#include "graphics/format/grafik.h"
#include "graphics/format/zeilen_quelle.h"

namespace zebo {

// The lines of text window id as the graph format reads them.
grafik::zeilen_sicht fenster_zeilen(int id);

// The graph of the caret line of the active window id; 1 on success, 0 after
// the message (no graph is kept).
int grafik_lesen(int id, grafik::grafik& g);
// The same from line `zeile` (the line of the clicked graph button).
int grafik_lesen_ab(int id, std::int64_t zeile, grafik::grafik& g);
// Batch mode from line `zeile` of window id.
int grafik_lesen_stapel(int id, std::int64_t zeile, grafik::grafik& g);

}  // namespace zebo
