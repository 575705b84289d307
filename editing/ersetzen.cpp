/*
 * Replaces matches of the search word in a window with the replace word, asking at each match or
 * not at all. ersetze_bereich takes the matches one by one from finde_naechsten, asks through
 * dialog 680 and hands each accepted match to ersetze_eins, which rewrites the line buffer in
 * place; it returns the counts and how the run ended. ersetzen, after the search dialog, and
 * ersetze_weiter start it one column right of the cursor, and abschluss reports the outcome and
 * puts back the saved view where nothing changed. The words, the last search line and the stopped
 * flag come from the shared search state.
 */
#include "editing/ersetzen.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "editing/such_dialog.h"
#include "editing/such_zustand.h"
#include "editing/suche.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "textwin/bearbeitung.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"

namespace zebo::editieren {

namespace {

using namespace plattform;

const char* const zu_lang_text = "Ersetzen nicht moeglich\nZeile wuerde zu lang\n---  Abbrechen ?";
const char* const leeres_ersetzwort_text =
    "Kein Ersetzwort angegeben\n\nDie zu ersetzenden Zeichen\nwerden dadurch geloescht\n\nWollen Sie das ?";

enum class schritt { ersetzt, uebersprungen, abbrechen };

// The match f of line f.zeile gives way to the replace word; a line that
// would grow past the last column is asked about and left as it is.
schritt ersetze_eins(int id, const fund_ort& f) {
    const std::string& neu = such_zustand().ersetzwort;
    const std::int32_t lp = letztpos_von(id, f.zeile);
    // Example: last position 9, a match of 3 and a replace word of 5 give a new last position of
    // 11, which must not pass zeilen_laenge - 1.
    const std::int32_t neu_lp = lp + static_cast<std::int32_t>(neu.size()) - f.laenge;
    if (neu_lp > tabelle().zeilen_laenge - 1)
        return frage(zu_lang_text) == ID_JA ? schritt::abbrechen : schritt::uebersprungen;
    char* z = zeile_von(id, f.zeile);
    // The rest is copied out first, because a longer replace word would overwrite it in the
    // buffer.
    const std::string rest(z + f.spalte + f.laenge, z + lp + 1);
    std::memcpy(z + f.spalte, neu.data(), neu.size());
    std::memcpy(z + f.spalte + neu.size(), rest.data(), rest.size());
    // When the line shrinks, e.g. from last position 11 to 9, columns 10 and 11 are blanked; the
    // max covers a line that becomes empty.
    for (std::int32_t k = std::max(neu_lp + 1, 0); k <= lp; ++k) z[k] = ' ';  // what the line gave up
    setze_letztpos(id, f.zeile, std::max(neu_lp, -1));
    tabelle().slots[id].geaendert = 1;
    melde_zeilen_geaendert({id, f.zeile, 0, 0});
    zeilen_maler(id, f.zeile, f.zeile);
    return schritt::ersetzt;
}

// Dialog 680; returns the button chosen ("Hilfe" is answered inside).
int frage_vor_ersetzen(int id) {
    const dialog_vorlage* vorlage = res::dialog(IDD_ERSETZ_FRAGE);
    // Without the dialog template the run is treated as cancelled.
    if (!vorlage) return IDC_FRAGE_ABBRUCH;
    auto prozedur = [](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) return true;
        if (msg != N_BEFEHL) return false;
        const int k = lo_wort(wp);
        if (k == IDC_FRAGE_HILFE) {
            zeige_hilfe("ZEBO_ED.HLP", 32, 33, 0);
            return true;
        }
        // Commands outside the answer buttons are left to the default handling.
        if (k < IDC_FRAGE_ERSETZEN || k > IDC_FRAGE_ERSETZEN_ANHALTEN) return false;
        dlg_ende(dlg, k);
        return true;
    };
    const int k = dialog_box(*vorlage, tabelle().slots[id].fenster_hwnd, prozedur);
    // Any other end of the box, such as closing it, counts as cancel.
    return k >= IDC_FRAGE_ERSETZEN && k <= IDC_FRAGE_ERSETZEN_ANHALTEN ? k : IDC_FRAGE_ABBRUCH;
}

// The end of a replace in the active-window mode: the marks of the window
// go, the view is drawn anew and the end box tells what was searched.
void abschluss(int id, const ersetz_lauf& lauf, const ansicht_merk& vorher) {
    // A stopped run keeps marks and view so it can go on from there.
    if (lauf.ende == ersetz_ende::angehalten) return;
    Markierungen& m = markierungen();
    if (m.block.fenster == id) m.block = {};
    if (m.stueck.fenster == id) m.stueck = {};
    invalidiere(tabelle().slots[id].fenster_hwnd);
    const SuchZustand& z = such_zustand();
    if (lauf.funde == 0) {
        stelle_her(id, vorher);
        warnung("Suchwort in Suchbereich nicht enthalten");
        return;
    }
    if (lauf.ende == ersetz_ende::abgebrochen) {
        // A cancel after at least one replacement keeps the changed view.
        if (lauf.ersetzt == 0) stelle_her(id, vorher);
        return;
    }
    if (z.bereich == IDC_SUCHE_IN_BLOCK)
        warnung("Suchen und Ersetzen beendet\ngesucht wurde von Blockanfang bis Blockende");
    else
        warnung("Suche und Ersetzen beendet\ngesucht wurde von Zeile  [ " + std::to_string(z.start_zeile + 1) +
                " ]  bis letzte Zeile");
}

}  // namespace

ersetz_lauf ersetze_bereich(int id, std::int64_t zeile, std::int32_t ab) {
    SuchZustand& z = such_zustand();
    // The stopped flag is cleared at every start and set again only by a stop answer.
    z.angehalten = false;
    ersetz_lauf lauf;
    const bool fragen = !z.ohne_rueckfrage;
    const std::int32_t neu_laenge = static_cast<std::int32_t>(z.ersetzwort.size());
    if (!fragen) warte_cursor(true);
    {
        // Without questions the view is painted once at the end.
        std::optional<bearbeitungs_klammer> klammer;
        if (!fragen) klammer.emplace(id);
        for (;;) {
            const fund_ort f = finde_naechsten(id, zeile, ab, z.letzte_suchzeile);
            if (f.zeile < 0) break;
            ++lauf.funde;
            nimm_fund(id, f, fragen);
            // The next search resumes in the line of this match.
            zeile = f.zeile;
            const int antwort = fragen ? frage_vor_ersetzen(id) : IDC_FRAGE_ERSETZEN;
            if (antwort == IDC_FRAGE_ABBRUCH) {
                lauf.ende = ersetz_ende::abgebrochen;
                break;
            }
            if (antwort == IDC_FRAGE_NICHT_ERSETZEN) {
                // A skipped match is searched past from the column after its start.
                ab = f.spalte + 1;
                continue;
            }
            if (antwort == IDC_FRAGE_ANHALTEN) {
                setze_cursor(id, f.zeile, f.spalte - 1, sicht::folgt(true));
                z.angehalten = true;
                lauf.ende = ersetz_ende::angehalten;
                break;
            }
            const schritt s = ersetze_eins(id, f);
            if (s == schritt::abbrechen) {
                lauf.ende = ersetz_ende::abgebrochen;
                break;
            }
            if (s == schritt::uebersprungen) {
                ab = f.spalte + 1;
                continue;
            }
            ++lauf.ersetzt;
            // Searching resumes behind the inserted word, so the replacement is not matched again:
            // "a" replaced by "aa" at column 4 resumes at column 6.
            ab = f.spalte + neu_laenge;
            if (antwort == IDC_FRAGE_ERSETZEN_ANHALTEN) {
                // The inserted word is marked unless it is empty.
                if (neu_laenge > 0) nimm_fund(id, {f.zeile, f.spalte, neu_laenge}, true);
                setze_cursor(id, f.zeile, f.spalte + neu_laenge - 1, sicht::folgt(true));
                z.angehalten = true;
                lauf.ende = ersetz_ende::angehalten;
                break;
            }
        }
    }
    if (!fragen) {
        warte_cursor(false);
        // Without questions the cursor goes to the last match's line once, at the end.
        if (lauf.funde > 0) setze_cursor(id, zeile, -1, sicht::mit_abstand(6));
    }
    return lauf;
}

bool leeres_ersetzwort_ok() {
    // An empty replace word deletes the matches, so it needs a yes.
    return !such_zustand().ersetzwort.empty() || frage(leeres_ersetzwort_text) == ID_JA;
}

bool ersetzen(int id) {
    const ansicht_merk vorher = merke_ansicht();
    nimm_zeilenstueck(id);
    // True means the command was handled, even when the user declined.
    if (!such_dialog(id, IDM_ERSETZEN) || !leeres_ersetzwort_ok() || !beginne_im_fenster(id)) return true;
    const auto& a = tabelle().akt;
    abschluss(id, ersetze_bereich(id, a.crs_zeile, a.crs_spalte + 1), vorher);
    return true;
}

bool ersetze_weiter(int id) {
    const ansicht_merk vorher = merke_ansicht();
    SuchZustand& z = such_zustand();
    // In another window than the last search, the range becomes the cursor line to that window's
    // last line.
    if (id != z.such_fenster) {
        z.such_fenster = id;
        z.start_zeile = tabelle().akt.crs_zeile;
        z.letzte_suchzeile = letzte_zeile_von(id);
    }
    const auto& a = tabelle().akt;
    abschluss(id, ersetze_bereich(id, a.crs_zeile, a.crs_spalte + 1), vorher);
    return true;
}

}  // namespace zebo::editieren
