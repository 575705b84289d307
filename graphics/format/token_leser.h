// The token readers of a graph block: integers, reals and strings read as a
// stream across lines. Blanks, ",", "[", "]", the marker characters and empty
// lines separate tokens; "#" where a token would start comments out the rest
// of its line. Every reader stops at the end line (the shading marker, "2"
// and "-") and after the last line of its source: the token then fails and
// the reader stays failed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "graphics/format/zeilen_quelle.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::grafik {

inline constexpr int max_ganzzahl_zeichen = 15;
inline constexpr int max_real_zeichen = 63;

enum class text_fehler { keiner, zu_lang, nicht_geschlossen, kein_text, ende };

class token_leser {
public:
    // `ansi`: the lines are in the ANSI mode's bytes; `in_ansi`: strings are
    // converted from OEM to ANSI after reading.
    token_leser(const zeilen_quelle& q, std::int64_t zeile, bool ansi, bool in_ansi);

    std::optional<std::int64_t> ganzzahl();
    std::optional<int> zahl();  // an integer within the range of int (clamped)
    std::optional<double> real();
    // A string of at most `max` characters. `abschneiden`: a longer one is cut
    // (free texts, face names); otherwise it is an error (titles, names).
    std::optional<std::string> text(int max, bool abschneiden, text_fehler* fehler = nullptr);

    bool fehler() const { return fehler_; }
    std::int64_t zeile() const { return zeile_; }

private:
    bool ist_trenner(unsigned char c) const;
    bool ist_endzeile(std::int64_t i) const;
    // Moves to the first character of the next token; false at the end.
    bool zum_token();
    std::string_view rohes_token(bool minus_beendet);

    const zeilen_quelle& q_;
    std::int64_t zeile_;
    std::size_t spalte_ = 0;
    std::string_view text_;
    marker_werte marker_;
    bool in_ansi_;
    bool fehler_ = false;
};

}  // namespace zebo::grafik
