// Jump marks (8 per window): Ctrl+1..8 jump, Alt+1..8 set after a question,
// command 6 shows them all in dialog 349.
#include <algorithm>
#include <string>

#include "zeichensatz/zeichensatz.h"
#include "resources/befehle.h"
#include "resources/ids_textansicht.h"
#include "resources/resourcen.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/ansicht.h"
#include "textwin/text_fenster.h"

namespace zebo::ansicht {

using namespace plattform;

namespace {

// Line texts in the mark dialog are cut after this many characters of the text, counted before the
// conversion to UTF-8.
constexpr std::size_t zeilen_text_laenge = 51;

void springe_zu_marke(int k) {
    AktuelleWerte& a = tabelle().akt;
    const std::int32_t m = a.marken[k];
    if (m < 0) {
        warnung("Marke nicht vorhanden");
        return;
    }
    setze_cursor(aktive_id(), std::min(m, std::max(0, a.letzte_zeile)), a.crs_spalte);
}

void setze_marke(int k) {
    // Only a yes stores the mark, and it overwrites whatever mark k held before.
    if (task_frage("Marke an Cursorzeile setzen ?") != ID_JA) return;
    AktuelleWerte& a = tabelle().akt;
    a.marken[k] = a.crs_zeile;
}

// The line a mark points to as the dialog shows it: its number from 1, ": "
// and its text without leading blanks, cut at 51 characters with "......".
std::string marken_zeile(int id, std::int32_t zeile) {
    std::string text = zeile_als_text(id, zeile);
    std::replace(text.begin(), text.end(), '\0', ' ');  // a gap in the text shows as a blank
    // When the line is all blanks, find_first_not_of gives npos and the min turns that into the
    // full size, so the whole text is erased. For "   abc", three characters go.
    text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
    // A line of 60 characters becomes its first 51 plus the six dots, 57 in all.
    if (text.size() > zeilen_text_laenge) text = text.substr(0, zeilen_text_laenge) + "......";
    // Index 0 shows as "1: ". The conversion uses the ANSI setting, so the cut above counts bytes
    // of the text's own character set.
    return std::to_string(static_cast<std::int64_t>(zeile) + 1) + ": " + text_nach_utf8(text, einstellungen().ansi_modus);
}

// Gives the id of the button that ended the dialog, or 0 when the dialog template cannot be
// loaded.
int marken_dialog() {
    const dialog_vorlage* vorlage = res::dialog(IDD_MARKEN);
    if (!vorlage) return 0;
    const int id = aktive_id();
    // The window id is captured when the dialog is built, so the mark lines come from that window.
    auto prozedur = [id](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            const auto& marken = tabelle().akt.marken;
            // Only set marks fill their row; the rows of unset marks keep the template's text.
            for (int k = 0; k < 8; ++k)
                if (marken[k] >= 0) dlg_setze_text(dlg, IDC_MARKEN_ZEILE_1 + k, marken_zeile(id, marken[k]));
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int knopf = lo_wort(wp);
        if (knopf == IDC_MARKEN_HILFE) {
            zeige_hilfe("ZEBO_ED.HLP", 6, 7, 0);
            return true;
        }
        const bool marke = (knopf >= IDM_SPRINGE_MARKE_1 && knopf <= IDM_SPRINGE_MARKE_8) ||
                           (knopf >= IDM_SETZE_MARKE_1 && knopf <= IDM_SETZE_MARKE_8);
        // A jump or set button ends the dialog with its own command id, which marken_befehl then
        // runs. Any other command goes to the default handling.
        if (!marke && knopf != IDC_MARKEN_ABBRUCH) return false;
        dlg_ende(dlg, knopf);
        return true;
    };
    return dialog_box(*vorlage, aktives_hwnd(), prozedur);
}

}  // namespace

bool marken_befehl(int befehl) {
    if (befehl >= IDM_SPRINGE_MARKE_1 && befehl <= IDM_SPRINGE_MARKE_8) {
        springe_zu_marke(befehl - IDM_SPRINGE_MARKE_1);
        return true;
    }
    if (befehl >= IDM_SETZE_MARKE_1 && befehl <= IDM_SETZE_MARKE_8) {
        setze_marke(befehl - IDM_SETZE_MARKE_1);
        return true;
    }
    if (befehl != IDM_MARKEN) return false;
    const auto& t = tabelle();
    // In mask mode or data entry the mark list command is swallowed without showing the dialog.
    if (t.slots[t.aktives_fenster].maskenmodus != 0 || t.dateneingabe_modus) return true;
    const int gewaehlt = marken_dialog();
    // The chosen button id is a jump or set command, so the same dispatch carries it out.
    if (gewaehlt != IDC_MARKEN_ABBRUCH && gewaehlt != ID_ABBRECHEN) marken_befehl(gewaehlt);
    return true;
}

}  // namespace zebo::ansicht
