/*
 * Runs the search dialog over the program-wide search state. When the dialog opens, its fields are
 * filled from the state; on OK they are copied back into both the dialog fields and the search
 * pattern, and the pattern is then checked by bereite_vor. Text is converted between the window's
 * code page (ANSI or OEM, per the settings) and UTF-8 for the dialog controls. nimm_zeilenstueck
 * can preload the dialog's word from a marked line piece before the dialog opens.
 */
#include "editing/such_dialog.h"

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "editing/such_zustand.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

namespace {

using namespace plattform;

bool ist_ersetzen(int befehl) {
    return befehl == IDM_ERSETZEN || befehl == IDM_ERSETZEN_DATEI || befehl == IDM_ERSETZEN_VERZEICHNIS;
}

// fuelle adds this result to IDC_SUCHE_IM_FENSTER, so the three place buttons need consecutive ids
// in the order of such_ort.
such_ort ort_von(int befehl) {
    if (befehl == IDM_SUCHEN_DATEI || befehl == IDM_ERSETZEN_DATEI) return such_ort::datei;
    if (befehl == IDM_SUCHEN_VERZEICHNIS || befehl == IDM_ERSETZEN_VERZEICHNIS) return such_ort::verzeichnis;
    return such_ort::fenster;
}

bool ansi() { return einstellungen().ansi_modus; }

std::string zeige(const std::string& bytes) { return text_nach_utf8(bytes, ansi()); }

// A field's text in the window's code page, cut at the field's length.
std::string lies_feld(hwnd dlg, int feld, std::size_t hoechstens) {
    // The cut counts bytes of the converted text, not dialog characters.
    std::string t = utf8_nach_text(dlg_text(dlg, feld), ansi());
    if (t.size() > hoechstens) t.resize(hoechstens);
    return t;
}

// An empty field yields `vorher`; from longer text only the first byte is kept.
char lies_joker(hwnd dlg, int feld, char vorher) {
    const std::string t = lies_feld(dlg, feld, 1);
    return t.empty() ? vorher : t[0];
}

// Only the words and jokers come from the state. The option buttons are reset to their defaults
// each time, and for a search the replace field shows a hint and is disabled.
void fuelle(hwnd dlg, int befehl) {
    const SuchZustand& z = such_zustand();
    const bool ersetzen = ist_ersetzen(befehl);
    dlg_setze_text(dlg, IDC_SUCHE_WORT, zeige(z.dialog_wort));
    dlg_setze_text(dlg, IDC_SUCHE_ERSETZWORT,
                   ersetzen ? zeige(z.ersetzwort) : "Bei SUCHEN ist hier keine Eingabe moeglich");
    dlg_aktivieren(dlg, IDC_SUCHE_ERSETZWORT, ersetzen);
    for (int k : {IDC_SUCHE_RUECKFRAGE_GRUPPE, IDC_SUCHE_MIT_RUECKFRAGE, IDC_SUCHE_OHNE_RUECKFRAGE})
        dlg_zeigen(dlg, k, ersetzen);
    dlg_setze_haken(dlg, IDC_SUCHE_MIT_RUECKFRAGE, true);
    dlg_setze_haken(dlg, IDC_SUCHE_NICHT_UNTERSCHEIDEN, true);
    dlg_setze_haken(dlg, IDC_SUCHE_ZEICHENFOLGE, true);
    dlg_setze_haken(dlg, IDC_SUCHE_AB_CURSOR, true);
    // For IDM_ERSETZEN_DATEI, ort_von gives datei (1), so only IDC_SUCHE_IM_FENSTER + 1 is shown
    // and checked.
    const int wo_knopf = IDC_SUCHE_IM_FENSTER + static_cast<int>(ort_von(befehl));
    for (int k = IDC_SUCHE_IM_FENSTER; k <= IDC_SUCHE_IM_VERZEICHNIS; ++k) dlg_zeigen(dlg, k, k == wo_knopf);
    dlg_setze_haken(dlg, wo_knopf, true);
    dlg_setze_text(dlg, IDC_SUCHE_JOKER_EINZEL, zeige(std::string(1, z.dialog_joker_einzel)));
    dlg_setze_text(dlg, IDC_SUCHE_JOKER_KETTE, zeige(std::string(1, z.dialog_joker_kette)));
    dlg_setze_text(dlg, IDC_SUCHE_TRENNZEICHEN, zeige(std::string(1, z.dialog_trennzeichen)));
    dlg_fokus(dlg, IDC_SUCHE_WORT);
}

int gewaehlter_bereich(hwnd dlg) {
    if (dlg_haken(dlg, IDC_SUCHE_AB_TEXTANFANG)) return IDC_SUCHE_AB_TEXTANFANG;
    if (dlg_haken(dlg, IDC_SUCHE_IN_BLOCK)) return IDC_SUCHE_IN_BLOCK;
    // "ab Cursor" is the fallback when neither of the other two range buttons is checked.
    return IDC_SUCHE_AB_CURSOR;
}

void uebernimm(hwnd dlg, int befehl) {
    SuchZustand& z = such_zustand();
    z.dialog_wort = lies_feld(dlg, IDC_SUCHE_WORT, max_suchwort);
    // A plain search leaves the stored replace word as it was.
    if (ist_ersetzen(befehl)) z.ersetzwort = lies_feld(dlg, IDC_SUCHE_ERSETZWORT, max_suchwort);
    // An empty joker field brings back the default character, not the previous one, because the
    // defaults are passed as `vorher`.
    z.dialog_joker_einzel = lies_joker(dlg, IDC_SUCHE_JOKER_EINZEL, '?');
    z.dialog_joker_kette = lies_joker(dlg, IDC_SUCHE_JOKER_KETTE, '*');
    z.dialog_trennzeichen = lies_joker(dlg, IDC_SUCHE_TRENNZEICHEN, '|');
    z.muster.wort = z.dialog_wort;
    z.muster.joker_einzel = z.dialog_joker_einzel;
    z.muster.joker_kette = z.dialog_joker_kette;
    z.muster.trennzeichen = z.dialog_trennzeichen;
    z.muster.klein_gross = dlg_haken(dlg, IDC_SUCHE_NICHT_UNTERSCHEIDEN);
    z.muster.zeichenfolge = dlg_haken(dlg, IDC_SUCHE_ZEICHENFOLGE);
    z.bereich = gewaehlter_bereich(dlg);
    z.ohne_rueckfrage = dlg_haken(dlg, IDC_SUCHE_OHNE_RUECKFRAGE);
    z.wo = ort_von(befehl);
    z.ersetzen = ist_ersetzen(befehl);
}

}  // namespace

// Copies columns spalte1..spalte2 of the marked line, at most max_suchwort bytes, but only when
// the piece belongs to window id and is valid.
void nimm_zeilenstueck(int id) {
    const stueck_marke& s = markierungen().stueck;
    if (s.fenster != id || !gueltig(s)) return;
    std::string wort;
    for (std::int32_t k = s.spalte1; k <= s.spalte2 && wort.size() < max_suchwort; ++k)
        wort.push_back(zeichen_an(id, s.zeile, k));
    such_zustand().dialog_wort = wort;
    const auto& akt = tabelle().akt;
    // The cursor moves to spalte1 - 1 so that suchen, which starts at crs_spalte + 1, begins
    // exactly at the piece and finds it first.
    if (id == tabelle().aktives_fenster && akt.crs_zeile == s.zeile && akt.crs_spalte >= s.spalte1 - 1 &&
        akt.crs_spalte <= s.spalte2)
        setze_cursor(id, s.zeile, s.spalte1 - 1, sicht::bleibt());
}

bool such_dialog(int id, int befehl) {
    const dialog_vorlage* vorlage = res::dialog(IDD_SUCHEN);
    // Fails without showing anything when the dialog template is missing or window id is not open.
    if (!vorlage || !ist_offen(id)) return false;
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            fuelle(dlg, befehl);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        switch (lo_wort(wp)) {
            // OK always closes the dialog; the word is checked only afterwards, by bereite_vor.
            case IDC_SUCHE_OK: uebernimm(dlg, befehl); dlg_ende(dlg, ID_OK); return true;
            case IDC_SUCHE_ABBRUCH: dlg_ende(dlg, ID_ABBRECHEN); return true;
            case IDC_SUCHE_HILFE: zeige_hilfe("ZEBO_ED.HLP", 7, 8, 0); return true;
            default: return false;
        }
    };
    // The dialog's parent is the text window, not the frame.
    if (dialog_box(*vorlage, tabelle().slots[id].fenster_hwnd, prozedur) != ID_OK) return false;
    SuchZustand& z = such_zustand();
    const suchwort_fehler f = bereite_vor(z.muster);
    if (f != suchwort_fehler::keiner) {
        z.gueltig = false;  // "Wiederhole" asks for a word again
        warnung(suchwort_meldung(f));
        return false;
    }
    // Clearing `angehalten` makes the next "Wiederhole" search anew instead of continuing an
    // earlier halted replace.
    z.gueltig = true;
    z.angehalten = false;
    return true;
}

}  // namespace zebo::editieren
