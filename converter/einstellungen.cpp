/*
 * Checks paths against the length of the record's path fields and reads the number fields of the
 * dialogs.
 */
#include "converter/einstellungen.h"

#include "converter/zahlen.h"

namespace zebo::konverter {

bool pfad_passt(std::string_view pfad) { return pfad.size() <= max_pfadlaenge; }

bool setze_pfad(std::string& feld, const std::string& wert) {
    if (!pfad_passt(wert)) return false;
    feld = wert;
    return true;
}

std::optional<int> lies_zahlenfeld(std::string_view feld) {
    const int wert = als_ganzzahl(feld.substr(0, 4));
    // Zero and negative values both yield nullopt.
    if (wert < 1) return std::nullopt;
    return wert;
}

}  // namespace zebo::konverter
