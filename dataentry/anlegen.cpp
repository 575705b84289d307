/*
 * Creates and loads data-entry masks. lege_maske_an runs a fixed chain of dialogs: file names,
 * counts, variable definitions, jump rules and fields per line. It fills one eingabe_maske and
 * stops at the first cancel without writing anything. zeige_dialog wraps every dialog box, so each
 * step only supplies an init lambda and a command lambda. schreibe_neue_maske then writes the
 * files, and lade_maske_aus opens the mask in a window, checks it, records it in tabelle() and
 * switches entry on.
 */
#include "dataentry/anlegen.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "dataentry/datendatei.h"
#include "dataentry/eingabe.h"
#include "dataentry/fenster_maske.h"
#include "dataentry/masken_text.h"
#include "dataentry/piep_meldung.h"
#include "dataentry/zustand.h"
#include "dienste/basis.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "resources/ids_dateneingabe.h"
#include "resources/resourcen.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::dateneingabe {

namespace {

using namespace plattform;

// Returns true after the warning when a mask is already loaded; `was` completes the sentence of
// that warning.
bool schon_geladen(const char* was) {
    if (!zustand().geladen) return false;
    warnung(std::string("Es ist bereits eine Eingabemaske geladen.\n\nEine zweite Eingabemaske kann nicht "
                        "gleichzeitig ") + was + ".");
    return true;
}

// Accepts leading whitespace and trailing blanks only. "12 " gives 12, while "12a", "" or anything
// beyond ±2000000000 give 0 with gut false. That range keeps the later int32 casts in range.
long zahl(const std::string& text, bool& gut) {
    errno = 0;
    char* ende = nullptr;
    const long long w = std::strtoll(text.c_str(), &ende, 10);
    while (ende && *ende == ' ') ++ende;
    gut = ende != text.c_str() && *ende == '\0' && errno == 0 && w >= -2000000000LL && w <= 2000000000LL;
    return gut ? static_cast<long>(w) : 0;
}

// For callers that accept a bad entry as plain 0.
long zahl(const std::string& text) {
    bool gut = false;
    return zahl(text, gut);
}

bool nicht_leer(const std::string& pfad) {
    struct stat st {};
    // A missing file fails stat and so counts as empty.
    return ::stat(pfad.c_str(), &st) == 0 && st.st_size > 0;
}

// Runs dialog `id`; `befehl` handles the control commands and returns the
// code to end with, or 0 to go on.
int zeige_dialog(int id, const std::function<void(hwnd)>& init, const std::function<int(hwnd, int, int)>& befehl) {
    const dialog_vorlage* vorlage = res::dialog(id);
    // A missing dialog resource acts like a cancel.
    if (!vorlage) return ID_ABBRECHEN;
    // Commands reach `befehl` as control id (low word) and notification code (high word). A
    // nonzero code closes the dialog and becomes dialog_box's result. Other messages are left to
    // the default handling.
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            init(dlg);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int code = befehl(dlg, lo_wort(wp), hi_wort(wp));
        if (code != 0) dlg_ende(dlg, code);
        return code != 0;
    };
    return dialog_box(*vorlage, rahmen_fenster(), prozedur);
}

// Each selection proposes a name built from the mask name: "a.emk" proposes "a.fre", then "a.zeb".
// Any cancel or empty name returns false.
bool frage_namen(std::string& masken, std::string& daten, std::string& programm) {
    warnung("Geben Sie in der Dateiauswahlbox\nden Namen der Eingabemaske ein.");
    masken = basis_pfad("ZEBO_EMK/xxx.emk");
    if (!datei_auswahl(rahmen_fenster(), masken, "Name für Eingabemaske", true, false, true) || masken.empty())
        return false;
    warnung("Geben Sie nun in der Dateiauswahlbox\nden Namen der Datendatei ein.");
    daten = ersetze_erweiterung(masken, "fre");
    if (!datei_auswahl(rahmen_fenster(), daten, "Name für Datendatei", true, false, true) || daten.empty())
        return false;
    // Collected data are never emptied without a question.
    if (nicht_leer(daten) && frage("Datei existiert schon\nSoll sie überschrieben werden") != ID_JA) return false;
    warnung("Geben Sie nun in der Dateiauswahlbox\nden Namen des Zeboprogramms ein,\nmit dem Sie später erste "
            "Berechnungen\ndurchführen wollen");
    programm = ersetze_erweiterung(masken, "zeb");
    return datei_auswahl(rahmen_fenster(), programm, "Name für ZEBO Programm", true, false, true) &&
           !programm.empty();
}

bool frage_zahlen(eingabe_maske& m) {
    // The strings outlive each pass of the loop, so after a range message the dialog shows what
    // the user typed.
    std::string variablen = "300", saetze = "";
    for (;;) {
        const int code = zeige_dialog(
            IDD_EMK_ZAHLEN,
            [&](hwnd dlg) {
                dlg_setze_text(dlg, IDC_EMK_VARIABLEN, variablen);
                dlg_setze_text(dlg, IDC_EMK_SAETZE, saetze);
            },
            [&](hwnd dlg, int id, int) {
                if (id == IDC_EMK_ZAHLEN_OK) {
                    variablen = dlg_text(dlg, IDC_EMK_VARIABLEN);
                    saetze = dlg_text(dlg, IDC_EMK_SAETZE);
                    return static_cast<int>(ID_OK);
                }
                return id == IDC_EMK_ZAHLEN_ABBRUCH || id == ID_ABBRECHEN ? static_cast<int>(ID_ABBRECHEN) : 0;
            });
        if (code != ID_OK) return false;
        // Non-numeric text gives 0 and lands in the "too few" message.
        const long n = zahl(variablen);
        if (n > max_variablen) {
            piep_meldung("Zu viele Variablen vereinbart\nMaximal 1000 möglich.");
            continue;
        }
        if (n < 1) {
            piep_meldung("Zu wenige Variablen vereinbart\noder Zeichenvariable eingegeben.");
            continue;
        }
        m.variablen_zahl = static_cast<int>(n);
        // A bad or negative record count becomes 0, and a count above 100000000 is capped there.
        m.datensatz_zahl = static_cast<int>(std::max(0L, std::min(zahl(saetze), 100000000L)));
        // Holds n + 2 default definitions; erste_undefinierte walks var(1) to var(n).
        m.variablen.assign(static_cast<std::size_t>(n) + 2, variablen_def{});
        return true;
    }
}

// The lowest variable number without a definition, or 0 once all are defined.
int erste_undefinierte(const eingabe_maske& m) {
    for (int v = 1; v <= m.variablen_zahl; ++v)
        if (!m.var(v).definiert()) return v;
    return 0;
}

int vorgeschlagene_breite(hwnd dlg) {
    int b = 1;
    // The widest digit count among lower bound, upper bound and missing-value code, at least 1: 1,
    // 999 and 0 give 3.
    for (int id : {IDC_EMK_UG, IDC_EMK_OG, IDC_EMK_KW}) b = std::max(b, ziffern(zahl(dlg_text(dlg, id))));
    return b;
}

struct definition_eingabe {
    long von = 1, bis = 1;
    variablen_def d{1, 999, 0, 3, zahl_mit_pruefung};
};

// One pass of the definition dialog; false for "Abbruch".
bool frage_definition(definition_eingabe& e) {
    const int code = zeige_dialog(
        IDD_EMK_DEFINITION,
        [&](hwnd dlg) {
            dlg_setze_text(dlg, IDC_EMK_VON, std::to_string(e.von));
            dlg_setze_text(dlg, IDC_EMK_BIS, std::to_string(e.bis));
            dlg_setze_text(dlg, IDC_EMK_UG, std::to_string(e.d.untergrenze));
            dlg_setze_text(dlg, IDC_EMK_OG, std::to_string(e.d.obergrenze));
            dlg_setze_text(dlg, IDC_EMK_KW, std::to_string(e.d.kein_wert_kode));
            dlg_setze_text(dlg, IDC_EMK_BREITE, std::to_string(e.d.feld_breite));
            // The type is clamped to 0..2 to pick one of the three type boxes.
            dlg_setze_haken(dlg, IDC_EMK_TYP0 + std::clamp(e.d.var_typ, 0, 2), true);
        },
        [&](hwnd dlg, int id, int art) {
            // Editing a bound or the code overwrites the width field with a new suggestion,
            // replacing a width typed before. Returning 0 keeps the dialog open.
            if ((id == IDC_EMK_UG || id == IDC_EMK_OG || id == IDC_EMK_KW) && art == EN_GEAENDERT) {
                dlg_setze_text(dlg, IDC_EMK_BREITE, std::to_string(vorgeschlagene_breite(dlg)));
                return 0;
            }
            if (id == IDC_EMK_DEF_OK) {
                e.von = zahl(dlg_text(dlg, IDC_EMK_VON));
                e.bis = zahl(dlg_text(dlg, IDC_EMK_BIS));
                e.d.untergrenze = static_cast<std::int32_t>(zahl(dlg_text(dlg, IDC_EMK_UG)));
                e.d.obergrenze = static_cast<std::int32_t>(zahl(dlg_text(dlg, IDC_EMK_OG)));
                e.d.kein_wert_kode = static_cast<std::int32_t>(zahl(dlg_text(dlg, IDC_EMK_KW)));
                e.d.feld_breite = static_cast<std::int32_t>(zahl(dlg_text(dlg, IDC_EMK_BREITE)));
                // When neither of the first two boxes is checked, the type is 2.
                e.d.var_typ = dlg_haken(dlg, IDC_EMK_TYP0) ? 0 : dlg_haken(dlg, IDC_EMK_TYP1) ? 1 : 2;
                return static_cast<int>(ID_OK);
            }
            return id == IDC_EMK_DEF_ABBRUCH || id == ID_ABBRECHEN ? static_cast<int>(ID_ABBRECHEN) : 0;
        });
    return code == ID_OK;
}

// Checks in order: a number above the declared count (bis first), a number below 1, von after bis,
// then the width. Only the first failure is reported.
bool definition_gueltig(const definition_eingabe& e, const eingabe_maske& m, int max_breite) {
    const long n = m.variablen_zahl;
    for (long w : {e.bis, e.von})
        if (w > n) {
            piep_meldung("Grössere Variablennummer (=" + std::to_string(w) + ") eingegeben\nals deklariert (=" +
                  std::to_string(n) + ")");
            return false;
        }
    for (long w : {e.von, e.bis})
        if (w < 1) {
            piep_meldung("Eingegebene Variablennummer (=" + std::to_string(w) + ") nicht erlaubt.");
            return false;
        }
    if (e.von > e.bis) {
        piep_meldung("Eingegebene Variablennummer (=" + std::to_string(e.bis) + ") nicht erlaubt.");
        return false;
    }
    // The width must hold the bounds and the code, and fit into a line of the form.
    const variablen_def& d = e.d;
    // Bounds 1..999 with code 0 need at least 3 characters; the upper limit comes from the caller.
    const int noetig = std::max({1, ziffern(d.untergrenze), ziffern(d.obergrenze), ziffern(d.kein_wert_kode)});
    if (d.feld_breite < noetig || d.feld_breite > max_breite) {
        piep_meldung("Breite " + std::to_string(d.feld_breite) + " nicht erlaubt.\nErlaubt sind " + std::to_string(noetig) +
              " bis " + std::to_string(max_breite) + " Zeichen.");
        return false;
    }
    return true;
}

// Each round proposes the first undefined variable as both von and bis, and the user may widen the
// range. Because e persists, an invalid entry reopens the dialog with the values just typed. A
// later range overwrites earlier definitions it overlaps. The loop ends once every variable is
// defined; a cancel returns false.
bool frage_definitionen(eingabe_maske& m) {
    definition_eingabe e;
    // A text line of 80 characters allows widths up to 72; the result is never below 1.
    const int max_breite = std::max(1, tabelle().zeilen_laenge - 8);
    for (int naechste = 1; naechste != 0; naechste = erste_undefinierte(m)) {
        e.von = e.bis = naechste;
        if (!frage_definition(e)) return false;
        if (!definition_gueltig(e, m, max_breite)) continue;
        variablen_def d = e.d;
        // Character variables keep no bounds.
        if (d.var_typ == zeichen_variable) d.untergrenze = d.obergrenze = 0;
        for (long v = e.von; v <= e.bis; ++v) m.var(static_cast<int>(v)) = d;
    }
    return true;
}

// Checks the jump variable, then von_var, then bis_var against 1..n, and bis_var against von_var;
// the first failure shows its message and returns false.
bool sprung_gueltig(const sprung_regel& r, long n) {
    const auto zu_gross = [&](long w, const char* o) {
        piep_meldung(std::string("Gr") + o + "ssere Variablennummer (=" + std::to_string(w) + ") eingegeben\nals deklariert (=" +
              std::to_string(n) + ")");
        return false;
    };
    const auto zu_klein = [](long w, const char* text) {
        piep_meldung(std::string(text) + std::to_string(w) + ") nicht erlaubt.");
        return false;
    };
    if (r.sprungvar > n) return zu_gross(r.sprungvar, "ö");
    if (r.sprungvar < 1) return zu_klein(r.sprungvar, "Eingebene Variablennummer (=");
    if (r.von_var > n) return zu_gross(r.von_var, "oe");
    if (r.von_var < 1) return zu_klein(r.von_var, "Eingebene Variablennummer (=");
    if (r.bis_var > n) {
        piep_meldung("Grössere Variablennummer (=" + std::to_string(r.bis_var) + ") eingegeben als deklariert (=" +
              std::to_string(n) + ")");
        return false;
    }
    if (r.bis_var < 1 || r.bis_var < r.von_var) return zu_klein(r.bis_var, "Eingegebene Variablennummer (=");
    return true;
}

// The code must fit into every field the rule fills.
bool kode_passt(const sprung_regel& r, const eingabe_maske& m) {
    // A code of 100 needs 3 digits, so any field in the range narrower than 3 rejects the rule.
    for (int v = r.von_var; v <= r.bis_var; ++v)
        if (ziffern(r.kode) > m.var(v).feld_breite) {
            piep_meldung("Fehler in der Sprungdef.\n bei V" + std::to_string(r.sprungvar));
            return false;
        }
    return true;
}

enum class sprung_wahl { naechste, weiter, abbruch };

sprung_wahl frage_sprung(sprung_regel& r) {
    // Stays abbruch when the dialog closes any other way, including a missing resource.
    sprung_wahl w = sprung_wahl::abbruch;
    zeige_dialog(
        IDD_EMK_SPRUNG, [&](hwnd) {},
        [&](hwnd dlg, int id, int) {
            if (id == IDC_EMK_NAECHSTE) {
                // Fields are read only for "next"; with "weiter" r stays untouched.
                r.sprungvar = static_cast<std::int32_t>(zahl(dlg_text(dlg, IDC_EMK_SPRUNGVAR)));
                r.wert = static_cast<std::int32_t>(zahl(dlg_text(dlg, IDC_EMK_SPRUNGWERT)));
                r.von_var = static_cast<std::int32_t>(zahl(dlg_text(dlg, IDC_EMK_SPRUNG_VON)));
                r.bis_var = static_cast<std::int32_t>(zahl(dlg_text(dlg, IDC_EMK_SPRUNG_BIS)));
                r.kode = static_cast<std::int32_t>(zahl(dlg_text(dlg, IDC_EMK_SPRUNG_KODE)));
                w = sprung_wahl::naechste;
                return static_cast<int>(ID_OK);
            }
            if (id == IDC_EMK_WEITER) {
                w = sprung_wahl::weiter;
                return static_cast<int>(ID_OK);
            }
            return id == IDC_EMK_SPRUNG_ABBRUCH || id == ID_ABBRECHEN ? static_cast<int>(ID_ABBRECHEN) : 0;
        });
    return w;
}

bool frage_spruenge(eingabe_maske& m) {
    for (;;) {
        sprung_regel r;
        switch (frage_sprung(r)) {
            case sprung_wahl::abbruch: return false;
            case sprung_wahl::weiter: return true;
            case sprung_wahl::naechste: break;
        }
        // The short-circuit lets kode_passt run only on ranges already inside 1..n, so its var()
        // indices are valid.
        if (!sprung_gueltig(r, m.variablen_zahl) || !kode_passt(r, m)) continue;
        // A full list rejects the new rule but keeps the dialog, so "weiter" can still finish with
        // the rules collected.
        if (static_cast<int>(m.regeln.size()) >= max_sprungregeln) {
            piep_meldung("Zuviele Sprunganweisungen. Maximal möglich = " + std::to_string(max_sprungregeln));
            continue;
        }
        m.regeln.push_back(r);
    }
}

int frage_felder_pro_zeile() {
    // Proposes the current setting.
    std::string text = std::to_string(zustand().felder_pro_zeile);
    zeige_dialog(
        IDD_EMK_FELDER, [&](hwnd dlg) { dlg_setze_text(dlg, IDC_EMK_FELDER_ZAHL, text); },
        [&](hwnd dlg, int id, int) {
            if (id != IDC_EMK_FELDER_OK && id != ID_ABBRECHEN) return 0;
            text = dlg_text(dlg, IDC_EMK_FELDER_ZAHL);
            return static_cast<int>(ID_OK);
        });
    // Non-numeric text gives 0 and so 1; the result always lies in 1..100.
    const long n = zahl(text);
    return static_cast<int>(std::clamp(n, 1L, 100L));
}

}  // namespace

bool schreibe_neue_maske(const std::string& masken_pfad, const eingabe_maske& m, int felder_pro_zeile) {
    // A header line longer than a text line would be cut when the mask is loaded.
    const std::size_t laenge = static_cast<std::size_t>(std::max(1, tabelle().zeilen_laenge));
    // Names are checked before anything is written. Each header line needs 24 characters besides
    // the name, so a line of 80 allows names of up to 56.
    for (const std::string* name : {&m.datendatei, &m.zeboprogramm})
        if (name->size() + 24 > laenge) {
            piep_meldung("Der Name\n" + *name + "\nist zu lang für eine Zeile der Eingabemaske\n(höchstens " +
                         std::to_string(laenge - 24) + " Zeichen).");
            return false;
        }
    // Files are written in order: program, mask, data file. A failure stops the later ones, and
    // files already written stay.
    if (!schreibe_programm_datei(m)) return false;
    if (!schreibe_neu(masken_pfad, mit_crlf(masken_text(m, felder_pro_zeile)))) {
        piep_meldung("Datei fuer Eingabemaske kann nicht\nangelegt werden.");
        return false;
    }
    // Creates an empty data file; a non-empty one was only reached after the overwrite question in
    // frage_namen.
    if (!schreibe_neu(m.datendatei, "")) {
        piep_meldung("Kann Datendatei " + m.datendatei + "\nnicht oeffnen.");
        return false;
    }
    return true;
}

void lege_maske_an() {
    if (schon_geladen("angelegt werden")) return;
    std::string masken_pfad;
    eingabe_maske m;
    if (!frage_namen(masken_pfad, m.datendatei, m.zeboprogramm)) return;
    if (!frage_zahlen(m) || !frage_definitionen(m) || !frage_spruenge(m)) return;
    const int felder_pro_zeile = frage_felder_pro_zeile();
    // Stored before writing, so the choice stays even when writing fails.
    zustand().felder_pro_zeile = felder_pro_zeile;
    if (!schreibe_neue_maske(masken_pfad, m, felder_pro_zeile)) return;
    warnung("Die Eingabemaske ist erzeugt\nund wird nun geladen\n\nSie können das Layout mit den gewohnten "
            "Editorfunktionen ändern");
    lade_maske_aus(masken_pfad);
}

void lade_maske() {
    if (schon_geladen("geladen werden")) return;
    // The selection starts in the ZEBO_EMK folder with the *.emk pattern.
    std::string pfad = basis_pfad("ZEBO_EMK/*.emk");
    if (!datei_auswahl(rahmen_fenster(), pfad, "Eingabemaske laden", false, false, true) || pfad.empty()) return;
    lade_maske_aus(pfad);
}

bool lade_maske_aus(const std::string& pfad) {
    const int id = oeffne_datei_fenster(pfad, lade_anlass::dateneingabe);
    // A window that cannot be opened gives false without a message here.
    if (id < 0) return false;
    if (!ist_art(id, TextKind::dateneingabe_maske) || !pruefe_fenster_maske(id, pruef_anlass::laden)) {
        warnung("Zu ladende Datei ist keine Eingabemaske");
        vergiss_maske();
        // The text stays open as a plain text, as any other file would.
        return false;
    }
    // The slot is recorded before entry is switched on.
    tabelle().eingabemasken_slot = id;
    return schalte_eingabe_ein(false);
}

}  // namespace zebo::dateneingabe
