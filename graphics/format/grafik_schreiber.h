// The writer: the text of a graph block for a graph record, in OEM bytes
// with "\n" line ends. It writes exactly what its own header implies to the
// reader (missing rows, names and records as zeros or blanks), never a
// string the reader cannot read back, and keeps lines within the window's
// line length (only a single longer token passes it).
#pragma once

#include <string>

#include "graphics/format/grafik.h"

namespace zebo::grafik {

struct schreib_optionen {
    int zeilen_laenge = 120;
    // Into a result window: label records of kind 5 are written as not placed.
    bool art5_nicht_platziert = false;
};

std::string block_text(const grafik& g, const schreib_optionen& o);

// A value of the value matrix: fixed point with the decimals it needs.
std::string matrix_zahl(double w);
// Every other real ("%g").
std::string g_zahl(double w);
// A string as the writer puts it between the quotes (OEM, readable back).
std::string schreibbarer_text(const std::string& ansi, int max);

}  // namespace zebo::grafik
