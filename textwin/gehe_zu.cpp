// "Gehe zu Zeile ..." (150) with dialog 390, and the code of the character
// under the caret (206).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "resources/ids_textansicht.h"
#include "resources/resourcen.h"
#include "dienste/meldungen.h"
#include "textwin/ansicht.h"
#include "textwin/text_fenster.h"
#include "dienste/teile.h"

namespace zebo::ansicht {

using namespace plattform;

namespace {

// The number the user typed; text that is no number counts as 0.
std::int64_t als_zahl(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Dialog 390; false when cancelled.
bool frage_zeile(std::string& eingabe) {
    const dialog_vorlage* vorlage = res::dialog(IDD_GEHE_ZU_ZEILE);
    if (!vorlage) return false;
    auto prozedur = [&eingabe](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            dlg_fokus(dlg, IDC_GEHE_ZEILE);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int knopf = lo_wort(wp);
        if (knopf == IDC_GEHE_OK) eingabe = dlg_text(dlg, IDC_GEHE_ZEILE);
        if (knopf != IDC_GEHE_OK && knopf != IDC_GEHE_ABBRUCH) return false;
        dlg_ende(dlg, knopf);
        return true;
    };
    return dialog_box(*vorlage, aktives_hwnd(), prozedur) == IDC_GEHE_OK;
}

}  // namespace

void gehe_zu_zeile() {
    const int id = aktive_id();
    if (id < 0 || teile::gehe_zu(id)) return;
    std::string eingabe;
    if (!frage_zeile(eingabe)) return;
    AktuelleWerte& a = tabelle().akt;
    // Counted from 1; a number outside the text goes to its first or last line.
    const std::int64_t nummer = std::clamp<std::int64_t>(als_zahl(eingabe), 1, std::max(0, a.letzte_zeile) + 1);
    setze_cursor(id, nummer - 1, a.crs_spalte);
}

void zeichen_code() {
    const int id = aktive_id();
    if (id < 0) return;
    const AktuelleWerte& a = tabelle().akt;
    const std::int32_t p = a.crs_spalte + 1;
    if (!cursor_zeile_da() || p > letztpos_von(id, a.crs_zeile)) {
        warnung("Kein Zeichen unter Cursor");
        return;
    }
    const unsigned wert = static_cast<unsigned char>(zeichen_an(id, a.crs_zeile, p));
    warnung("ASCII-Code des Zeichens unter Cursor\n" + std::to_string(wert));
}

}  // namespace zebo::ansicht
