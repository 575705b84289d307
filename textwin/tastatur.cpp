// Keys: the modifier state, the cursor keys, Insert and Delete. Characters
// (typing, Tab, Enter, Backspace, Escape) are in tippen.cpp.
#include <algorithm>
#include <cstring>

#include "resources/befehle.h"
#include "dienste/rahmen_dienste.h"
#include "textwin/ansicht.h"
#include "textwin/text_fenster.h"
#include "dienste/teile.h"

namespace zebo::ansicht {

using namespace plattform;

namespace {

AktuelleWerte& akt() { return tabelle().akt; }

// The cursor keys move within the line (the view follows sideways) or from
// line to line (the view follows up and down).
void zur_spalte(std::int32_t spalte) { setze_cursor(aktive_id(), akt().crs_zeile, spalte, sicht::bleibt(true)); }

void zur_zeile(std::int64_t zeile) { setze_cursor(aktive_id(), zeile, akt().crs_spalte, sicht::folgt()); }

// Insert toggles the mode; mask mode keeps insert on, data entry overwrite.
void einfg() {
    const auto& t = tabelle();
    if (t.dateneingabe_modus) einfuegemodus_setzen(false);
    else if (t.schreibsperre) einfuegemodus_setzen(true);
    else einfuegemodus_setzen(!t.einfuegemodus);
}

// Delete: the character right of the caret goes, the rest of the line moves left.
void entf() {
    const int id = aktive_id();
    const AktuelleWerte& a = akt();
    if (!cursor_zeile_da()) return;
    const std::int32_t p = a.crs_spalte + 1;
    const std::int32_t lp = letztpos_von(id, a.crs_zeile);
    if (p > lp) return;
    zeile z = zeile_von(id, a.crs_zeile);
    std::memmove(z + p, z + p + 1, static_cast<std::size_t>(lp - p));
    z[lp] = ' ';
    setze_letztpos(id, a.crs_zeile, lp - 1);
    geaendert();
    zeilen_maler(id, a.crs_zeile, a.crs_zeile);
}

bool ist_ziffernblock(int taste) {
    return (taste >= TASTE_ZIFFERNBLOCK_0 && taste <= TASTE_ZIFFERNBLOCK_0 + 9) || taste == TASTE_ZIFFERNBLOCK_KOMMA;
}

bool mit_strg() { return zustand().strg || (modifikatoren() & MOD_STRG) != 0; }

void modifikator(int taste, bool runter) {
    Zustand& z = zustand();
    if (taste == TASTE_SHIFT) {
        if (runter && !z.shift) z.shift_zeile = akt().crs_zeile;
        z.shift = runter;
    } else if (taste == TASTE_STRG) {
        z.strg = runter;
    } else if (taste == TASTE_ALT) {
        z.alt = runter;
    }
}

}  // namespace

void hoch() { zur_zeile(std::max(0, akt().crs_zeile - 1)); }

// Down goes on below the last line of the text: typing there provides the lines.
void runter() { zur_zeile(static_cast<std::int64_t>(akt().crs_zeile) + 1); }

void links() { zur_spalte(std::max(-1, akt().crs_spalte - 1)); }

// The caret stays before the last position of the line (setze_cursor keeps it there).
void rechts() { zur_spalte(akt().crs_spalte + 1); }

void pos1() { zur_spalte(-1); }

void ende() { zur_spalte(letztpos_von(aktive_id(), akt().crs_zeile)); }

void bild_hoch() {
    const AktuelleWerte& a = akt();
    std::int32_t oben = a.oberste_zeile, zeile = a.crs_zeile;
    if (oben > 0) {
        oben = std::max(0, oben - std::max(1, a.sichtbare_zeilen - 1));
        zeile = oben;
    }
    setze_cursor(aktive_id(), zeile, a.crs_spalte, sicht::oberste_zeile(oben));
}

// The old last visible line becomes the first visible line and the cursor line.
void bild_runter() {
    const AktuelleWerte& a = akt();
    std::int32_t oben = a.oberste_zeile, zeile = a.crs_zeile;
    if (a.letzte_zeile > a.letzte_sichtbare_zeile) {
        oben = std::max(a.oberste_zeile + 1, a.letzte_sichtbare_zeile);
        zeile = oben;
    }
    setze_cursor(aktive_id(), zeile, a.crs_spalte, sicht::oberste_zeile(oben));
}

void erste_zeile() { zur_zeile(0); }

void letzte_zeile() { zur_zeile(std::max(0, akt().letzte_zeile)); }

void einfuegemodus_setzen(bool an) {
    tabelle().einfuegemodus = an;
    if (!rahmen_fenster()) return;
    menue_haken(rahmen_fenster(), IDM_EINFUEGEMODUS, an);
    menue_haken(rahmen_fenster(), IDM_UEBERSCHREIBEMODUS, !an);
}

void taste_runter(hwnd h, int taste) {
    modifikator(taste, true);
    const int id = fenster_id(h);
    if (id < 0 || id != aktive_id()) return;
    const auto& t = tabelle();
    if ((t.schreibsperre || t.dateneingabe_modus) && teile::masken_taste(id, taste)) return;
    zustand().zeichen_verwerfen = false;
    if (ist_ziffernblock(taste) && !t.schreibsperre && tabellen_rahmen_an() && teile::tabellen_taste(id, taste)) {
        zustand().zeichen_verwerfen = true;
        return;
    }
    switch (taste) {
        case TASTE_HOCH: hoch(); return;
        case TASTE_RUNTER: runter(); return;
        case TASTE_LINKS: links(); return;
        case TASTE_RECHTS: rechts(); return;
        case TASTE_POS1: mit_strg() ? erste_zeile() : pos1(); return;
        case TASTE_ENDE: mit_strg() ? letzte_zeile() : ende(); return;
        case TASTE_BILD_HOCH: mit_strg() ? erste_zeile() : bild_hoch(); return;
        case TASTE_BILD_RUNTER: mit_strg() ? letzte_zeile() : bild_runter(); return;
        case TASTE_EINFG: einfg(); return;
        case TASTE_ENTF: entf(); return;
        default: return;
    }
}

void taste_hoch(int taste) { modifikator(taste, false); }

}  // namespace zebo::ansicht
