/*
 * Wraps the platform's open dialog with the converter's fixed filters, and shortens paths for
 * display.
 */
#include "converter/fenster/datei_wahl.h"

namespace zebo::zebosps {

std::string waehle_datei(plattform::hwnd besitzer, const std::string& titel) {
    plattform::datei_dialog_wahl wahl;
    wahl.titel = titel;
    wahl.filter = {{"Beliebig  (*.*)", "*.*"},
                   {"Zebo.Prog (*.zeb)", "*.zeb"},
                   {"Daten     (*.dat)", "*.dat"},
                   {"Textdatei (*.txt)", "*.txt"}};
    wahl.filter_index = 1;
    wahl.muss_existieren = true;
    if (!plattform::datei_dialog(besitzer, wahl)) return {};
    return wahl.name;
}

std::string name_anzeige(const std::string& pfad) {
    // Counted in characters, not bytes: a cut never splits a UTF-8 sequence.
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < pfad.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are not counted. The cut falls
        // on the lead byte of the 41st character, so a 45-character ASCII path keeps its first 40.
        const bool folgebyte = (static_cast<unsigned char>(pfad[i]) & 0xC0) == 0x80;
        if (!folgebyte && ++zeichen > 40) return pfad.substr(0, i);
    }
    return pfad;
}

}  // namespace zebo::zebosps
