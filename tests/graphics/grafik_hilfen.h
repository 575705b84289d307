// Helpers of the graph format tests: blocks from text, reading with the
// finder or from the start of a bare block, and graphs of every type.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/format/grafik.h"
#include "graphics/format/grafik_leser.h"
#include "graphics/format/zeilen_quelle.h"

namespace zebo::grafik::test {

inline const std::string schattier(1, static_cast<char>(246));
inline const std::string start_zeile = schattier + "1" + std::string(74, '-');
inline const std::string end_zeile = schattier + "2" + std::string(74, '-');

inline zeilen_tabelle zeilen_aus(const std::string& text) { return zeilen_tabelle(zerlege_in_zeilen(text)); }

// A bare block (the start mark first), read from its first line.
inline lese_fehler lies_blanken_block(const std::string& text, grafik& g, bool ansi = false) {
    const zeilen_tabelle z = zeilen_aus(text);
    token_leser t(z, 0, ansi, !ansi);
    return lies_block(t, g);
}

// A block between start and end line, found from line 0.
inline lese_ergebnis lies_im_text(const std::string& block, grafik& g, const lese_optionen& o = {}) {
    const zeilen_tabelle z = zeilen_aus("Ergebnis\n" + start_zeile + "\n" + block + "\n" + end_zeile + "\n");
    return lies_grafik(z, 0, o, g);
}

}  // namespace zebo::grafik::test
