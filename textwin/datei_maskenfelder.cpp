// The input fields of a mask text, collected when the mask is loaded: a field
// is the text between a "[" and the next "]" of the same line; at most 200.
#include "dienste/meldungen.h"
#include "textwin/datei.h"
#include "textwin/datei_intern.h"

namespace zebo {

std::vector<eingabe_feld>& eingabefelder() {
    static std::vector<eingabe_feld> felder;
    return felder;
}

namespace datei_intern {

bool sammle_maskenfelder(int id) {
    auto& felder = eingabefelder();
    felder.clear();
    const std::int64_t letzte = letzte_zeile_von(id);
    for (std::int64_t i = 0; i <= letzte; ++i) {
        const std::string t = zeile_als_text(id, i);
        std::vector<eingabe_feld> zeile;
        felder_in_zeile(t, static_cast<std::int32_t>(i), zeile, max_eingabefelder + 1);
        if (felder.size() + zeile.size() > max_eingabefelder) {
            warnung("*** Zu viele Masken-Editierfelder");
            // The text ends after the line before the one of the 201st field.
            entferne_zeilen(id, std::max<std::int64_t>(i, 1), letzte);
            if (i == 0) felder.insert(felder.end(), zeile.begin(), zeile.begin() + max_eingabefelder);
            return false;
        }
        felder.insert(felder.end(), zeile.begin(), zeile.end());
    }
    return true;
}

}  // namespace datei_intern

}  // namespace zebo
