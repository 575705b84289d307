/*
 * Builds the conversion's umgebung from window-bound pieces. Message boxes and the name-correction
 * dialog are both owned by the main window. Callbacks cover the code page of names, the program
 * path write-back into the block, the wait cursor and the status bar progress.
 */
#include "converter/fenster/fenster_umgebung.h"

#include "converter/fenster/block_zugriff.h"
#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::zebosps {

using namespace plattform;

struct fenster_umgebung::boxen : konverter::meldungen {
    explicit boxen(hwnd h) : besitzer(h) {}
    int zeige(const std::string& titel, const std::string& text, int art) override {
        // Errors get the exclamation icon; every other kind shows a plain OK box.
        return meldungs_box(besitzer, text, titel, art == konverter::art_fehler ? MB_OK | MB_AUSRUFE : MB_OK);
    }
    hwnd besitzer;
};

struct fenster_umgebung::korrektur : konverter::namens_rueckfrage {
    explicit korrektur(hwnd h) : besitzer(h) {}
    std::string korrigiere(const std::string& vorschlag) override { return korrigiere_namen(besitzer, vorschlag); }
    hwnd besitzer;
};

// boxen_ and korrektur_ are declared before u_, so they exist when u_ takes a reference and a
// pointer to them. The write-back lambda records in zurueckgeschrieben_ whether the block accepted
// the path.
fenster_umgebung::fenster_umgebung(hwnd besitzer)
    : boxen_(std::make_unique<boxen>(besitzer)),
      korrektur_(std::make_unique<korrektur>(besitzer)),
      u_{*boxen_, korrektur_.get(), [](std::string& text) { ansi_nach_oem(text); },
         [this](const std::string& pfad) { zurueckgeschrieben_ = schreibe_spss_block(pfad); },
         [](bool an) { warte_cursor(an); },
         [besitzer](int prozent) { statusleiste_fortschritt(besitzer, prozent); }} {}

fenster_umgebung::~fenster_umgebung() = default;

std::string korrigiere_namen(hwnd besitzer, const std::string& vorschlag) {
    // The names are still in code page 1252 here (they go to 850 after the correction).
    std::string antwort = vorschlag;
    dialog_box(*vorlage(IDD_NAMENSKORREKTUR), besitzer, [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            dlg_setze_text(dlg, IDC_KORREKTUR_NAME, ansi_nach_utf8(vorschlag));
            dlg_fokus(dlg, IDC_KORREKTUR_NAME);
            return true;
        }
        if (msg == N_BEFEHL && lo_wort(wp) == IDC_OK) {
            // The edited text goes back to code page 1252. If the dialog ends without Ok, the
            // proposal is returned unchanged.
            antwort = utf8_nach_ansi(dlg_text(dlg, IDC_KORREKTUR_NAME));
            dlg_ende(dlg, IDC_OK);
            return true;
        }
        return false;
    });
    return antwort;
}

}  // namespace zebo::zebosps
