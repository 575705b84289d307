// The rectangle's rows are read into a buffer before anything is written,
// which gives an overlapping copy the result of a copy from an untouched
// source.
#include "editing/rechteck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dienste/meldungen.h"
#include "editing/markieren.h"
#include "editing/pruefungen.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"

namespace zebo::editieren {

namespace {

// One string per row, each spalte2 - spalte1 + 1 characters long, so columns past a line's text
// come as zeichen_an returns them.
std::vector<std::string> lies_rechteck(const rechteck_marke& r) {
    std::vector<std::string> zeilen;
    for (std::int32_t i = r.zeile1; i <= r.zeile2; ++i) {
        std::string z;
        for (std::int32_t k = r.spalte1; k <= r.spalte2; ++k) z.push_back(zeichen_an(r.fenster, i, k));
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// letztpos after the characters of a line changed: trailing blanks do not count.
void letztpos_neu(int id, std::int64_t i) {
    const zeile z = zeile_von(id, i);
    // Starts at the last position, capped at the last column, and walks back over blanks and zero
    // bytes. Example: "ab  " with letztpos 3 gives 1; a line of only blanks gives -1.
    std::int32_t lp = std::min(letztpos_von(id, i), tabelle().zeilen_laenge - 1);
    while (lp >= 0 && (z[lp] == ' ' || z[lp] == '\0')) --lp;
    setze_letztpos(id, i, lp);
}

// Writes `text` into line i from column `spalte`, padding the gap with blanks.
void ueberschreibe(int id, std::int64_t i, std::int32_t spalte, const std::string& text) {
    const zeile z = zeile_von(id, i);
    // The gap from the old end up to spalte becomes blanks. Example: letztpos 2 and spalte 6 blank
    // columns 3..5.
    for (std::int32_t k = letztpos_von(id, i) + 1; k < spalte; ++k) z[k] = ' ';
    std::copy(text.begin(), text.end(), z + spalte);
    // The end is first raised to the written text's end; letztpos_neu then drops any trailing
    // blanks the copied row carried.
    setze_letztpos(id, i, std::max(letztpos_von(id, i), spalte + static_cast<std::int32_t>(text.size()) - 1));
    letztpos_neu(id, i);
}

void blanke(int id, std::int64_t i, std::int32_t von, std::int32_t bis) {
    const zeile z = zeile_von(id, i);
    // Columns past the line's end are already outside the text and stay as they are.
    for (std::int32_t k = von; k <= std::min(bis, letztpos_von(id, i)); ++k) z[k] = ' ';
    letztpos_neu(id, i);
}

bool innen(std::int32_t zeile, std::int32_t spalte, const rechteck_marke& r) {
    return zeile >= r.zeile1 && zeile <= r.zeile2 && spalte >= r.spalte1 && spalte <= r.spalte2;
}

void kopiere(int id, bool verschieben) {
    const rechteck_marke r = markierungen().rechteck;
    if (!markierung_pruefen(gueltig(r), name_rechteck)) return;
    if (verschieben && !anderes_fenster_fragen(r.fenster, id, name_rechteck, true)) return;
    const auto& a = tabelle().akt;
    // Sizes from inclusive bounds: columns 4..7 give w 4.
    const std::int32_t w = r.spalte2 - r.spalte1 + 1, h = r.zeile2 - r.zeile1 + 1;
    // The target starts one column right of the caret. Example: crs_spalte 10 and w 5 give target
    // columns 11..15.
    if (a.crs_spalte + w > tabelle().zeilen_laenge - 1) {
        warnung("Rechteck wuerde maximale Zeilenlaenge ueberschreiten - Abbruch");
        return;
    }
    const std::vector<std::string> zeilen = lies_rechteck(r);
    const rechteck_marke ziel{id, a.crs_zeile, a.crs_zeile + h - 1, a.crs_spalte + 1, a.crs_spalte + w};
    // Missing lines at the text's end are provided.
    while (letzte_zeile_von(id) < ziel.zeile2)
        if (haenge_zeile_an(id) < 0) return;
    for (std::int32_t k = 0; k < h; ++k) ueberschreibe(id, ziel.zeile1 + k, ziel.spalte1, zeilen[k]);
    if (verschieben) {
        for (std::int32_t i = r.zeile1; i <= r.zeile2; ++i)
            for (std::int32_t k = r.spalte1; k <= r.spalte2; ++k)
                if (r.fenster != id || !innen(i, k, ziel)) blanke(r.fenster, i, k, k);
        tabelle().slots[r.fenster].geaendert = 1;
    }
    // The mark moves to the copy.
    markierungen().rechteck = ziel;
    tabelle().slots[id].geaendert = 1;
    zeige_markierungen_neu();
}

void loesche(int id) {
    const rechteck_marke r = markierungen().rechteck;
    if (!markierung_pruefen(gueltig(r), name_rechteck)) return;
    if (r.fenster != id) {
        if (!anderes_fenster_fragen(r.fenster, id, name_rechteck)) return;
    } else if (frage("Wollen Sie wirklich das Text-Rechteck loeschen?") != plattform::ID_JA) {
        return;
    }
    // Deleting blanks the cells; no lines are removed and no text shifts.
    for (std::int32_t i = r.zeile1; i <= r.zeile2; ++i) blanke(r.fenster, i, r.spalte1, r.spalte2);
    stueck_marke& s = markierungen().stueck;
    // The line piece is dropped only when both of its ends lie inside the rectangle; a piece that
    // crosses the edge stays.
    if (s.fenster == r.fenster && innen(s.zeile, s.spalte1, r) && innen(s.zeile, s.spalte2, r)) s = {};
    markierungen().rechteck = {};
    tabelle().slots[r.fenster].geaendert = 1;
    zeige_markierungen_neu();
}

}  // namespace

// Any other command gives false, so the caller can pass it on elsewhere.
bool rechteck_befehl(int id, int befehl) {
    switch (befehl) {
        case IDM_RECHTECK_KOPIEREN: kopiere(id, false); return true;
        case IDM_RECHTECK_VERSCHIEBEN: kopiere(id, true); return true;
        case IDM_RECHTECK_LOESCHEN: loesche(id); return true;
        default: return false;
    }
}

}  // namespace zebo::editieren
