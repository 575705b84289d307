// The input fields of a mask text, collected when the mask is loaded: each
// "[" opens a field, each "]" closes it; at most 200 fields.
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
    eingabe_feld offen;
    const std::int64_t letzte = letzte_zeile_von(id);
    for (std::int64_t i = 0; i <= letzte; ++i) {
        const std::string t = zeile_als_text(id, i);
        for (std::size_t k = 0; k < t.size(); ++k) {
            const auto spalte = static_cast<std::int32_t>(k);
            if (t[k] == '[') {
                offen = {static_cast<std::int32_t>(i), spalte + 1, -1};
            } else if (t[k] == ']' && offen.zeile >= 0) {
                if (felder.size() == max_eingabefelder) {
                    warnung("*** Zu viele Masken-Editierfelder");
                    // The text ends after the line before the one of the 201st field.
                    entferne_zeilen(id, std::max<std::int64_t>(i, 1), letzte);
                    std::erase_if(felder, [&](const eingabe_feld& f) { return f.zeile >= i && i > 0; });
                    return false;
                }
                offen.letzte_spalte = spalte - 1;
                felder.push_back(offen);
                offen = {};
            }
        }
    }
    return true;
}

}  // namespace datei_intern

}  // namespace zebo
