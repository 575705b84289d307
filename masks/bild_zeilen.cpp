/*
 * Finds the picture a line of a mask belongs to by scanning up from that line for a button marker
 * with the picture letter three columns on, then down from the marker line for the line that ends
 * in "@2" at the same column. bild_ueber answers for one line; bild_teilweise_im_block checks a
 * block of lines for a picture it cuts. Both searches reach at most bild_suche lines away, so a
 * picture whose end line lies farther down counts as its marker line alone.
 */
#include "masks/bild_zeilen.h"

#include <algorithm>

#include "masks/knopf.h"
#include "masks/marker.h"
#include "masks/zeilen_text.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

// A picture's first line has the button character at m and the picture letter at m + 3.
bool ist_bild_marker(std::string_view z, int m, unsigned char knopf_zeichen) {
    return byte_an(z, m) == knopf_zeichen && byte_an(z, m + 3) == bild_buchstabe;
}

bool ist_bild_ende(std::string_view z, int m) {
    // The line must end exactly with "@2" at column m: its length is m + 2, so nothing may follow.
    return static_cast<int>(z.size()) == m + 2 && z[static_cast<std::size_t>(m)] == '@' &&
           z[static_cast<std::size_t>(m) + 1] == '2';
}

std::string name_von(int id, std::int64_t i, int m) {
    std::string z = zeile_als_text(id, i);
    // The name starts five columns after the marker; a line no longer than m + 5, or one with only
    // blanks there, gives an empty name.
    z = z.size() > static_cast<std::size_t>(m + 5) ? z.substr(static_cast<std::size_t>(m + 5)) : "";
    const std::size_t a = z.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return z.substr(a, z.find_last_not_of(' ') + 1 - a);
}

// The picture that starts on line s at column m; without an end line it is that line alone.
bild_stelle bild_ab(int id, std::int64_t s, int m) {
    const std::int64_t letzte = letzte_zeile_von(id);
    for (std::int64_t e = s + 1; e <= letzte && e <= s + bild_suche; ++e)
        if (ist_bild_ende(zeilen_text(id, e), m)) return {s, e, m, name_von(id, s, m)};
    return {s, s, m, name_von(id, s, m)};
}

}  // namespace

std::optional<bild_stelle> bild_ueber(int id, std::int64_t i) {
    const unsigned char kz = marker().knopf_zeichen;
    for (std::int64_t s = i; s >= 0 && s >= i - bild_suche; --s) {
        const std::string_view z = zeilen_text(id, s);
        if (z.size() < 4) continue;
        for (int m : knopf_spalten) {
            if (!ist_bild_marker(z, m, kz)) continue;
            const bild_stelle b = bild_ab(id, s, m);
            return b.ende >= i ? std::optional<bild_stelle>(b) : std::nullopt;
        }
    }
    return std::nullopt;
}

bool bild_teilweise_im_block(int id, std::int64_t anfang, std::int64_t ende) {
    if (!ist_offen(id)) return false;
    const unsigned char kz = marker().knopf_zeichen;
    // The scan starts bild_suche lines above the block, so a picture whose marker lies above
    // anfang but which reaches into the block is found.
    for (std::int64_t s = std::max<std::int64_t>(0, anfang - bild_suche); s <= ende; ++s)
        for (int m : knopf_spalten) {
            if (!ist_bild_marker(zeilen_text(id, s), m, kz)) continue;
            const bild_stelle b = bild_ab(id, s, m);
            const bool beruehrt = b.ende >= anfang && b.anfang <= ende;
            const bool ganz = b.anfang >= anfang && b.ende <= ende;
            // Example: picture 5..9 and block 7..20 touch (9 >= 7, 5 <= 20) but the picture is not
            // whole (5 < 7), so the answer is true.
            if (beruehrt && !ganz) return true;
        }
    return false;
}

}  // namespace zebo::masken
