#include "textwin/zeilen_verbinden.h"

#include <algorithm>
#include <string>

#include "zeichensatz/zeichensatz.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "textwin/ansicht.h"
#include "textwin/text_fenster.h"

namespace zebo {

namespace {

const char* const zu_lang =
    "Verbinden mit Zeile darueber nicht moeglich\nGesamtzeile wuerde zu lang werden";

// Compares each byte up to letztpos with the five marker bytes of the current character mode; an
// empty line (letztpos -1) never has one.
bool hat_marker(int id, std::int64_t i) {
    const marker_werte m = marker_fuer(einstellungen().ansi_modus);
    const unsigned char marker[] = {m.knopf_zeichen, m.maskenzeile_zeichen, m.bereich_anfang_zeichen,
                                    m.bereich_ende_zeichen, m.schattier_zeichen};
    for (std::int32_t k = 0; k <= letztpos_von(id, i); ++k)
        if (std::find(std::begin(marker), std::end(marker), static_cast<unsigned char>(zeichen_an(id, i, k))) !=
            std::end(marker))
            return true;
    return false;
}

}  // namespace

int verbinde_mit_zeile_darueber() {
    const int id = ansicht::aktive_id();
    if (id < 0) return 0;
    AktuelleWerte& a = tabelle().akt;
    const std::int64_t unten = a.crs_zeile;
    // Line 0 has nothing above it; below the text there is nothing to join.
    if (unten <= 0 || unten > letzte_zeile_von(id)) return 0;
    const std::int32_t lp_oben = letztpos_von(id, unten - 1);
    const std::int32_t lp_unten = letztpos_von(id, unten);
    if (id == tabelle().eingabemasken_slot && (hat_marker(id, unten - 1) || hat_marker(id, unten))) {
        warnung("Verbinden mit Zeile darueber nicht moeglich");
        return 0;
    }
    // Both texts together must fit into L characters.
    if (lp_oben + lp_unten >= tabelle().zeilen_laenge - 1) {
        warnung(zu_lang);
        return 0;
    }
    // Writing at lp_oben + 1 puts the lower text right after the upper one; an empty lower line
    // needs no copy. With L = 80, 40 + 40 characters (39 + 39 = 78) join to 80, while 40 + 41 was
    // refused above.
    if (lp_unten >= 0) schreibe_an(id, unten - 1, lp_oben + 1, zeile_als_text(id, unten));
    entferne_zeilen(id, unten, unten);
    ansicht::geaendert();
    // Every line below moved up by one, so everything down to the last visible line is repainted.
    zeilen_maler(id, unten - 1, a.letzte_sichtbare_zeile);
    // Column lp_oben puts the caret just after the former end of the upper text.
    setze_cursor(id, unten - 1, lp_oben, sicht::folgt(true));
    return 1;
}

}  // namespace zebo
