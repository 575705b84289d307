// What a line range holds for a reader on paper or in a word processor: runs
// of plain text lines, embedded graphs ("?1" to "?2"), embedded pictures (a
// button marker with "@" from its line down to the line that ends with "@2"),
// and the internal lines of result windows that no reader is meant to see
// (graph buttons, graph data from their label line to their end line, and the
// other lines that begin with the shading marker). Printing and every export
// walk the same pieces, so they leave out the same lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zebo::editieren {

enum class stueck_art { text, grafik, bild, intern };

struct bereich_stueck {
    stueck_art art = stueck_art::text;
    std::int32_t von = 0, bis = 0;  // lines, both included
    std::string bild_name;          // pictures: the file name as written in the text
    std::int32_t bild_spalte = -1;  // pictures: the column of the marker
};

struct bereich_gliederung {
    std::vector<bereich_stueck> stuecke;  // in text order; consecutive text lines form one piece
    bool hat_grafik = false;
    bool hat_bild = false;
};

// The pieces of lines von..bis of window id (a graph or picture that runs on
// past `bis` ends there).
bereich_gliederung gliedere_bereich(int id, std::int32_t von, std::int32_t bis);

// Some line of von..bis has a character other than a blank.
bool bereich_hat_text(int id, std::int32_t von, std::int32_t bis);

}  // namespace zebo::editieren
