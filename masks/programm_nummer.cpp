#include "masks/programm_nummer.h"

#include <optional>
#include <string>

#include "dienste/meldungen.h"
#include "masks/marker.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

// The number of a "p=" statement at position k of the line; nothing when the
// statement is not well formed (no digit, or no ";" after them).
std::optional<long> nummer_ab(const std::string& z, std::size_t k) {
    long wert = 0;
    bool ziffer = false;
    for (std::size_t i = k + 2; i < z.size(); ++i) {
        const char c = z[i];
        if (c == ' ') continue;
        if (c >= '0' && c <= '9') {
            ziffer = true;
            if (wert < 100000000) wert = wert * 10 + (c - '0');
            continue;
        }
        if (c == ';' && ziffer) return wert;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<long> nummer_in(const std::string& z) {
    const unsigned char ende = marker().bereich_ende_zeichen;
    for (std::size_t k = z.find("p="); k != std::string::npos; k = z.find("p=", k + 1)) {
        const bool davor_frei = k == 0 || z[k - 1] == ' ' || static_cast<unsigned char>(z[k - 1]) == ende;
        if (!davor_frei) continue;
        if (const auto n = nummer_ab(z, k)) return n;
    }
    return std::nullopt;
}

}  // namespace

int programm_nummer(int id, std::int64_t ab, bool endgueltig) {
    if (!ist_offen(id)) return -1;
    const std::int64_t letzte = letzte_zeile_von(id);
    std::optional<long> gefunden;
    for (std::int64_t i = std::max<std::int64_t>(ab, 0); i <= letzte; ++i) {
        const auto n = nummer_in(zeile_als_text(id, i));
        if (!n) continue;
        gefunden = n;
        // A run: a 1 or 6 above the last seven lines is a placeholder; a later statement decides.
        if (endgueltig && (*n == 1 || *n == 6) && i < letzte - 7) continue;
        break;
    }
    if (!gefunden) {
        warnung("Zebointerner Fehler\n\nkeine Programm-Nummer gefunden");
        return -1;
    }
    if (*gefunden == 0) {
        warnung("keine Programm-Nummer gefunden");
        return -1;
    }
    return static_cast<int>(std::min<long>(*gefunden, 2147483647));
}

}  // namespace zebo::masken
