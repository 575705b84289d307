#include "editing/grafik_daten.h"

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::editieren {

namespace {

constexpr std::int32_t grafik_spalte = 35, nummer_spalte = 41, nummer_stellen = 3;

const char* const text_knopf =
    "Der zu bildende Block enthält Grafiken\nDer Grafikknopf muss in den Block mit eingeschlossen werden\n"
    "Block kann nicht gebildet werden";
const char* const text_ende =
    "Der zu bildende Block enthält Grafiken\nDer Block endet jedoch oberhalb des Grafikendes\n"
    "Markieren Sie den Block noch ein Mal";
const char* const text_daten_fehlen =
    "Der zu bildende Block enthält Grafiken\nFinde nicht Grafikdaten\nBlock kann nicht gebildet werden";

std::string marker(const char* rest) {
    return std::string(1, static_cast<char>(aktuelle_marker().schattier_zeichen)) + rest;
}

// The number in `stellen` characters from column `spalte`; -1 when there is none.
int zahl_an(int id, std::int64_t i, std::int32_t spalte, std::int32_t stellen) {
    int n = -1;
    for (std::int32_t k = spalte; k < spalte + stellen; ++k) {
        const char c = zeichen_an(id, i, k);
        if (c == ' ' && n < 0) continue;
        if (c < '0' || c > '9') break;
        n = (n < 0 ? 0 : n * 10) + (c - '0');
    }
    return n;
}

int grafik_nummer(int id, std::int64_t knopf) {
    if (!text_an(id, knopf, grafik_spalte, "Grafik")) return -1;
    return zahl_an(id, knopf, nummer_spalte, nummer_stellen);
}

std::int64_t suche(int id, std::int64_t ab, const std::string& anfang) {
    for (std::int64_t i = ab; i <= letzte_zeile_von(id); ++i)
        if (text_an(id, i, 0, anfang)) return i;
    return -1;
}

struct bereich {
    std::int64_t von = -1, bis = -1;
};

// The label line of graph n to the end line of its data.
bereich daten_von(int id, int n) {
    const std::string etikett = marker("Grafik");
    for (std::int64_t i = suche(id, 0, etikett); i >= 0; i = suche(id, i + 1, etikett)) {
        if (zahl_an(id, i, static_cast<std::int32_t>(etikett.size()), 4) != n) continue;
        const std::int64_t start = suche(id, i + 1, marker("1-"));
        const std::int64_t ende = start < 0 ? -1 : suche(id, start + 1, marker("2-"));
        if (ende >= 0) return {i, ende};
    }
    return {};
}

}  // namespace

bool ist_grafik_anfang(int id, std::int64_t i) { return text_an(id, i, 0, "?1"); }
bool ist_grafik_ende(int id, std::int64_t i) { return text_an(id, i, 0, "?2"); }

std::optional<std::vector<std::string>> grafikdaten_zum_block(int id, std::int32_t von, std::int32_t bis) {
    std::vector<std::string> daten;
    for (std::int32_t i = von; i <= bis; ++i) {
        if (!ist_grafik_anfang(id, i)) continue;
        if (i - grafik_knopf_abstand < von) {
            warnung(text_knopf);
            return std::nullopt;
        }
        const std::int64_t ende = suche(id, i + 1, "?2");
        if (ende < 0 || ende > bis) {
            warnung(text_ende);
            return std::nullopt;
        }
        const int n = grafik_nummer(id, i - grafik_knopf_abstand);
        const bereich d = n < 0 ? bereich{} : daten_von(id, n);
        if (d.von < 0) {
            warnung(text_daten_fehlen);
            return std::nullopt;
        }
        if (d.von >= von && d.bis <= bis) continue;  // the block holds them already
        for (std::int64_t k = d.von; k <= d.bis; ++k) daten.push_back(zeile_als_text(id, k));
    }
    return daten;
}

}  // namespace zebo::editieren
