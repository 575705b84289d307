// Command 226 "Zeige Daten": shows the data a short program computes with.
// The data number of the program mask is looked up by the program masks
// (lauf_haken::daten_nummer); without them no data number is found.
#include "resources/befehle.h"
#include "resources/ids_lauf.h"
#include "resources/resourcen.h"
#include "runs/ergebnis.h"
#include "runs/lauf.h"
#include "runs/lauf_zustand.h"
#include "dienste/geteilter_speicher.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/teile.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace zebo {

namespace {

using namespace plattform;

// Data number meaning all variables; smaller numbers name a single analysis variable.
constexpr int alle_variablen = 255;

// One-shot flag: merke_daten_sprung sets it, and springe_zu_daten consumes it on its next call.
bool& daten_sprung() {
    static bool offen = false;
    return offen;
}

// A header line has its last position at 19, 'E' at position 0 and 'A' at position 15.
bool ist_daten_kopf(int id, std::int64_t i) {
    return letztpos_von(id, i) == 19 && zeichen_an(id, i, 0) == 'E' && zeichen_an(id, i, 15) == 'A';
}

int daten_nummer_von(int id) {
    // Characters 11 and 12 of line 1 carry it.
    if (letztpos_von(id, 0) < 10 || zeichen_an(id, 0, 11) == ' ') return -1;
    return teile::daten_nummer(id);
}

void frage_speicher() {
    const dialog_vorlage* vorlage = res::dialog(IDD_DATEN_SPEICHER);
    if (!vorlage) return;
    auto prozedur = [](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) return true;
        if (msg != N_BEFEHL) return false;
        const int id = lo_wort(wp);
        if (id == IDC_DATEN_SPEICHER_OK) {
            // atoi yields 0 for non-numeric text, so such input closes the dialog without writing
            // a size.
            const int mb = std::atoi(dlg_text(dlg, IDC_DATEN_SPEICHER_MB).c_str());
            if (mb > 0) schreibe_daten_speicher_mb(mb);
            dlg_ende(dlg, ID_OK);
            return true;
        }
        if (id == IDC_DATEN_SPEICHER_HILFE) {
            zeige_hilfe("HILFE10.HLP", 338, 339, 0);
            return true;
        }
        return false;
    };
    dialog_box(*vorlage, rahmen_fenster(), prozedur);
}

// Marks the data display as prepared, then sends the frame the same command as the calculate
// button.
void rechne_mit_daten(int nummer) {
    LaufZustand& z = lauf_zustand();
    z.daten_anzeige = true;
    z.daten_nummer = nummer;
    lauf_rahmen_befehl(IDM_KNOPF_RECHNE);
}

}  // namespace

void zeige_daten() {
    const int id = tabelle().aktives_fenster;
    if (!ist_offen(id) || !ist_art(id, TextKind::kurz_programm)) {
        warnung("Im aktiven Fenster muss sich eine Zebo-Programm-Maske befinden\nwenn Sie sich die Daten "
                "anschauen wollen,\nmit denen in dieser Maske gerechnet wird");
        return;
    }
    const int nummer = daten_nummer_von(id);
    if (nummer < 0) {
        warnung("im aktiven Fenster ist keine Datendatei angegeben\noder: Ausgabe der Daten nicht moeglich");
        return;
    }
    const std::string text = "Daten und Variablennamen+aus der aktuellen Programm-Maske zeigen+ + + + ";
    // Without "Analysevariable" the buttons move up by one.
    const bool mit_analyse = nummer < alle_variablen;
    int wahl = 0;
    if (mit_analyse) {
        wahl = auswahl_box4(text, "Analysevariable", "alle Variable", "Speicher", "Abbruch / Hilfe");
    } else if (const int ohne = auswahl_box(text, "alle Variable", "Speicher", "Abbruch / Hilfe"); ohne > 0) {
        wahl = ohne + 1;
    }
    if (wahl == 1) rechne_mit_daten(nummer);
    else if (wahl == 2) rechne_mit_daten(alle_variablen);
    else if (wahl == 3) frage_speicher();
    else if (wahl == 4) {
        // Besides the help, the prepared data display is withdrawn.
        zeige_hilfe("HILFE10.HLP", 337, 338, 0);
        lauf_zustand().daten_nummer = -1;
        lauf_zustand().daten_anzeige = false;
    }
}

void merke_daten_sprung() { daten_sprung() = true; }
void vergiss_daten_sprung() { daten_sprung() = false; }

// Returns false only when no jump is pending; otherwise the flag is cleared even if the window is
// closed.
bool springe_zu_daten(int id) {
    if (!daten_sprung()) return false;
    daten_sprung() = false;
    if (!ist_offen(id)) return true;
    for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i)
        if (ist_daten_kopf(id, i)) {
            // The cursor goes to the line after the first header found, and the header line
            // becomes the top line of the view.
            setze_cursor(id, i + 1, -1, sicht::oberste_zeile(static_cast<std::int32_t>(i)));
            break;
        }
    return true;
}

}  // namespace zebo
