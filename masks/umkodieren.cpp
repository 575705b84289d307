// The dialog "Umkodieren": the variables to recode, five forms of old and new
// values, each "ok" appending one rule to the statement shown.
#include "masks/umkodieren.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "masks/feldtext.h"
#include "masks/knopf.h"
#include "masks/umkodier_anweisung.h"
#include "masks/variablen_feld.h"
#include "masks/variablen_namen.h"
#include "masks/zeilen_text.h"
#include "plattform/plattform.h"
#include "resources/ids_auswahl.h"
#include "resources/resourcen.h"
#include "textwin/hilfe_anzeige.h"

namespace zebo::masken {

namespace {

using namespace plattform;

// nimm_variable refuses to add more once this many variables are selected.
constexpr int max_umkodier_variable = 511;

// One row per "ok" button: its form, the old-value edits with the names used in messages, and the
// new-value edit. neu is 0 for the step and interval forms, whose rule ends in "=I".
struct gruppe {
    int ok;
    umkodier_form form;
    // The old-value edits with their names, and the new-value edit (0: numbered).
    std::vector<std::pair<int, const char*>> alt;
    int neu;
    const char* neu_name;
};

const std::vector<gruppe>& gruppen() {
    static const std::vector<gruppe> g{
        {IDC_UMK_OK_EINZELN, umkodier_form::einzelwerte, {{IDC_UMK_EINZELWERTE, "Einzelwerte"}}, IDC_UMK_NEUER_WERT, "Neuer Wert"},
        {IDC_UMK_OK_BEREICH, umkodier_form::bereich, {{IDC_UMK_VON, "Von-Wert"}, {IDC_UMK_BIS, "Bis-Wert"}}, IDC_UMK_NW2, "Neuer-Wert-NW2"},
        {IDC_UMK_OK_SCHRITT, umkodier_form::schritt,
         {{IDC_UMK_VON3, "Von-Wert"}, {IDC_UMK_SCHRITT, "Schritt-Wert"}, {IDC_UMK_BIS3, "Bis-Wert"}}, 0, ""},
        {IDC_UMK_OK_INTERVALLE, umkodier_form::intervalle, {{IDC_UMK_INTERVALLE, "Intervalle"}}, 0, ""},
        {IDC_UMK_OK_SONST, umkodier_form::sonst, {}, IDC_UMK_SONST, "Neuer Wert"},
    };
    return g;
}

void leere_werte(hwnd dlg, const gruppe& g, bool auch_neu) {
    for (const auto& [id, name] : g.alt) dlg_setze_text(dlg, id, "");
    // Callers pass !kein_wert, so a "KW" set by the "kein Wert" box stays in the new-value edit.
    if (g.neu && auch_neu) dlg_setze_text(dlg, g.neu, "");
}

void fehler_meldung(const std::string& text) {
    piep();
    warnung(text);
}

// One group's "ok": checks its values and appends its rule.
void regel_der_gruppe(hwnd dlg, const gruppe& g, umkodier_anweisung& a) {
    const bool kein_wert = dlg_haken(dlg, IDC_UMK_KEIN_WERT);
    // The same refusals as in fuege_an, checked first so no values are read; the edits are cleared
    // before the message.
    if (a.variablen.empty() || a.sonst) {
        leere_werte(dlg, g, !kein_wert);
        fehler_meldung(a.variablen.empty() ? "Zuerst müssen \"umzukodierende Variable\" selektiert werden"
                                           : "Sonst = xxx\nmuss letzte Anweisung sein");
        return;
    }
    const bool zeichen = dlg_haken(dlg, IDC_UMK_ZEICHEN);
    std::vector<std::string> werte;
    for (const auto& [id, name] : g.alt) {
        std::string wert = dlg_text(dlg, id);
        std::string meldung;
        // For character variables, single values are turned into a quoted word list; all other
        // values are checked as numbers.
        if (zeichen && g.form == umkodier_form::einzelwerte) {
            meldung = wert.find_first_not_of(' ') == std::string::npos ? std::string(name) + " fehlt"
                                                                       : zeichen_werte(wert, wert);
        } else {
            // A comma is allowed only in single values; a colon in single values and in intervals.
            const bool komma = g.form == umkodier_form::einzelwerte;
            const bool doppelpunkt = komma || g.form == umkodier_form::intervalle;
            meldung = pruefe_umkodier_wert(wert, name, komma, doppelpunkt);
        }
        // The first bad edit stops the rule; nothing is appended and the edits keep their text.
        if (!meldung.empty()) return fehler_meldung(meldung);
        werte.push_back(wert);
    }
    std::string neu;
    if (g.neu) {
        neu = dlg_text(dlg, g.neu);
        // The new value allows neither comma nor colon.
        const std::string meldung = pruefe_umkodier_wert(neu, g.neu_name, false, false);
        if (!meldung.empty()) return fehler_meldung(meldung);
    }
    // fuege_an can still refuse, for example at 512 characters; a Sonst rule sets the flag that
    // blocks further rules.
    const std::string meldung = a.fuege_an(umkodier_regel(g.form, werte, neu), g.form == umkodier_form::sonst);
    if (!meldung.empty()) return fehler_meldung(meldung);
    dlg_setze_text(dlg, IDC_UMK_ANWEISUNG, a.text);
    // Only after a successful append are the old values cleared, and the new value too unless
    // "kein Wert" is checked.
    leere_werte(dlg, g, !kein_wert);
}

void setze_kein_wert(hwnd dlg) {
    const bool an = dlg_haken(dlg, IDC_UMK_KEIN_WERT);
    // Checking puts "KW" into all three new-value edits and hides the step and interval controls;
    // unchecking empties those edits and shows the controls again.
    for (int id : {IDC_UMK_NEUER_WERT, IDC_UMK_NW2, IDC_UMK_SONST}) dlg_setze_text(dlg, id, an ? "KW" : "");
    for (int id : {IDC_UMK_VON3, IDC_UMK_SCHRITT, IDC_UMK_BIS3, IDC_UMK_OK_SCHRITT, IDC_UMK_INTERVALLE,
                   IDC_UMK_OK_INTERVALLE})
        dlg_zeigen(dlg, id, !an);
}

void fuelle_variablen(hwnd dlg, const variablen_liste& l, const umkodier_anweisung& a) {
    dlg_liste_leeren(dlg, IDC_UMK_VARIABLE);
    // The list is rebuilt from scratch and leaves out variables already selected, so none can be
    // picked twice.
    for (int n = 1; n <= l.zahl; ++n)
        if (std::find(a.variablen.begin(), a.variablen.end(), n) == a.variablen.end())
            dlg_liste_hinzu(dlg, IDC_UMK_VARIABLE, l.eintrag(n));
}

// "------>": the marked variable joins the variable part while no rule is written.
void nimm_variable(hwnd dlg, const variablen_liste& l, umkodier_anweisung& a) {
    const int zeile = dlg_liste_auswahl(dlg, IDC_UMK_VARIABLE);
    // With no selection, or an entry whose number cannot be read, n stays 0.
    const int n = zeile < 0 ? 0 : nummer_aus_eintrag(dlg_liste_zeile(dlg, IDC_UMK_VARIABLE, zeile));
    if (n == 0) return fehler_meldung("Variablennummer nicht gefunden");
    // Once a rule has been written (the text ends with ")"), variables can no longer be added; the
    // click only beeps.
    if (!a.text.empty() && a.text.back() == ')') return piep();
    if (static_cast<int>(a.variablen.size()) >= max_umkodier_variable) {
        char puffer[100];
        std::snprintf(puffer, sizeof puffer, "Es koennen nicht mehr als %d Variable selektiert werden",
                      max_umkodier_variable);
        return fehler_meldung(puffer);
    }
    std::vector<int> v = a.variablen;
    v.push_back(n);
    // beginne rebuilds the text from the extended list, so the variable part and "(" are written
    // again.
    a.beginne(v, l);
    dlg_setze_text(dlg, IDC_UMK_ANWEISUNG, a.text);
    fuelle_variablen(dlg, l, a);
}

std::optional<std::string> zeige_umkodieren(const variablen_liste& l) {
    const dialog_vorlage* vorlage = res::dialog(IDD_UMKODIEREN);
    if (!vorlage) return std::nullopt;
    // a and ergebnis are captured by reference, so they persist across all messages of this one
    // dialog.
    umkodier_anweisung a;
    std::optional<std::string> ergebnis;
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            fuelle_variablen(dlg, l, a);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int id = lo_wort(wp);
        for (const gruppe& g : gruppen())
            if (id == g.ok) return regel_der_gruppe(dlg, g, a), true;
        // The arrow button and a double click in the variable list do the same thing.
        if (id == IDC_UMK_HIN || (id == IDC_UMK_VARIABLE && hi_wort(wp) == LBN_DOPPELKLICK)) {
            nimm_variable(dlg, l, a);
        } else if (id == IDC_UMK_ZURUECK) {
            // Discards the selected variables and all rules.
            a.leere();
            dlg_setze_text(dlg, IDC_UMK_ANWEISUNG, "");
            fuelle_variablen(dlg, l, a);
        } else if (id == IDC_UMK_KEIN_WERT) {
            setze_kein_wert(dlg);
        } else if (id == IDC_UMK_HILFE) {
            zeige_hilfe("HILFE5.HLP", 1, 2, 0);
        } else if (id == IDC_UMK_ABBRUCH) {
            dlg_ende(dlg, ID_ABBRECHEN);
        } else if (id == IDC_UMK_FERTIG) {
            std::string fehler;
            const std::string text = a.fuer_feld(l, fehler);
            // The dialog stays open after this message so the statement can be corrected.
            if (!fehler.empty()) return fehler_meldung(fehler), true;
            ergebnis = text;
            dlg_ende(dlg, ID_OK);
        } else {
            // Commands not handled here are left to the default dialog handling.
            return false;
        }
        return true;
    };
    // Only "Fertig" ends the dialog with ID_OK here; a missing template, cancelling or any other
    // end gives nothing.
    if (dialog_box(*vorlage, rahmen_fenster(), prozedur) != ID_OK) return std::nullopt;
    return ergebnis;
}

}  // namespace

bool kodiere_um(const knopf_klick& k) {
    const std::string zeile(zeilen_text(k.id, k.zeile));
    const int anfang = feld_anfang_von(zeile, k.spalte);
    // A click outside a field does nothing and opens no dialog.
    if (anfang <= 0) return false;
    const std::optional<variablen_liste> l = baue_variablen_liste(k.id, k.zeile);
    if (!l) return false;
    const std::optional<std::string> text = zeige_umkodieren(*l);
    if (!text) return false;
    // The statement is written into the clicked field; only a result of 1 counts as success.
    return setze_feldtext(k.id, k.zeile, anfang, *text, feldtext_modus::text_ohne_semikolon) == 1;
}

}  // namespace zebo::masken
