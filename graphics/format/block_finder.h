// Finding a graph block: the button line near the caret, the label line of
// its graph number and id below it, or the start line; a graph file that the
// button line names. Characters are counted from 0; a column beyond a line's
// text reads as a blank.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/format/zeilen_quelle.h"

namespace zebo::grafik {

// The integer value of characters von..bis of a line (leading blanks, an
// optional sign, the digits that follow; 0 without digits).
int zahl_in_spalten(std::string_view zeile, int von, int bis);

// The button line for caret line c: lines c - 12 to c + 9 (clipped), of at
// least 44 characters, "Grafik" at 35..40; the last one wins. A line whose
// first character is the shading marker ends the scan without a button line.
std::optional<std::int64_t> suche_knopf_zeile(const zeilen_quelle& q, std::int64_t c, unsigned char schattier);

struct knopf_angaben {
    int nummer = 0;   // characters 41..43
    int kennung = 0;  // characters 50..58
    std::optional<std::string> datei;  // the quoted name from character 60 on, as it stands
};
knopf_angaben knopf_angaben_von(std::string_view knopf_zeile);

// The label line of graph `nummer` with id `kennung` from line `ab` on.
std::optional<std::int64_t> suche_etikett_zeile(const zeilen_quelle& q, std::int64_t ab, int nummer, int kennung,
                                                unsigned char schattier);
// The first line from `ab` on that begins with the marker and "1-" / "2-".
std::optional<std::int64_t> suche_start_zeile(const zeilen_quelle& q, std::int64_t ab, unsigned char schattier);
std::optional<std::int64_t> suche_end_zeile(const zeilen_quelle& q, std::int64_t ab, unsigned char schattier);
bool ist_etikett_zeile(std::string_view z, int nummer, int kennung, unsigned char schattier);

// A graph file named in a button line, kept from its first line up to its end
// line (at most 900 lines); the label line is looked for in its first 9999.
inline constexpr std::size_t max_dateiname = 255;
inline constexpr std::size_t max_pfad = 4095;
inline constexpr std::int64_t max_datei_zeilen = 900;
inline constexpr std::int64_t max_etikett_suche = 9999;
enum class datei_stand { gelesen, nicht_geoeffnet, ohne_etikett };
struct grafik_datei {
    datei_stand stand = datei_stand::nicht_geoeffnet;
    zeilen_tabelle zeilen;
    std::int64_t etikett_zeile = -1;
};
grafik_datei lies_grafik_datei(const std::string& pfad, int nummer, int kennung);

}  // namespace zebo::grafik
