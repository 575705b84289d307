// Putting a graph back ("ZeboGrafikFertig" with n lines): the graph's old
// data in the text are replaced by the intermediate file "ZWISCH/Grafdat.grf"
// and a picture frame of n + 1 lines is opened when there is none yet.
// Nothing is removed before both delimiters are found and the whole file
// reads as a graph block. The button and label lines are found as the graph
// reader finds them, so that the data replaced are the data that were read.
#include <optional>
#include <string_view>
#include <vector>

#include "graphics/format/block_finder.h"
#include "graphics/format/grafik_leser.h"
#include "graphics/format/zeilen_quelle.h"

#include "zeichensatz/zeichensatz.h"
#include "runs/ergebnis.h"
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/hilfe_datei.h"
#include "dienste/meldungen.h"
#include "textwin/heap_pruefung.h"
#include "textwin/text_fenster.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

using namespace plattform;

constexpr const char* grafikdaten_fehlen_text = "Finde nicht Grafikdaten\nAbbruch";
constexpr std::int32_t loesch_knopf_spalte = 60;
constexpr std::int32_t rahmen_start_letzte_stelle = 80;

struct zeilen_bereich {
    std::int64_t von, bis;  // clipped to the text
};

zeilen_bereich geklippt(int id, std::int64_t von, std::int64_t bis) {
    return {std::max<std::int64_t>(0, von), std::min<std::int64_t>(letzte_zeile_von(id), bis)};
}

char schattier() { return static_cast<char>(marker_fuer(einstellungen().ansi_modus).schattier_zeichen); }

bool ist_trennlinie(int id, std::int64_t i, char teil) {
    return zeichen_an(id, i, 0) == schattier() && zeichen_an(id, i, 1) == teil && zeichen_an(id, i, 2) == '-';
}

// Step 2: a picture frame "?1" within 8 lines below the caret line.
bool hat_bild_rahmen(int id, std::int64_t c) {
    const zeilen_bereich b = geklippt(id, c, c + 8);
    for (std::int64_t i = b.von; i <= b.bis; ++i)
        if (letztpos_von(id, i) >= 1 && text_an(id, i, 0, "?1")) return true;
    return false;
}

grafik::zeilen_sicht zeilen_von(int id) {
    return grafik::zeilen_sicht(letzte_zeile_von(id), [id](std::int64_t i) { return zeile_als_sicht(id, i); });
}

// The label line of the graph number and id of a button line, from c + 2 on.
std::optional<std::int64_t> beschriftungs_zeile(int id, std::int64_t knopf, std::int64_t c) {
    const grafik::zeilen_sicht zeilen = zeilen_von(id);
    const grafik::knopf_angaben k = grafik::knopf_angaben_von(zeilen.zeile(knopf));
    return grafik::suche_etikett_zeile(zeilen, c + 2, k.nummer, k.kennung, static_cast<unsigned char>(schattier()));
}

// Step 4: the old data between the start line "1-" and the end line "2-".
std::optional<zeilen_bereich> alte_daten(int id, std::int64_t ab) {
    const std::int64_t letzte = letzte_zeile_von(id);
    std::int64_t start = ab;
    while (start <= letzte && !ist_trennlinie(id, start, '1')) ++start;
    if (start > letzte) return std::nullopt;
    std::int64_t ende = start + 1;
    while (ende <= letzte && !ist_trennlinie(id, ende, '2')) ++ende;
    if (ende > letzte) return std::nullopt;
    return zeilen_bereich{start + 1, ende - 1};
}

// The intermediate file, read whole; it must read as a whole graph block
// (a failed or stale write leaves the text as it is).
std::optional<std::vector<std::string>> grafik_datei() {
    auto zeilen = lies_textzeilen(basis_pfad("ZWISCH/Grafdat.grf"));
    if (!zeilen) return std::nullopt;
    const grafik::zeilen_tabelle block(*zeilen);
    grafik::token_leser t(block, 0, false, true);
    grafik::grafik g;
    if (grafik::lies_block(t, g) != grafik::lese_fehler::keiner) return std::nullopt;
    return zeilen;
}

void setze_zeile(int id, std::int64_t i, const std::string& text) {
    setze_letztpos(id, i, -1);
    schreibe_an(id, i, 0, text);
}

// Lines s..e out, the file's lines in at s.
bool ersetze_daten(int id, zeilen_bereich alt, std::vector<std::string> neu) {
    if (alt.bis >= alt.von) entferne_zeilen(id, alt.von, alt.bis);
    if (neu.empty()) return true;
    if (!fuege_zeilen_ein(id, alt.von, static_cast<std::int64_t>(neu.size()))) return false;
    for (std::size_t k = 0; k < neu.size(); ++k) {
        // The graph file is OEM text; a window in ANSI mode takes it converted.
        if (einstellungen().ansi_modus) oem_nach_ansi(neu[k]);
        setze_zeile(id, alt.von + static_cast<std::int64_t>(k), neu[k]);
    }
    return true;
}

// Step 7: n + 1 empty lines at r; "?1" with the clear button at r + 1, "?2" at r + n.
void oeffne_bild_rahmen(int id, std::int64_t r, int n) {
    if (!fuege_zeilen_ein(id, r, n + 1)) return;
    std::string start = "?1" + std::string(loesch_knopf_spalte - 2, ' ');
    start.push_back(static_cast<char>(marker_fuer(einstellungen().ansi_modus).knopf_zeichen));
    start += "99h Grafik loeschen";
    setze_zeile(id, r + 1, start);
    setze_letztpos(id, r + 1, rahmen_start_letzte_stelle);
    setze_zeile(id, r + n, "?2");
}

void zeige_nach_einsetzen(int id, std::int32_t oberste, std::int64_t r) {
    tabelle().slots[id].geaendert = 98;
    const std::int64_t letzte_sichtbare = oberste + std::max(1, tabelle().akt.sichtbare_zeilen) - 1;
    setze_cursor(id, std::clamp<std::int64_t>(r + 1, oberste, letzte_sichtbare), tabelle().akt.crs_spalte,
                 sicht::oberste_zeile(oberste));
}

void fuege_grafik_ein(int id, int n) {
    auto& t = tabelle();
    const std::int64_t c = t.akt.crs_zeile;
    const std::int32_t oberste = t.akt.oberste_zeile;
    const bool rahmen_da = hat_bild_rahmen(id, c);
    const std::optional<std::int64_t> knopf =
        grafik::suche_knopf_zeile(zeilen_von(id), c, static_cast<unsigned char>(schattier()));
    std::int64_t such_anfang = c;
    if (knopf) {
        const auto beschriftung = beschriftungs_zeile(id, *knopf, c);
        if (!beschriftung) {
            task_warnung(grafikdaten_fehlen_text);
            return;
        }
        such_anfang = *beschriftung;
    }
    const std::optional<zeilen_bereich> alt = alte_daten(id, such_anfang);
    std::optional<std::vector<std::string>> neu = grafik_datei();
    if (!alt || !neu) {
        task_warnung(grafikdaten_fehlen_text);
        return;
    }
    if (!ersetze_daten(id, *alt, std::move(*neu))) return;
    const std::int64_t r = knopf ? *knopf + 1 : alt->von - 1;
    if (!rahmen_da) oeffne_bild_rahmen(id, r, n);
    zeige_nach_einsetzen(id, oberste, r);
}

}  // namespace

void setze_grafik_ein(int id, int n) {
    if (!ist_offen(id)) return;
    setze_fokus(tabelle().slots[id].fenster_hwnd);
    if (n > 0) {
        if (ist_art(id, TextKind::kurz_programm))
            warnung("Grafik kann nicht in eine Grafik-Eingabemaske eingesetzt werden");
        else if (ist_hilfe_fenster(id))
            warnung("Einsetzen nicht möglich\nDie Grafik in einem Zebo-Hilfe-Fenster darf nicht verändert werden");
        else
            fuege_grafik_ein(id, n);
    }
    heap_pruefung("in wedc GrafFertigMessage");
}

}  // namespace zebo
