/*
 * Asks for the number of text windows N and the line length L in a modal dialog, repeated until it
 * is left with values that pass groesse_gueltig or closed another way. zeige_einmal runs one
 * showing: its procedure fills both fields with the default texts on init, opens help on the help
 * button, and on OK parses both fields with lies_ganzzahl. frage_groesse then writes the chosen
 * values, or the defaults 8 and 120, into the settings.
 */
#include "shell/groessen_dialog.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "dienste/einstellungen.h"
#include "shell/rahmen.h"
#include "textwin/hilfe_anzeige.h"

namespace zebo {

namespace {

const char* const start_fenster = " 8 ";
const char* const start_zeile = " 120 ";
// End code of an OK whose values do not parse or are out of bounds; frage_groesse shows the dialog
// again on it, refilled with the default texts.
constexpr int code_ungueltig = 1000;

struct groesse {
    int fenster_zahl = 8, zeilen_laenge = 120;
};

// One showing of the dialog: ID_OK with valid values, code_ungueltig, or the close code.
int zeige_einmal(groesse& g) {
    const plattform::dialog_vorlage* vorlage = res::dialog(IDD_GROESSE);
    if (!vorlage) return plattform::ID_ABBRECHEN;
    // Returning false for a message hands it to the default dialog handling; only init, help and
    // OK are taken here.
    auto prozedur = [&](plattform::hwnd dlg, unsigned msg, plattform::wparam wp, plattform::lparam) {
        if (msg == plattform::N_INIT_DIALOG) {
            plattform::dlg_setze_text(dlg, IDC_GROESSE_FENSTER, start_fenster);
            plattform::dlg_setze_text(dlg, IDC_GROESSE_ZEILE, start_zeile);
            return true;
        }
        if (msg != plattform::N_BEFEHL) return false;
        const int id = plattform::lo_wort(wp);
        if (id == IDC_GROESSE_HILFE) {
            zeige_hilfe("ZEBO_ED.HLP", 1, 2, 0);
            return true;
        }
        if (id != IDC_GROESSE_OK) return false;
        const auto n = lies_ganzzahl(plattform::dlg_text(dlg, IDC_GROESSE_FENSTER));
        const auto l = lies_ganzzahl(plattform::dlg_text(dlg, IDC_GROESSE_ZEILE));
        if (n && l && groesse_gueltig(*n, *l)) {
            g = {*n, *l};
            plattform::dlg_ende(dlg, plattform::ID_OK);
        } else {
            plattform::dlg_ende(dlg, code_ungueltig);
        }
        return true;
    };
    return plattform::dialog_box(*vorlage, rahmen_fenster(), prozedur);
}

}  // namespace

// strtol skips leading blanks itself, and only blanks or tabs may follow the digits. Example: " 8
// " gives 8, while "8x" and "" give nullopt. The INT_MIN/INT_MAX check matters where long is wider
// than int.
std::optional<int> lies_ganzzahl(const std::string& text) {
    const char* anfang = text.c_str();
    char* ende = nullptr;
    errno = 0;
    const long wert = std::strtol(anfang, &ende, 10);
    if (ende == anfang || errno == ERANGE || wert < INT_MIN || wert > INT_MAX) return std::nullopt;
    while (*ende == ' ' || *ende == '\t') ++ende;
    if (*ende != '\0') return std::nullopt;
    return static_cast<int>(wert);
}

void frage_groesse() {
    groesse g;
    int ergebnis;
    while ((ergebnis = zeige_einmal(g)) == code_ungueltig) {
    }
    // Any end other than ID_OK, including a missing dialog template (ID_ABBRECHEN), falls back to
    // the defaults.
    if (ergebnis != plattform::ID_OK) g = groesse{};
    einstellungen().fenster_zahl = g.fenster_zahl;
    einstellungen().zeilen_laenge = g.zeilen_laenge;
}

}  // namespace zebo
