// The frame character overwrites, whatever the insert mode: a frame is drawn
// over a table that stands already, and inserting would shift its columns.
#include "editing/tabellen_rahmen.h"

#include <algorithm>
#include <string>

#include "dienste/einstellungen.h"
#include "editing/zeilen_sperre.h"
#include "plattform/plattform.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

namespace {

// Digits 0..9 of the pad, then its decimal separator.
constexpr unsigned char oem_rahmen[] = {0xC4, 0xC0, 0xC1, 0xD9, 0xC3, 0xC5, 0xB4, 0xDA, 0xC2, 0xBF, 0xB3};

}  // namespace

unsigned char rahmen_zeichen(int taste, bool ansi) {
    int k = -1;
    if (taste >= plattform::TASTE_ZIFFERNBLOCK_0 && taste <= plattform::TASTE_ZIFFERNBLOCK_0 + 9)
        k = taste - plattform::TASTE_ZIFFERNBLOCK_0;
    else if (taste == plattform::TASTE_ZIFFERNBLOCK_KOMMA)
        k = 10;
    if (k < 0) return 0;
    return ansi ? oem_nach_ansi_zeichen(oem_rahmen[k]) : oem_rahmen[k];
}

bool zeichne_rahmen(int id, int taste) {
    const unsigned char c = rahmen_zeichen(taste, einstellungen().ansi_modus);
    if (c == 0) return false;
    if (!ist_offen(id) || zeilen_gesperrt()) return true;
    AktuelleWerte& a = tabelle().akt;
    const std::int32_t p = a.crs_spalte + 1;
    if (p > tabelle().zeilen_laenge - 1) {
        plattform::piep();
        return true;
    }
    while (letzte_zeile_von(id) < a.crs_zeile)
        if (haenge_zeile_an(id) < 0) return true;
    schreibe_an(id, a.crs_zeile, p, std::string(1, static_cast<char>(c)));  // a gap before it becomes blanks
    tabelle().slots[id].geaendert = 1;
    zeilen_maler(id, a.crs_zeile, a.crs_zeile);
    setze_cursor(id, a.crs_zeile, std::min(p, tabelle().zeilen_laenge - 2), sicht::bleibt(true));
    return true;
}

}  // namespace zebo::editieren
