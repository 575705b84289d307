// The selection dialogs: a left list of available variables and one or more
// target lists; the field behind the button is read into them first, and
// "Fertig" writes them back.
#include "masks/variablen_auswahl.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "masks/andere_variablenfelder.h"
#include "masks/feldtext.h"
#include "masks/knopf.h"
#include "masks/knopf_ziffer.h"
#include "masks/variablen_feld.h"
#include "masks/variablen_namen.h"
#include "masks/zeilen_text.h"
#include "plattform/plattform.h"
#include "resources/ids_auswahl.h"
#include "resources/resourcen.h"
#include "textwin/hilfe_anzeige.h"
#include "zeichensatz/ascii.h"

namespace zebo::masken {

namespace {

using namespace plattform;

// Shown by waehle_variablen when no line carries the margin number the button names, and by
// ermittle_tabellenvariablen when no line above the button carries it.
const char* const rand_fehler = "Randziffer-Fehler in Funktion prm_knopf_aktion - Ostrow informieren";
// Shown by knopf_und_feld when the two characters right after the button column do not decode to a
// button number.
const char* const knopfziffer_fehler = "Falsche Knopfziffer in Funktion prm_knopf_aktion - Ostrow informieren";

// One target list of a dialog: its list control, its buttons, its variables.
struct ziel_liste {
    // Control ids of the list and of the buttons that move the marked variable into it (hin) and
    // back out (zurueck); prozedur matches incoming command ids against these.
    int liste, hin, zurueck;
    // Variable numbers in the order they were added, which is also the order written to the field;
    // fuelle keeps a variable on the left only while it is in none of the target lists.
    std::vector<int> nummern;
};

// State of one selection dialog: the variable list, which numbers may appear on the left, and the
// target lists. prozedur changes this state, and fuelle redraws every list from it.
struct auswahl {
    // Held by reference, not owned: the variablen_liste must outlive the auswahl, as *l in
    // waehle_variablen does.
    const variablen_liste& l;
    // Indexed by variable number, so it has zahl+1 entries and index 0 is unused; a restricting
    // margin number and nimm_andere_felder set entries to vergeben.
    std::vector<signed char> angeboten;  // 0 offered, -1 never (restricted selection)
    std::vector<ziel_liste> ziele;
    // Mirror the sort checkboxes; prozedur sets them anew on each click of one of the sort boxes.
    bool alphabetisch = false;
    bool rechts_sortieren = false;

    // The list a variable is in: -1 none.
    int liste_von(int n) const {
        for (std::size_t j = 0; j < ziele.size(); ++j)
            if (std::find(ziele[j].nummern.begin(), ziele[j].nummern.end(), n) != ziele[j].nummern.end())
                return static_cast<int>(j);
        return -1;
    }
    // Takes v by value and returns a copy, sorted only with alphabetisch; otherwise the order is
    // unchanged: numeric on the left, insertion order for the targets.
    std::vector<int> sortiert(std::vector<int> v) const {
        if (alphabetisch)
            // By name (variables without one by their label), letter case aside.
            std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
                // Variable 7 without a name sorts under the key made from "V7"; equal keys keep
                // their number order because the sort is stable.
                auto schluessel = [&](int n) {
                    const std::string& name = l.namen[static_cast<std::size_t>(n)];
                    return klein(name.empty() ? "V" + std::to_string(n) : name);
                };
                return schluessel(a) < schluessel(b);
            });
        return v;
    }
    // Rebuilds every list control from scratch. The left list gets each variable with angeboten ==
    // frei that is in no target list, so changing nummern and redrawing is all a move needs.
    void fuelle(hwnd dlg) const {
        std::vector<int> links;
        for (int n = 1; n <= l.zahl; ++n)
            if (angeboten[static_cast<std::size_t>(n)] == frei && liste_von(n) < 0) links.push_back(n);
        dlg_liste_leeren(dlg, IDC_VAR_LINKS);
        for (int n : sortiert(links)) dlg_liste_hinzu(dlg, IDC_VAR_LINKS, l.eintrag(n));
        for (const ziel_liste& z : ziele) {
            dlg_liste_leeren(dlg, z.liste);
            // Target lists are shown sorted only with rechts_sortieren; nummern itself is never
            // reordered here.
            for (int n : rechts_sortieren ? sortiert(z.nummern) : z.nummern) dlg_liste_hinzu(dlg, z.liste, l.eintrag(n));
        }
    }
};

// The variable number of the marked row, parsed back from its "Vn:" entry text; 0 when nothing is
// marked or the text does not parse, which bewege answers with a beep.
int gewaehlte_nummer(hwnd dlg, int liste) {
    const int zeile = dlg_liste_auswahl(dlg, liste);
    return zeile < 0 ? 0 : nummer_aus_eintrag(dlg_liste_zeile(dlg, liste, zeile));
}

// Counts names used more than once, passing each through klein first; a name used three times adds
// 2. Unnamed variables are skipped.
std::string doppelte_namen_text(const variablen_liste& l) {
    std::map<std::string, int> zahl;
    for (int n = 1; n <= l.zahl; ++n)
        if (!l.namen[static_cast<std::size_t>(n)].empty()) ++zahl[klein(l.namen[static_cast<std::size_t>(n)])];
    int doppelt = 0;
    for (const auto& [name, z] : zahl)
        if (z > 1) doppelt += z - 1;
    if (doppelt == 0) return "Keine doppelten Namen gefunden";
    return std::to_string(doppelt) + " doppelte Namen gefunden";
}

// Marks the first left entry that holds the search text.
void suche(hwnd dlg) {
    // An empty search text does nothing. Otherwise each left entry and the search text both pass
    // through klein before the substring test, and a beep reports no match.
    const std::string such = klein(dlg_text(dlg, IDC_VAR_SUCHTEXT));
    if (such.empty()) return;
    for (int k = 0; k < dlg_liste_anzahl(dlg, IDC_VAR_LINKS); ++k)
        if (klein(dlg_liste_zeile(dlg, IDC_VAR_LINKS, k)).find(such) != std::string::npos) {
            dlg_liste_waehle(dlg, IDC_VAR_LINKS, k);
            return;
        }
    piep();
}

// The checks of the table dialogs on "Fertig"; empty when complete.
std::string tabellen_pruefung(const auswahl& a, bool zweite_form) {
    // Assumes ziele[0] holds rows and ziele[1] columns, as both table set-ups in waehle_variablen
    // build them; a third (control) list may stay empty.
    if (a.ziele[0].nummern.empty()) return "Unvollständige Angabe\nZeilenvariable fehlt";
    if (a.ziele[1].nummern.empty()) return "Unvollständige Angabe\nSpaltenvariable fehlt";
    if (a.ziele[1].nummern.size() > 1) return "Nur 1 Variable als Spaltenvariable zulaessig";
    // Only IDD_VARIABLEN_TABELLE2 needs two or more row variables.
    if (zweite_form && a.ziele[0].nummern.size() < 2) return "Es muessen mindestens 2 Zeilenvariable angegeben werden";
    return {};
}

// The field text of the dialog's lists; nothing after a message when it does not fit.
std::optional<std::string> ergebnis_text(const auswahl& a, char zeilen_trenner, std::size_t grenze) {
    std::string text;
    for (std::size_t j = 0; j < a.ziele.size(); ++j) {
        if (j > 0 && a.ziele[j].nummern.empty()) continue;
        const feld_text f = text_fuer_feld(a.ziele[j].nummern, a.l, j == 0 ? zeilen_trenner : ',', grenze);
        if (!f.fehler.empty()) {
            warnung(f.fehler);
            return std::nullopt;
        }
        // A note is shown, but the text is still used.
        if (!f.hinweis.empty()) warnung(f.hinweis);
        text += (j > 0 ? " mit " : "") + f.text;
    }
    if (text.size() > grenze) {
        warnung("Eintrag in Eingabefeld ist zu lang !!!");
        return std::nullopt;
    }
    return text;
}

// Runs the dialog over the prepared selection; the field text after "Fertig".
std::optional<std::string> zeige_auswahl(auswahl& a, int dialog_id, char zeilen_trenner, std::size_t grenze) {
    // A missing dialog template ends the selection without a message.
    const dialog_vorlage* vorlage = res::dialog(dialog_id);
    if (!vorlage) return std::nullopt;
    // Every dialog id other than the analysis dialog counts as a table dialog: that enables the
    // checks on "Fertig" and skips the analysis-only setup at init.
    const bool tabelle = dialog_id != IDD_VARIABLEN_ANALYSE;
    std::optional<std::string> ergebnis;
    // Moves the marked variable. With hin it goes from the left list into target j; otherwise it
    // is removed from target j. Redrawing then shows it on the left again, if it is offered.
    auto bewege = [&](hwnd dlg, std::size_t j, bool hin) {
        ziel_liste& z = a.ziele[j];
        const int n = gewaehlte_nummer(dlg, hin ? IDC_VAR_LINKS : z.liste);
        if (n == 0) {
            piep();
            return;
        }
        if (hin)
            z.nummern.push_back(n);
        else
            z.nummern.erase(std::remove(z.nummern.begin(), z.nummern.end(), n), z.nummern.end());
        a.fuelle(dlg);
    };
    // Returns true for the messages it handles and false for any other message.
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            a.fuelle(dlg);
            if (!tabelle) {
                dlg_setze_haken(dlg, IDC_VAR_NACH_NUMMER, true);
                dlg_setze_text(dlg, IDC_VAR_DOPPELTE, doppelte_namen_text(a.l));
            }
            return true;
        }
        if (msg != N_BEFEHL) return false;
        // The command's control id is in the low word of wp, the notification code in the high
        // word.
        const int id = lo_wort(wp);
        const int art = hi_wort(wp);
        for (std::size_t j = 0; j < a.ziele.size(); ++j) {
            // The buttons of each target list are checked first; a double click in a target list
            // moves the variable back out.
            if (id == a.ziele[j].hin) return bewege(dlg, j, true), true;
            if (id == a.ziele[j].zurueck) return bewege(dlg, j, false), true;
            if (id == a.ziele[j].liste && art == LBN_DOPPELKLICK) return bewege(dlg, j, false), true;
        }
        if (id == IDC_VAR_LINKS && art == LBN_DOPPELKLICK) {
            // A double click on the left list always fills the first target list.
            bewege(dlg, 0, true);
        } else if (id == IDC_VAR_SUCHE) {
            suche(dlg);
        } else if (id == IDC_VAR_NACH_NUMMER || id == IDC_VAR_ALPHABETISCH || id == IDC_VAR_RECHTS_SORTIEREN) {
            // IDC_VAR_NACH_NUMMER sets no flag of its own; a click on it rereads the two other
            // boxes and redraws.
            a.alphabetisch = dlg_haken(dlg, IDC_VAR_ALPHABETISCH);
            a.rechts_sortieren = dlg_haken(dlg, IDC_VAR_RECHTS_SORTIEREN);
            a.fuelle(dlg);
        } else if (id == IDC_VAR_HILFE) {
            zeige_hilfe("HILFE3.HLP", 1, 2, 0);
        } else if (id == IDC_VAR_ABBRUCH) {
            dlg_ende(dlg, ID_ABBRECHEN);
        } else if (id == IDC_VAR_FERTIG) {
            if (tabelle) {
                const std::string fehlt = tabellen_pruefung(a, dialog_id == IDD_VARIABLEN_TABELLE2);
                // An incomplete table keeps the dialog open after the message.
                if (!fehlt.empty()) return warnung(fehlt), true;
            }
            // ergebnis stays empty when a text is unusable or too long, so the dialog stays open
            // in that case too.
            ergebnis = ergebnis_text(a, zeilen_trenner, grenze);
            if (ergebnis) dlg_ende(dlg, ID_OK);
        } else {
            return false;
        }
        return true;
    };
    // Only an ID_OK end returns ergebnis; any other end gives nothing.
    if (dialog_box(*vorlage, rahmen_fenster(), prozedur) != ID_OK) return std::nullopt;
    return ergebnis;
}

// The field of the line with margin number n: its text, or nothing.
std::optional<std::string> feld_der_randziffer(int id, int n) {
    // Scans the lines in order, and the first line whose margin number equals n decides. The
    // result is the text between its first "[" at column 2 or later and the next "]", or an empty
    // string when a bracket is missing. Nothing comes back only when no line has n.
    for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) {
        if (randziffer(id, i) != n) continue;
        const std::string_view z = zeilen_text(id, i);
        const std::size_t auf = z.find('[', 2);
        const std::size_t zu = auf == std::string_view::npos ? auf : z.find(']', auf);
        // When auf is npos, zu is npos too, so a line without "[" also gives the empty text.
        if (zu == std::string_view::npos) return std::string();
        return std::string(z.substr(auf + 1, zu - auf - 1));
    }
    return std::nullopt;
}

// Reads the field's parts (" mit " between the lists) into the target lists.
bool lies_feld_ein(auswahl& a, const std::string& feld) {
    // The search for " mit " runs on klein(feld), but the parts are cut from feld itself, keeping
    // the user's spelling; "a,b mit c" gives "a,b" and "c". The 5 skipped is the length of " mit
    // ".
    std::vector<std::string> teile;
    std::size_t k = 0;
    while (true) {
        const std::size_t mit = klein(feld).find(" mit ", k);
        teile.push_back(feld.substr(k, mit == std::string::npos ? std::string::npos : mit - k));
        if (mit == std::string::npos) break;
        k = mit + 5;
    }
    // Parts beyond the number of lists are ignored. Each part is read against a fresh copy of
    // angeboten in which every variable already in any target list is vergeben, so a variable
    // named in two parts is rejected in the second.
    for (std::size_t j = 0; j < teile.size() && j < a.ziele.size(); ++j) {
        std::vector<signed char> status = a.angeboten;
        for (std::size_t i = 0; i < a.ziele.size(); ++i)
            for (int n : a.ziele[i].nummern) status[static_cast<std::size_t>(n)] = vergeben;
        // With markieren false, status is only consulted; the reading changes no state.
        const feld_lesung r = lies_feld_variablen(teile[j], a.l, status, false);
        if (!r.fehler.empty()) {
            warnung(r.fehler);
            return false;
        }
        // Overwrites list j. A failure in a later part returns early, leaving the earlier lists
        // filled.
        a.ziele[j].nummern = r.nummern;
    }
    return true;
}

// Button number -9: the variables of the mask's other variable fields are
// taken already. False after a message when a field cannot be read.
bool nimm_andere_felder(const knopf_klick& k, auswahl& a) {
    // All lines of the window are collected to find the program number. That number, the file stem
    // and the button's margin number then select the other variable fields.
    std::vector<std::string_view> zeilen;
    for (std::int64_t i = 0; i <= letzte_zeile_von(k.id); ++i) zeilen.push_back(zeilen_text(k.id, i));
    const std::optional<int> programm = programm_nummer(zeilen);
    if (!programm) {
        warnung("Zebointerner Fehler\n\nkeine Programm-Nummer gefunden");
        return false;
    }
    const std::string name = std::filesystem::path(tabelle().slots[k.id].dateiname).stem().string();
    const std::optional<int> rand = randziffer(k.id, k.zeile);
    // Program number 0 is treated as 1; a button line without a margin number passes -1.
    const auto felder = andere_variablenfelder(*programm == 0 ? 1 : *programm, name, rand.value_or(-1));
    // No field list means nothing is taken, which is not an error.
    if (!felder) return true;
    for (int m : *felder) {
        const std::optional<std::string> text = feld_der_randziffer(k.id, m);
        // Fields whose margin number is on no line are skipped.
        if (!text) continue;
        std::vector<signed char> status;
        // An empty status vector is resized by lies_feld_variablen to all frei, so only the
        // existence of the named variables is checked.
        const feld_lesung r = lies_feld_variablen(*text, a.l, status, false);
        if (!r.fehler.empty()) {
            warnung(r.fehler);
            return false;
        }
        // Marking them vergeben keeps them off the left list, since fuelle offers only frei
        // entries.
        for (int v : r.nummern) a.angeboten[static_cast<std::size_t>(v)] = vergeben;
    }
    return true;
}

// The number of the clicked button (nothing after its message when it is
// not one) and the column where its field begins (0 without a field).
std::pair<std::optional<int>, int> knopf_und_feld(const knopf_klick& k, const std::string& zeile) {
    // The two characters right after the button column give the button number; feld_anfang_von
    // finds the field start from the button column.
    const std::optional<int> n = dekodiere_knopfziffer(static_cast<char>(byte_an(zeile, k.spalte + 1)),
                                                       static_cast<char>(byte_an(zeile, k.spalte + 2)));
    if (!n) {
        warnung(knopfziffer_fehler);
        return {std::nullopt, 0};
    }
    return {n, feld_anfang_von(zeile, k.spalte)};
}

}  // namespace

// Nothing for lines shorter than two characters or with a character outside 0-9, A-Z and a-f in
// either of the first two columns; otherwise dekodiere_knopfziffer decides.
std::optional<int> randziffer(int id, std::int64_t zeile) {
    const std::string_view z = zeilen_text(id, zeile);
    auto gueltig = [](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'f');
    };
    if (z.size() < 2 || !gueltig(byte_an(z, 0)) || !gueltig(byte_an(z, 1))) return std::nullopt;
    return dekodiere_knopfziffer(z[0], z[1]);
}

// The order matters: the offered set is restricted first (positive number), then the dialog shape
// is chosen, then other fields are taken (-9), and only then is the field read, so the reading
// rejects variables not offered or already taken.
bool waehle_variablen(const knopf_klick& k) {
    const std::string zeile(zeilen_text(k.id, k.zeile));
    const auto [n, anfang] = knopf_und_feld(k, zeile);
    // anfang 0 means the button has no field, and nothing is done.
    if (!n || anfang <= 0) return false;
    std::optional<variablen_liste> l = baue_variablen_liste(k.id, k.zeile);
    if (!l) return false;
    // One status per variable number plus the unused index 0, all frei.
    auswahl a{*l, std::vector<signed char>(static_cast<std::size_t>(l->zahl) + 1, frei), {}};
    if (*n > 0) {
        // Only the variables chosen in the field of the line numbered n are offered.
        const std::optional<std::string> dort = feld_der_randziffer(k.id, *n);
        if (!dort) {
            warnung(rand_fehler);
            return false;
        }
        std::vector<signed char> status;
        const feld_lesung r = lies_feld_variablen(*dort, *l, status, false);
        if (!r.fehler.empty()) {
            warnung(r.fehler);
            return false;
        }
        // Restriction: every variable becomes vergeben, then only those named in the numbered
        // line's field become frei again.
        std::fill(a.angeboten.begin(), a.angeboten.end(), static_cast<signed char>(vergeben));
        for (int v : r.nummern) a.angeboten[static_cast<std::size_t>(v)] = frei;
    }
    int dialog_id = IDD_VARIABLEN_ANALYSE;
    char trenner = ',';
    // -3 gives three lists (rows, columns, control). -4 and below, -9 included, give two lists,
    // with rows joined by "+" for -6, by "*" for -7 and -8, and by "," otherwise. Every other
    // number uses the single-list analysis dialog.
    if (*n == -3) {
        dialog_id = IDD_VARIABLEN_TABELLE3;
        a.ziele = {{IDC_VAR_ZEILEN, IDC_VAR_ZEILEN_HIN, IDC_VAR_ZEILEN_ZURUECK, {}},
                   {IDC_VAR_SPALTEN, IDC_VAR_SPALTEN_HIN, IDC_VAR_SPALTEN_ZURUECK, {}},
                   {IDC_VAR_KONTROLL, IDC_VAR_KONTROLL_HIN, IDC_VAR_KONTROLL_ZURUECK, {}}};
    } else if (*n <= -4) {
        dialog_id = IDD_VARIABLEN_TABELLE2;
        trenner = *n == -6 ? '+' : (*n == -7 || *n == -8) ? '*' : ',';
        a.ziele = {{IDC_VAR_ZEILEN, IDC_VAR_ZEILEN_HIN, IDC_VAR_ZEILEN_ZURUECK, {}},
                   {IDC_VAR_SPALTEN, IDC_VAR_SPALTEN_HIN, IDC_VAR_SPALTEN_ZURUECK, {}}};
    } else {
        a.ziele = {{IDC_VAR_RECHTS, IDC_VAR_HIN, IDC_VAR_ZURUECK, {}}};
    }
    if (*n == -9 && !nimm_andere_felder(k, a)) return false;
    // The field's current text seeds the lists; an unreadable field stops here after its message.
    if (!lies_feld_ein(a, feld_text_von(zeile, k.spalte))) return false;
    if (!l->hat_namen)
        warnung("Keine Variablennamen gefunden\n\nSie können Variable auch nur\nüber ihre Nummer selektieren");
    // The field may not push its line beyond the line length.
    const std::size_t platz = static_cast<std::size_t>(std::max(tabelle().zeilen_laenge - anfang - 2, 1));
    const std::optional<std::string> text = zeige_auswahl(a, dialog_id, trenner, std::min(max_feld_eintrag, platz));
    if (!text) return false;
    // An empty result is written as one blank; success only when setze_feldtext returns 1.
    return setze_feldtext(k.id, k.zeile, anfang, text->empty() ? " " : *text, feldtext_modus::text) == 1;
}

// The first line above the button whose margin number equals the button number starts the range;
// the lines from there up to, but not including, the button line are read.
bool ermittle_tabellenvariablen(const knopf_klick& k) {
    const std::string zeile(zeilen_text(k.id, k.zeile));
    const auto [n, anfang] = knopf_und_feld(k, zeile);
    if (!n || anfang <= 0) return false;
    std::int64_t erste = -1;
    for (std::int64_t i = 0; i < k.zeile && erste < 0; ++i)
        if (randziffer(k.id, i) == *n) erste = i;
    if (erste < 0) {
        warnung(rand_fehler);
        return false;
    }
    std::optional<variablen_liste> l = baue_variablen_liste(k.id, k.zeile);
    if (!l) return false;
    std::vector<int> alle;
    for (std::int64_t i = erste; i < k.zeile; ++i) {
        // Lines without a margin number are skipped, as are lines without a bracketed field.
        if (!randziffer(k.id, i)) continue;
        const std::string_view z = zeilen_text(k.id, i);
        const std::size_t auf = z.find('[', 2);
        const std::size_t zu = auf == std::string_view::npos ? auf : z.find(']', auf);
        if (zu == std::string_view::npos) continue;
        std::vector<signed char> status;
        // Read with an empty status, so only the existence of names is checked; the same variable
        // in several lines is allowed here.
        const feld_lesung r = lies_feld_variablen(z.substr(auf + 1, zu - auf - 1), *l, status, false);
        if (!r.fehler.empty()) {
            warnung("Irgendwo in den Editfeldern der Tabellenangaben\nsteht undefinierter Variablenname\nLöschen durch "
                    "Klick auf \"Raus-Rein-Knopf\"");
            return false;
        }
        alle.insert(alle.end(), r.nummern.begin(), r.nummern.end());
    }
    // Sorted and deduplicated: fields "5,3" and "3,8" give "3,5,8".
    std::sort(alle.begin(), alle.end());
    alle.erase(std::unique(alle.begin(), alle.end()), alle.end());
    const std::string text = nummern_liste(alle);
    return setze_feldtext(k.id, k.zeile, anfang, text.empty() ? " " : text, feldtext_modus::text) == 1;
}

}  // namespace zebo::masken
