// The jump to the next error or warning of a result window (F6, the right
// mouse button): a search with the error-jump preset, i.e. the alternatives
// "* Fehler", "* FEHLER" and "* WARNUNG" ("*" an ordinary character), case
// respected, whole words, over the whole text.
#include <string_view>

#include "resources/befehle.h"
#include "runs/ergebnis.h"
#include "runs/lauf.h"
#include "dienste/meldungen.h"
#include "dienste/such_muster.h"
#include "textwin/text_fenster.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

using namespace plattform;

constexpr int zeilen_ueber_fund = 6;  // the found line becomes the 7th visible line

// The state of the jump, as "Wiederhole" continues it.
struct sprung_zustand {
    int fenster = -1;
    std::int64_t zeile = -1;
    std::int32_t spalte = -1;  // column of the last hit; -1 = from the line start
    int fund_zahl = 0;
};

sprung_zustand& zustand() {
    static sprung_zustand z;
    return z;
}

// The first hit in line i from column `ab` on: its column and length, or -1.
// The matcher is the one of search and replace, with the error jump's preset.
std::int32_t suche_in_zeile(int id, std::int64_t i, std::int32_t ab, std::int32_t& laenge) {
    static const such_muster muster = fehler_sprung_muster();
    const std::int32_t lp = letztpos_von(id, i);
    const char* z = zeile_von(id, i);
    if (lp < 0 || !z) return -1;
    const such_fund f = finde_in_zeile(muster, std::string_view(z, static_cast<std::size_t>(lp) + 1), ab);
    laenge = f.laenge;
    return f.spalte;
}

void zeige_fund(int id, std::int64_t i, std::int32_t spalte, std::int32_t laenge) {
    auto& t = tabelle();
    if (id != t.aktives_fenster) return;
    // The caret stands after the hit; a hit out of sight comes with a few lines above it.
    setze_cursor(id, i, spalte + laenge - 1, sicht::mit_abstand(zeilen_ueber_fund));
}

std::int64_t suche_ab(int id, std::int64_t zeile, std::int32_t spalte) {
    sprung_zustand& z = zustand();
    for (std::int64_t i = std::max<std::int64_t>(0, zeile); i <= letzte_zeile_von(id); ++i) {
        std::int32_t laenge = 0;
        const std::int32_t k = suche_in_zeile(id, i, i == zeile ? spalte : 0, laenge);
        if (k < 0) continue;
        z = {id, i, k, z.fund_zahl + 1};
        zeige_fund(id, i, k, laenge);
        piep();
        return i;
    }
    return -1;
}

std::string ende_text(int fund_zahl) {
    return "Suche beendet+gesucht von Zeile  [ 1 ]  bis letzte Zeile+Suchwort  [ " + std::to_string(fund_zahl) +
           "]  mal gefunden+ +fertig+oder nochmals ab 1. Zeile suchen";
}

}  // namespace

std::int64_t springe_zu_fehler(int id, bool vom_anfang, bool melden) {
    if (!ist_offen(id)) return -1;
    sprung_zustand& z = zustand();
    if (vom_anfang || z.fenster != id) z = {id, -1, -1, 0};
    const std::int64_t ab_zeile = z.zeile < 0 ? 0 : z.zeile;
    const std::int64_t gefunden = suche_ab(id, ab_zeile, z.spalte + 1);
    if (gefunden >= 0 || !melden) return gefunden;
    piep();
    const int wahl = auswahl_box(ende_text(z.fund_zahl), "fertig", "ab 1. Zeile suchen", "");
    z.fund_zahl = 0;
    if (wahl != 2) return -1;
    z.zeile = -1;
    z.spalte = -1;
    return suche_ab(id, 0, 0);
}

void fehler_sprung_zuruecksetzen() { zustand() = sprung_zustand{}; }

int lauf_text_befehl(int id, int befehl) {
    if (befehl != IDM_WIEDERHOLE || !ist_offen(id) || !ist_art(id, TextKind::ergebnis)) return 0;
    springe_zu_fehler(id, false);
    return 1;
}

}  // namespace zebo
