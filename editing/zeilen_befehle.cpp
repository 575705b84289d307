// The line commands. A caret below the text is legal; the commands that need
// the cursor line do nothing there. Delete to end and split never let the
// line's text grow when the caret stands right of its end.
#include "editing/zeilen_befehle.h"

#include <algorithm>
#include <cstring>

#include "dienste/meldungen.h"
#include "editing/grafik_daten.h"
#include "editing/zeilen_sperre.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"
#include "textwin/zeilen_verbinden.h"

namespace zebo::editieren {

namespace {

const char* const grafik_frage =
    "Die zu löschende Zeile enthält das (unsichtbare) Zeichen\n\n        \" ?1 \"  oder  \" ?2 \"\n\n"
    "Diese Zeilen begrenzen die Grafik. Werden sie gelöscht\ndann kann die Grafik nicht mehr dargestellt "
    "werden\n\nWollen Sie die Zeile trotzdem löschen ?";
const char* const nicht_restaurierbar =
    "Zeile kann nicht restauriert werden\n\nBeachte: Cursor muss sich in zu restaurierender Zeile befinden";

// Holds a single line: each sichere overwrites it, and a restore empties it, so a line comes back
// at most once.
WiederherstellPuffer puffer;

AktuelleWerte& akt() { return tabelle().akt; }

bool cursor_zeile_da(int id) { return akt().crs_zeile >= 0 && akt().crs_zeile <= letzte_zeile_von(id); }

void geaendert(int id) { tabelle().slots[id].geaendert = 1; }

// `geloescht` tells the restore whether to insert the line again or to overwrite the line that is
// still there.
void sichere(int id, std::int64_t zeile, bool geloescht) {
    puffer = {true, id, zeile, geloescht, zeile_als_text(id, zeile)};
}

// The line ends after column `spalte`; the bytes behind the new end become blanks.
void kuerze_zeile(int id, std::int64_t i, std::int32_t letzt) {
    // letzt >= lp leaves the line as it is, so the line never grows. Example: lp 9 and letzt 4
    // blank bytes 5..9; letzt -1 empties the line.
    const std::int32_t lp = letztpos_von(id, i);
    if (letzt >= lp) return;
    zeile z = zeile_von(id, i);
    std::fill(z + letzt + 1, z + lp + 1, ' ');
    setze_letztpos(id, i, letzt);
}

// Paints from line `von` to the last visible line (lines below moved).
void male_ab(int id, std::int64_t von) { zeilen_maler(id, von, akt().letzte_sichtbare_zeile); }

void loesche_zeile(int id) {
    const std::int64_t z = akt().crs_zeile;
    if (!cursor_zeile_da(id)) return;
    // Only in result windows are the lines that begin or end a graph asked about.
    if (ist_art(id, TextKind::ergebnis) && (ist_grafik_anfang(id, z) || ist_grafik_ende(id, z)) &&
        frage(grafik_frage) != plattform::ID_JA)
        return;
    sichere(id, z, true);
    entferne_zeilen(id, z, z);
    geaendert(id);
    male_ab(id, z);
    setze_cursor(id, z, -1, sicht::folgt(true));
}

void loesche_ab_cursor(int id) {
    const std::int64_t z = akt().crs_zeile;
    if (!cursor_zeile_da(id)) return;
    const std::int32_t c = akt().crs_spalte;
    sichere(id, z, false);
    // A caret left of column 0 empties the whole line.
    kuerze_zeile(id, z, std::max(-1, c));
    stueck_marke& s = markierungen().stueck;
    // A piece mark on this line that starts right of the caret is dropped; one that only ends
    // there is clipped to the caret.
    if (s.fenster == id && s.zeile == z) {
        if (s.spalte1 > c) s = {};
        else if (s.spalte2 > c) s.spalte2 = c;
    }
    geaendert(id);
    zeilen_maler(id, z, z);
}

void restauriere(int id) {
    const std::int64_t z = akt().crs_zeile;
    // A restore works only with the caret on the saved line of the same window.
    if (!puffer.voll || puffer.fenster != id || puffer.zeile != z) {
        warnung(nicht_restaurierbar);
        return;
    }
    // The line (and, below the text, the lines up to it) come back first.
    while (letzte_zeile_von(id) + 1 < z)
        if (haenge_zeile_an(id) < 0) return;
    // A deleted line is inserted again at z; a cut line is overwritten in place, or appended when
    // z lies past the end.
    if (puffer.geloescht ? !fuege_zeilen_ein(id, z, 1) : (z > letzte_zeile_von(id) && haenge_zeile_an(id) < 0))
        return;
    // The line is emptied first, so no old bytes stay behind the restored text.
    kuerze_zeile(id, z, -1);
    schreibe_an(id, z, 0, puffer.text);
    setze_letztpos(id, z, static_cast<std::int32_t>(puffer.text.size()) - 1);
    puffer = {};
    geaendert(id);
    male_ab(id, z);
}

void dupliziere(int id) {
    const std::int64_t z = akt().crs_zeile;
    if (!cursor_zeile_da(id) || geschuetzt_melden(id, z)) return;
    // Duplicating saves nothing, so a restore afterwards still refers to the last saved line.
    if (!fuege_zeilen_ein(id, z + 1, 1)) return;
    const std::string text = zeile_als_text(id, z);
    schreibe_an(id, z + 1, 0, text);
    setze_letztpos(id, z + 1, letztpos_von(id, z));
    geaendert(id);
    male_ab(id, z + 1);
    setze_cursor(id, z + 1, akt().crs_spalte, sicht::folgt(true));
}

void trenne(int id) {
    const std::int64_t z = akt().crs_zeile;
    if (!cursor_zeile_da(id) || geschuetzt_melden(id, z)) return;
    // The whole line is saved before the split, but a later restore does not remove the new line
    // below it.
    sichere(id, z, false);
    if (!fuege_zeilen_ein(id, z + 1, 1)) return;
    // Example: "abcdef" with the caret at 2 gives p = 3, "def" goes down and the line keeps "abc";
    // with p past lp the new line stays empty.
    const std::int32_t p = akt().crs_spalte + 1;
    const std::int32_t lp = letztpos_von(id, z);
    if (p <= lp) {
        const std::string rest = zeile_als_text(id, z).substr(static_cast<std::size_t>(p));
        schreibe_an(id, z + 1, 0, rest);
        setze_letztpos(id, z + 1, static_cast<std::int32_t>(rest.size()) - 1);
        kuerze_zeile(id, z, p - 1);
    }
    stueck_marke& s = markierungen().stueck;
    if (s.fenster == id && s.zeile == z) s = {};
    geaendert(id);
    male_ab(id, z);
    setze_cursor(id, z + 1, -1, sicht::folgt(true));
}

}  // namespace

const WiederherstellPuffer& wiederherstell_puffer() { return puffer; }

void puffer_vergessen(int id) {
    // A negative id forgets the saved line of any window.
    if (id < 0 || puffer.fenster == id) puffer = {};
}

bool zeilen_befehl(int id, int befehl) {
    // Every id in this range is taken as a line command and answered true, also an id the switch
    // below does not name.
    if (befehl < IDM_ZEILE_LOESCHEN || befehl > IDM_ZEILEN_VERBINDEN) return false;
    // The command counts as handled even when the window is closed or the lines are locked.
    if (!ist_offen(id) || zeilen_gesperrt()) return true;
    switch (befehl) {
        case IDM_ZEILE_LOESCHEN: loesche_zeile(id); break;
        case IDM_ZEILE_AB_CURSOR_LOESCHEN: loesche_ab_cursor(id); break;
        case IDM_ZEILE_RESTAURIEREN: restauriere(id); break;
        case IDM_ZEILE_DUPLIZIEREN: dupliziere(id); break;
        case IDM_ZEILE_TRENNEN: trenne(id); break;
        case IDM_ZEILEN_VERBINDEN: verbinde_mit_zeile_darueber(); break;
        default: break;
    }
    return true;
}

}  // namespace zebo::editieren
