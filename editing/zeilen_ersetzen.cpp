/*
 * Rewrites window lines through the window table's accessors. ersetze_zeilen changes the line
 * count once at the range's end, then writes each line with schreibe_zeile, which copies the text
 * in and blanks the old tail.
 */
#include "editing/zeilen_ersetzen.h"

#include <algorithm>
#include <cstring>

#include "textwin/fenster_tabelle.h"

namespace zebo::editieren {

void schreibe_zeile(int id, std::int64_t i, std::string_view text) {
    zeile z = zeile_von(id, i);
    if (!z) return;
    const auto l = static_cast<std::size_t>(tabelle().zeilen_laenge);
    const std::size_t n = std::min(text.size(), l);
    const std::int32_t alt = letztpos_von(id, i);
    std::memcpy(z, text.data(), n);
    // Only the old text beyond n is blanked. E.g. last position 5 and text "xy" blank bytes 2..5
    // and leave last position 1; an empty text leaves -1.
    if (alt >= static_cast<std::int32_t>(n)) std::memset(z + n, ' ', static_cast<std::size_t>(alt) + 1 - n);
    setze_letztpos(id, i, static_cast<std::int32_t>(n) - 1);
}

std::vector<std::string> lies_zeilen(int id, std::int64_t a, std::int64_t b) {
    std::vector<std::string> z;
    z.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, b - a + 1)));
    for (std::int64_t i = a; i <= b; ++i) z.push_back(zeile_als_text(id, i));
    return z;
}

bool ersetze_zeilen(int id, std::int64_t a, std::int64_t b, const std::vector<std::string>& neu) {
    const std::int64_t alt_zahl = b - a + 1;
    const auto neu_zahl = static_cast<std::int64_t>(neu.size());
    if (neu_zahl > alt_zahl) {
        if (!fuege_zeilen_ein(id, b + 1, neu_zahl - alt_zahl)) return false;
        // Jump marks below the range keep their lines (a removal moves them itself).
        for (std::int32_t& m : marken_von(id))
            if (m > b) m += static_cast<std::int32_t>(neu_zahl - alt_zahl);
    }
    if (neu_zahl < alt_zahl) entferne_zeilen(id, a + neu_zahl, b);
    for (std::int64_t k = 0; k < neu_zahl; ++k) schreibe_zeile(id, a + k, neu[static_cast<std::size_t>(k)]);
    return true;
}

}  // namespace zebo::editieren
