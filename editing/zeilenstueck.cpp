/*
 * Carries out the commands on the single marked piece held in markierungen(). stueck_befehl
 * dispatches to kopiere or loesche. These check the mark and the window, edit the line in place
 * with the two column helpers, then update the mark, the change flags and the caret. The helpers
 * never check the line length; kopiere does that before it inserts.
 */
#include "editing/zeilenstueck.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "dienste/meldungen.h"
#include "editing/markieren.h"
#include "dienste/teile.h"
#include "editing/pruefungen.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"

namespace zebo::editieren {

namespace {

// The piece's characters; beyond its line's text they read as blanks.
std::string lies_stueck(const stueck_marke& s) {
    std::string t;
    // Both end columns are included, so the text is spalte2 - spalte1 + 1 characters long.
    for (std::int32_t k = s.spalte1; k <= s.spalte2; ++k) t.push_back(zeichen_an(s.fenster, s.zeile, k));
    return t;
}

// Removes w characters from column `von` of line i; the rest moves left.
void entferne_zeichen(int id, std::int64_t i, std::int32_t von, std::int32_t w) {
    const zeile z = zeile_von(id, i);
    const std::int32_t lp = letztpos_von(id, i);
    if (von > lp) return;
    // E.g. last position 9, von 2, w 3: rest 5 moves columns 5..9 to 2..6, blanks 7..9 and leaves
    // last position 6. A run past the end gives rest 0.
    const std::int32_t rest = std::max(0, lp - (von + w) + 1);
    std::memmove(z + von, z + von + w, static_cast<std::size_t>(rest));
    std::fill(z + von + rest, z + lp + 1, ' ');
    setze_letztpos(id, i, std::max(von - 1, lp - w));
}

// Inserts `text` at column `spalte` of line i; the rest moves right.
void fuege_zeichen_ein(int id, std::int64_t i, std::int32_t spalte, const std::string& text) {
    const zeile z = zeile_von(id, i);
    const std::int32_t lp = letztpos_von(id, i);
    const auto w = static_cast<std::int32_t>(text.size());
    for (std::int32_t k = lp + 1; k < spalte; ++k) z[k] = ' ';
    if (spalte <= lp) std::memmove(z + spalte + w, z + spalte, static_cast<std::size_t>(lp - spalte + 1));
    std::copy(text.begin(), text.end(), z + spalte);
    // E.g. last position 4, column 7, two characters: columns 5..6 become blanks and the last
    // position becomes 8.
    setze_letztpos(id, i, std::max(lp, spalte - 1) + w);
}

void kopiere(int id, bool verschieben) {
    stueck_marke s = markierungen().stueck;
    if (!markierung_pruefen(gueltig(s), name_stueck)) return;
    if (!anderes_fenster_fragen(s.fenster, id, name_stueck, verschieben)) return;
    const auto& a = tabelle().akt;
    // The copy goes in at crs_spalte + 1, so a caret from spalte1 to spalte2 - 1 would insert
    // strictly inside the piece.
    if (s.fenster == id && s.zeile == a.crs_zeile && a.crs_spalte >= s.spalte1 && a.crs_spalte < s.spalte2) {
        warnung("Zeilenstueck kann nicht in sich selbst kopiert oder verschoben werden");
        return;
    }
    const std::int32_t w = s.spalte2 - s.spalte1 + 1, l = tabelle().zeilen_laenge;
    const std::int32_t ziel_zeile = a.crs_zeile, ziel = a.crs_spalte + 1;
    while (letzte_zeile_von(id) < ziel_zeile)
        if (haenge_zeile_an(id) < 0) return;
    // Refuses when the line's text or the copy's end column would reach beyond column l - 1.
    if (letztpos_von(id, ziel_zeile) + w > l - 1 || a.crs_spalte + w > l - 1) {
        warnung("Kopieren nicht moeglich\nZeile wuerde zu lang");
        return;
    }
    // Read before the insertion, which may shift the source.
    const std::string text = lies_stueck(s);
    fuege_zeichen_ein(id, ziel_zeile, ziel, text);
    // The source in the same line right of the insertion shifted with it.
    if (s.fenster == id && s.zeile == ziel_zeile && s.spalte1 >= ziel) s.spalte1 += w;
    std::int32_t neu_anfang = ziel;
    if (verschieben) {
        entferne_zeichen(s.fenster, s.zeile, s.spalte1, w);
        // E.g. piece 2..4 and caret 9: the copy goes to 10..12 and, once 2..4 is removed, sits at
        // 7..9.
        if (s.fenster == id && s.zeile == ziel_zeile && s.spalte1 < ziel) neu_anfang -= w;
        tabelle().slots[s.fenster].geaendert = 1;
    }
    markierungen().stueck = {id, ziel_zeile, neu_anfang, neu_anfang + w - 1};
    tabelle().slots[id].geaendert = 1;
    setze_cursor(id, ziel_zeile, neu_anfang + w - 1, sicht::folgt(true));
    zeige_markierungen_neu();
}

void loesche(int id) {
    // Under the write lock of a mask the command clears the field under the caret instead.
    if (tabelle().schreibsperre && !tabelle().dateneingabe_modus) {
        teile::feld_leeren(id);
        return;
    }
    if (markieren_gesperrt()) return;
    const stueck_marke s = markierungen().stueck;
    if (!markierung_pruefen(gueltig(s), name_stueck) || !anderes_fenster_fragen(s.fenster, id, name_stueck)) return;
    entferne_zeichen(s.fenster, s.zeile, s.spalte1, s.spalte2 - s.spalte1 + 1);
    markierungen().stueck = {};
    tabelle().slots[s.fenster].geaendert = 1;
    // The caret only follows in the active window, where it lands on the column before the removed
    // piece.
    if (s.fenster == tabelle().aktives_fenster) setze_cursor(s.fenster, s.zeile, s.spalte1 - 1, sicht::folgt(true));
    zeige_markierungen_neu();
}

}  // namespace

bool stueck_befehl(int id, int befehl) {
    switch (befehl) {
        case IDM_STUECK_KOPIEREN: kopiere(id, false); return true;
        case IDM_STUECK_VERSCHIEBEN: kopiere(id, true); return true;
        case IDM_STUECK_LOESCHEN: loesche(id); return true;
        default: return false;
    }
}

}  // namespace zebo::editieren
