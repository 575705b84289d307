#include "masks/knopf_aktion.h"

#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "masks/aktion_hilfen.h"
#include "masks/auswahl_listen.h"
#include "masks/auswahl_uebergabe.h"
#include "masks/datei_knopf.h"
#include "masks/ergebnis_teile.h"
#include "masks/feldtext.h"
#include "masks/knopf.h"
#include "masks/masken_malen.h"
#include "masks/neue_zeilen.h"
#include "masks/optionsboxen.h"
#include "masks/raus_rein.h"
#include "masks/resource_listen.h"
#include "masks/schreibsperre.h"
#include "masks/zaehl_knoepfe.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace zebo::masken {

namespace {

constexpr int gruppe_loeschen = 153;  // "99": the whole input line group goes

// Kinds 2 and 3: the first character of the field flips between two digits.
void kippe(const knopf_stelle& s, char a, char b) {
    if (s.feld == 0) return;
    const char c = zeichen_an(s.id, s.zeile, s.feld);
    if (c != a && c != b) return;
    schreibe_an(s.id, s.zeile, s.feld, std::string(1, c == a ? b : a));
    if (letztpos_von(s.id, s.zeile) < s.feld) setze_letztpos(s.id, s.zeile, s.feld);
    if (tabelle().slots[s.id].geaendert == 0) tabelle().slots[s.id].geaendert = 1;
}

// Kind 9: the field becomes one blank; number 153 removes the group of input
// lines from the line above the button down to its "?2" line instead.
void raus(const knopf_stelle& s) {
    const auto n = knopfziffer_von(s);
    if (!n) return;
    if (*n != gruppe_loeschen) {
        if (s.feld == 0) return;
        setze_feldtext(s.id, s.zeile, s.feld, " ", feldtext_modus::text);
        setze_cursor(s.id, s.zeile, s.feld - 1, sicht::bleibt(true));
        return;
    }
    std::int64_t ende = -1;
    for (std::int64_t i = s.zeile + 1; i <= letzte_zeile_von(s.id) && ende < 0; ++i)
        if (zeile_als_text(s.id, i).rfind("?2", 0) == 0) ende = i;
    if (ende < 0) {
        // Without its end line the group has no bounds: nothing is deleted.
        warnung("Die Eingabezeilen können nicht gelöscht werden\n\nDie Zeile \"?2\", die sie abschliesst, fehlt");
        return;
    }
    entferne_text_zeilen(s.id, std::max<std::int64_t>(s.zeile - 1, 0), ende);
    nach_zeilen_aenderung(s.id);
}

// Kind 15: section n of "param2.rsc" goes into the field.
void automatische_eingabe(const knopf_stelle& s) {
    const auto n = knopfziffer_von(s);
    if (!n || s.feld == 0) return;
    std::string text;
    if (lies_abschnitt("param2.rsc", *n, text) != 1) return;
    setze_feldtext(s.id, s.zeile, s.feld, text, feldtext_modus::text_ohne_semikolon);
}

// Kind 14: the field says so, and the lock switches.
void schreibsperre_knopf(const knopf_stelle& s) {
    if (s.feld != 0) setze_feldtext(s.id, s.zeile, s.feld, "Schreibsperre", feldtext_modus::text);
    schalte_schreibsperre(s.id);
}

// Kind 23: the jump to the next error or warning of the result.
void naechster_fehler() {
    if (rahmen_fenster())
        plattform::sende(rahmen_fenster(), plattform::N_BEFEHL, plattform::befehl_wparam(IDM_WIEDERHOLE, plattform::Q_MENUE));
}

void male_normal(const knopf_klick& k) {
    if (k.art == art_tabellenvariable && tabelle().akt.crs_zeile != k.zeile) return;
    male_knopf(k.id, k.zeile, k.spalte, false, 0);
}

}  // namespace

void prm_knopf_aktion(const knopf_klick& k) {
    if (!ist_offen(k.id) || k.zeile < 0 || k.zeile > letzte_zeile_von(k.id)) return;
    male_normal(k);
    const knopf_stelle s = stelle_von(k);
    switch (k.art) {
        case 0: break;
        case 1: case 13: zeige_auswahl_liste(s, k.art); break;
        case 2: kippe(s, '0', '1'); break;
        case 3: kippe(s, '1', '2'); break;
        case 4: datei_knopf(s); break;
        case 5: case 8: raus_rein(s, k.art); break;
        case 6: case 19: zaehle(s, true); break;
        case 20: zaehle(s, false); break;
        case 7:
            if (knopfziffer_von(s)) waehle_variablen(k);
            break;
        case 9: raus(s); break;
        case 10: neue_eingabezeile(s); break;
        case 11: neue_nummerierte_zeile(s); break;
        case 12:
            if (knopfziffer_von(s)) ermittle_tabellenvariablen(k);
            break;
        case 14: schreibsperre_knopf(s); break;
        case 15: automatische_eingabe(s); break;
        case 16: kodiere_um(k); break;
        case 17: oeffne_box(s); break;
        case 18: schliesse_box(s); break;
        case 21: zeige_ergebnis_teil(s); break;
        case 22: verberge_ergebnis_teil(s); break;
        case 23: naechster_fehler(); break;
        default: break;
    }
    if (!ist_offen(k.id)) return;
    if (k.zeile <= letzte_zeile_von(k.id)) zeilen_maler(k.id, k.zeile, k.zeile);
}

}  // namespace zebo::masken
