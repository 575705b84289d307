// The marks of the whole program: at most one block (whole lines), one text
// rectangle (a column range over a line range) and one line piece (a column
// range within one line), each remembering the window that holds it. The
// editing operations set and use them; printing, export, search and the
// result windows read them. They follow every removal and insertion of lines
// and go when their window closes.
#pragma once

#include <cstdint>

#include "dienste/teile.h"

namespace zebo {

struct block_marke {
    std::int32_t fenster = -1, anfang = -1, ende = -1;
};
struct rechteck_marke {
    std::int32_t fenster = -1, zeile1 = -1, zeile2 = -1, spalte1 = -1, spalte2 = -1;
};
struct stueck_marke {
    std::int32_t fenster = -1, zeile = -1, spalte1 = -1, spalte2 = -1;
};

struct Markierungen {
    block_marke block;
    rechteck_marke rechteck;
    stueck_marke stueck;
    // Two-step setting by Ctrl/Alt clicks: the start is set, the end awaited.
    bool block_anfang_gesetzt = false, rechteck_anfang_gesetzt = false, stueck_anfang_gesetzt = false;
};

Markierungen& markierungen();

// A mark is valid when it is set, its end is not before its start, its window
// is open and its lines exist (a mark whose lines went is no mark).
bool gueltig(const block_marke& b);
bool gueltig(const rechteck_marke& r);
bool gueltig(const stueck_marke& s);

// The marks follow lines removed and inserted in their window: lines after
// the change shift; a mark whose lines were all removed goes; a block or
// rectangle that lost some lines keeps the rest.
void markierungen_folgen(const zeilen_aenderung& a);
// Window id closed: its marks go.
void markierungen_vergessen(int id);
// All marks go (Escape, a fresh start).
void markierungen_zuruecksetzen();

}  // namespace zebo
