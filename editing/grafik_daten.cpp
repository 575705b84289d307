#include "editing/grafik_daten.h"

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "graphics/format/block_finder.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::editieren {

namespace {

constexpr std::int32_t grafik_spalte = 35;

const char* const text_knopf =
    "Der zu bildende Block enthält Grafiken\nDer Grafikknopf muss in den Block mit eingeschlossen werden\n"
    "Block kann nicht gebildet werden";
const char* const text_ende =
    "Der zu bildende Block enthält Grafiken\nDer Block endet jedoch oberhalb des Grafikendes\n"
    "Markieren Sie den Block noch ein Mal";
const char* const text_daten_fehlen =
    "Der zu bildende Block enthält Grafiken\nFinde nicht Grafikdaten\nBlock kann nicht gebildet werden";

// The first line from `ab` on that begins with `anfang`; -1 when none does.
std::int64_t suche(int id, std::int64_t ab, const std::string& anfang) {
    for (std::int64_t i = ab; i <= letzte_zeile_von(id); ++i)
        if (text_an(id, i, 0, anfang)) return i;
    return -1;
}

struct bereich {
    std::int64_t von = -1, bis = -1;
    bool in_datei = false;  // the button names a graph file: no data in the text
};

// The data of the graph whose button is line `knopf`: from its label line
// (graph number and id as the graph reader matches them) to the end line.
bereich daten_von(int id, std::int64_t knopf) {
    const grafik::zeilen_sicht zeilen(letzte_zeile_von(id), [id](std::int64_t i) { return zeile_als_sicht(id, i); });
    if (!text_an(id, knopf, grafik_spalte, "Grafik")) return {};
    const grafik::knopf_angaben k = grafik::knopf_angaben_von(zeilen.zeile(knopf));
    if (k.datei) return {-1, -1, true};
    const auto schattier = aktuelle_marker().schattier_zeichen;
    for (auto i = grafik::suche_etikett_zeile(zeilen, 0, k.nummer, k.kennung, schattier); i;
         i = grafik::suche_etikett_zeile(zeilen, *i + 1, k.nummer, k.kennung, schattier)) {
        const auto start = grafik::suche_start_zeile(zeilen, *i + 1, schattier);
        const auto ende = start ? grafik::suche_end_zeile(zeilen, *start + 1, schattier) : std::nullopt;
        if (ende) return {*i, *ende};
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
        const bereich d = daten_von(id, i - grafik_knopf_abstand);
        if (d.in_datei) continue;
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
