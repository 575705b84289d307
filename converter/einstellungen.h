// The settings record of the converter, filled by the settings dialogs and
// read by the conversions.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zebo::konverter {

// The file-name fields of the record hold 255 characters and the NUL; a
// longer path is refused, never cut.
inline constexpr std::size_t max_pfadlaenge = 255;

struct konverter_einstellungen {
    int variablenzahl = 500;
    int namenslaenge = 16;
    int namensquelle = 2;  // SPSS: 1 labels, 2 names. Excel: 1 names in line 1, 2 none
    int spss_version = 1;  // 1 "SPSS Vers.11.5 + frueher", 2 "SPSS Vers.12.0 + spaeter"
    int anpassung = 1;     // 1 cut, 2 ask, 3 accept
    int datenausgabe = 1;  // 0 nein, 1 direkt + frei, 2 frei, 3 fix
    int hilfe_abschnitt = 0;
    std::string programmdatei;
    std::string eingabedatei;
    std::string datendatei;
};

bool pfad_passt(std::string_view pfad);

// Stores `wert` into a path field when it fits; false leaves the field unchanged.
bool setze_pfad(std::string& feld, const std::string& wert);

// A number field of a settings dialog: at most its first 4 characters count,
// read like atoi. Values below 1 are refused (nullopt), so that the dialog
// stays open: a table of no rows or a cut to no length makes no sense.
std::optional<int> lies_zahlenfeld(std::string_view feld);

}  // namespace zebo::konverter
