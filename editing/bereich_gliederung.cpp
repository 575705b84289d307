/*
 * Splits lines von..bis of a window into runs: graphs, pictures (from a marker line to their "@2"
 * line), internal lines beginning with the shading marker, graph button lines, and plain text. The
 * marker characters are read once per call from aktuelle_marker(). Each line is tested in that
 * order and the first match takes it. A run whose end line is not found stretches to bis, and
 * adjacent text lines merge into one run.
 */
#include "editing/bereich_gliederung.h"

#include <array>
#include <functional>

#include "dienste/einstellungen.h"
#include "editing/grafik_daten.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::editieren {

namespace {

// Graph buttons: the shading marker at column 50, "1" or "2" at column 51.
constexpr std::int32_t grafik_knopf_marke = 50;
// The columns at which a button marker counts; a picture has "@" three further on.
constexpr std::array<std::int32_t, 14> knopf_spalten{2, 3, 6, 7, 8, 11, 14, 15, 17, 19, 25, 29, 40, 60};
constexpr std::int32_t bild_zeichen_abstand = 3, bild_name_abstand = 5;

unsigned char zeichen(int id, std::int64_t i, std::int32_t k) {
    return static_cast<unsigned char>(zeichen_an(id, i, k));
}

bool ist_grafik_knopf(int id, std::int64_t i, unsigned char schattier) {
    if (zeichen(id, i, grafik_knopf_marke) != schattier) return false;
    const char teil = zeichen_an(id, i, grafik_knopf_marke + 1);
    return teil == '1' || teil == '2';
}

// The column of a picture's marker in line i, -1 when the line begins none.
std::int32_t bild_spalte(int id, std::int64_t i, unsigned char knopf) {
    for (std::int32_t k : knopf_spalten) {
        // knopf_spalten rises, so the search stops at the first column past the line's last
        // position.
        if (k > letztpos_von(id, i)) break;
        if (zeichen(id, i, k) == knopf && zeichen_an(id, i, k + bild_zeichen_abstand) == '@') return k;
    }
    return -1;
}

// Example: for a marker at 6 the name starts at column 11 with trailing blanks cut; a name of
// blanks only becomes empty, since find_last_not_of gives npos and npos+1 is 0.
std::string bild_name(int id, std::int64_t i, std::int32_t spalte) {
    const std::string z = zeile_als_text(id, i);
    const auto ab = static_cast<std::size_t>(spalte + bild_name_abstand);
    if (ab >= z.size()) return {};
    std::string name = z.substr(ab);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// The first line from `ab` on that ends with "@2" at the marker's column.
std::int32_t bild_ende(int id, std::int32_t ab, std::int32_t bis, std::int32_t spalte) {
    // Example: for a marker at column 6 the end line has last position 7, with "@" at 6 and "2" at
    // 7; without such a line the picture runs to bis.
    for (std::int32_t i = ab; i <= bis; ++i)
        if (letztpos_von(id, i) == spalte + 1 && zeichen_an(id, i, spalte) == '@' && zeichen_an(id, i, spalte + 1) == '2')
            return i;
    return bis;
}

std::int32_t erste_zeile_ab(int id, std::int32_t ab, std::int32_t bis, const std::function<bool(std::int32_t)>& passt) {
    for (std::int32_t i = ab; i <= bis; ++i)
        if (passt(i)) return i;
    return bis;
}

// Only a text run that starts right after the previous text run is merged into it; runs of any
// other kind always stay separate.
void haenge_an(bereich_gliederung& g, bereich_stueck s) {
    if (s.art == stueck_art::text && !g.stuecke.empty() && g.stuecke.back().art == stueck_art::text &&
        g.stuecke.back().bis + 1 == s.von) {
        g.stuecke.back().bis = s.bis;
        return;
    }
    g.stuecke.push_back(std::move(s));
}

}  // namespace

bereich_gliederung gliedere_bereich(int id, std::int32_t von, std::int32_t bis) {
    bereich_gliederung g;
    const marker_werte m = aktuelle_marker();
    for (std::int32_t i = von; i <= bis; ++i) {
        if (ist_grafik_anfang(id, i)) {
            const std::int32_t ende = erste_zeile_ab(id, i + 1, bis, [&](std::int32_t k) { return ist_grafik_ende(id, k); });
            haenge_an(g, {stueck_art::grafik, i, ende, {}});
            g.hat_grafik = true;
            // i is set to the run's end so that the loop's ++ resumes on the line after it.
            i = ende;
            continue;
        }
        if (const std::int32_t spalte = bild_spalte(id, i, m.knopf_zeichen); spalte >= 0) {
            const std::int32_t ende = bild_ende(id, i + 1, bis, spalte);
            haenge_an(g, {stueck_art::bild, i, ende, bild_name(id, i, spalte), spalte});
            g.hat_bild = true;
            i = ende;
            continue;
        }
        if (zeichen(id, i, 0) == m.schattier_zeichen) {
            // A graph's data run from their label line to the end line; every
            // other line that begins with the marker is a single internal line.
            const std::string ende_marke = std::string(1, static_cast<char>(m.schattier_zeichen)) + "2-";
            const bool daten = text_an(id, i, 1, "Grafik") || text_an(id, i, 1, "1-");
            const std::int32_t ende =
                daten ? erste_zeile_ab(id, i + 1, bis, [&](std::int32_t k) { return text_an(id, k, 0, ende_marke); }) : i;
            haenge_an(g, {stueck_art::intern, i, ende, {}});
            i = ende;
            continue;
        }
        if (ist_grafik_knopf(id, i, m.schattier_zeichen)) {
            haenge_an(g, {stueck_art::intern, i, i, {}});
            continue;
        }
        haenge_an(g, {stueck_art::text, i, i, {}});
    }
    return g;
}

// Answers true at the first non-empty line; an empty range (von > bis) gives false.
bool bereich_hat_text(int id, std::int32_t von, std::int32_t bis) {
    for (std::int32_t i = von; i <= bis; ++i)
        if (!zeile_ist_leer_in(id, i)) return true;
    return false;
}

}  // namespace zebo::editieren
