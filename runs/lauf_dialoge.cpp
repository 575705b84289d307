/*
 * Asks the user for a program or result file name through two dialog templates that share one
 * dialog procedure. A name_dialog record supplies the control ids and the help range for each
 * template. zeige builds the procedure: it presets the field, handles OK, cancel, help and browse,
 * and copies the field text back into the caller's string only on OK. frage_programm_name shows
 * the program dialog again, with a warning, until the path avoids the protected folders; the
 * result dialog is shown once.
 */
#include "runs/lauf_dialoge.h"

#include "resources/ids_lauf.h"
#include "resources/resourcen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/datei.h"

namespace zebo {

namespace {

using namespace plattform;

struct name_dialog {
    // Command ids are matched in the order ok, abbruch, hilfe, auswaehlen; ergebnis_dialog uses -1
    // for auswaehlen, so only the program dialog wires the browse handler.
    int dialog_id, feld, ok, abbruch, hilfe, auswaehlen;
    // Range passed to zeige_hilfe for HILFE1.HLP: 6 to 7 for the program dialog, 7 to 8 for the
    // result dialog.
    int hilfe_von, hilfe_bis;
};

constexpr name_dialog programm_dialog{IDD_PROGRAMM_NAME, IDC_PROGRAMM_PFAD, IDC_PROGRAMM_OK,
                                      IDC_PROGRAMM_ABBRUCH, IDC_PROGRAMM_HILFE, IDC_PROGRAMM_AUSWAEHLEN, 6, 7};
constexpr name_dialog ergebnis_dialog{IDD_ERGEBNIS_NAME, IDC_ERGEBNIS_PFAD, IDC_ERGEBNIS_OK,
                                      IDC_ERGEBNIS_ABBRUCH, IDC_ERGEBNIS_HILFE, -1, 7, 8};

// The field is overwritten only when the chooser returns a non-empty name, so cancelling the
// chooser keeps what the user typed.
void waehle_programm_datei(hwnd dlg, int feld) {
    std::string gewaehlt;
    if (datei_auswahl(dlg, gewaehlt, "Zebo-Programm speichern", true, false) && !gewaehlt.empty())
        dlg_setze_text(dlg, feld, gewaehlt);
}

// Runs the dialog; `pfad` holds the field's text after "OK". False for "Abbruch".
bool zeige(const name_dialog& d, std::string& pfad, const std::string& text) {
    const dialog_vorlage* vorlage = res::dialog(d.dialog_id);
    // A missing template gives false, which callers cannot tell apart from "Abbruch".
    if (!vorlage) return false;
    // Captures d, pfad and text by reference; this holds because dialog_box returns the end code
    // only after the dialog has finished, before zeige returns.
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            dlg_setze_text(dlg, d.feld, pfad);
            // Both templates use IDC_PROGRAMM_TEXT; the result dialog passes "" and so never sets
            // it.
            if (!text.empty()) dlg_setze_text(dlg, IDC_PROGRAMM_TEXT, text);
            dlg_fokus(dlg, d.feld);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int id = lo_wort(wp);
        if (id == d.ok) {
            // pfad is written only here, so on "Abbruch" the caller keeps its preset path.
            pfad = dlg_text(dlg, d.feld);
            dlg_ende(dlg, ID_OK);
        } else if (id == d.abbruch) {
            dlg_ende(dlg, ID_ABBRECHEN);
        } else if (id == d.hilfe) {
            zeige_hilfe("HILFE1.HLP", d.hilfe_von, d.hilfe_bis, 0);
        } else if (id == d.auswaehlen) {
            waehle_programm_datei(dlg, d.feld);
        } else {
            // Unrecognised command ids are reported as unhandled.
            return false;
        }
        return true;
    };
    // An emptied field ends the command like "Abbruch".
    return dialog_box(*vorlage, rahmen_fenster(), prozedur) == ID_OK && !pfad.empty();
}

}  // namespace

bool in_geschuetztem_ordner(const std::string& pfad) {
    // Matches anywhere in the string, not only as a folder, so a file named "ZEBO_BSP1.ZEB" in any
    // folder is refused as well.
    return pfad.find("ZEBO_MSK") != std::string::npos || pfad.find("ZEBO_BSP") != std::string::npos;
}

bool frage_programm_name(std::string& pfad, const std::string& text) {
    for (;;) {
        if (!zeige(programm_dialog, pfad, text)) return false;
        if (!in_geschuetztem_ordner(pfad)) return true;
        // pfad still holds the refused path, so the next round opens preset with it for editing.
        warnung(geschuetzter_ordner_text);
    }
}

// No protected-folder check is made for result files.
bool frage_ergebnis_name(std::string& pfad) { return zeige(ergebnis_dialog, pfad, ""); }

}  // namespace zebo
