// Reading help files: plain OEM text whose sections begin with a line "#n".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zebo {

// At most this many lines of a help file are looked at.
inline constexpr int max_hilfe_zeilen = 9999;
// The second section number that means "up to the end of the file".
inline constexpr int hilfe_dateiende = 99;

// The lines of a text file without their line ends (LF or CR LF), bytes as
// they are; nullopt when the file cannot be read.
std::optional<std::vector<std::string>> lies_textzeilen(const std::string& pfad);

// Writes lines with CR LF and without trailing blanks; false on failure.
bool schreibe_textzeilen(const std::string& pfad, const std::vector<std::string>& zeilen);

// 1 when the line is the header of section n: "#" and exactly the number n,
// followed by anything that is not a digit ("#1" is no header of section 10).
bool ist_abschnitt_kopf(const std::string& zeile, int n);

// The piece from the header of `erster` up to the line before the header of
// `zweiter`, as [anfang, ende). The second header is looked for only after
// the first; `hilfe_dateiende` that is not found means the end of the text.
struct hilfe_stueck {
    int anfang = 0, ende = 0;
};
std::optional<hilfe_stueck> finde_hilfe_stueck(const std::vector<std::string>& zeilen, int erster,
                                               int zweiter);

// "Laden Sie die Datei ..." for a section that was not found.
std::string abschnitt_fehlt_text(const std::string& pfad, int erster, int zweiter);

}  // namespace zebo
