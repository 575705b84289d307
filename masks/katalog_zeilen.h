// The catalog files of ZEBO_RSC and what their lines mean: list sections,
// the section range of a procedure, the program lines of a procedure, the
// coefficients with their programs, the list of all programs, and the help
// file a help number names. Pure functions over lines, and the file reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zebo::masken {

// The lines of the list sections von..bis of a catalog file in ZEBO_RSC (OEM
// bytes as they are); nothing after "Finde nicht Datei" when it is missing.
std::optional<std::vector<std::string>> lies_katalog(const std::string& datei, int von, int bis);
// The same over lines already read.
std::vector<std::string> katalog_abschnitte(const std::vector<std::string>& zeilen, int von, int bis);

// A help number: n > 0 page n of "PROGHILF.HLP", n < 0 page -n of a
// coefficient help file. Empty file name for 0.
struct hilfe_seite {
    std::string datei;
    int seite = 0;
};
hilfe_seite hilfe_seite_von(int nummer);

// A procedure line: the sections of its programs at columns 50 and 53, each
// ended by ";"; nothing for a line that has them not (a heading, a short line).
struct abschnitte {
    int von = 0, bis = 0;
};
std::optional<abschnitte> verfahrens_abschnitte(std::string_view zeile);

// A program line of "Vfh_kurz.RSC": a mask ("Prog", loaded as name.Msk) or an
// algorithm text ("Algo", name.txt), both from ZEBO_MSK.
struct katalog_programm {
    std::string pfad;   // relative to the base folder
    int hilfe = 0;      // help number (see hilfe_seite_von); 0 none
};
std::optional<katalog_programm> programm_zeile(std::string_view zeile);

// A coefficient line: its programs (name with its help number), or the
// message why it offers none.
struct koeffizient {
    std::vector<std::pair<std::string, int>> programme;
    std::string meldung;  // a heading, a cross reference, a fault of the file
};
koeffizient koeffizient_zeile(std::string_view zeile);
// The file a program of the coefficient list names ("Prog..." an example,
// anything else a mask); a trailing " *" is left out.
std::string koeffizient_programm_pfad(std::string name);

// A line of "ALLEPRGS.RSC": the program it names, or nothing.
std::optional<katalog_programm> alle_programme_zeile(std::string_view zeile);

// A line of the selection lists: the name at its start when it begins with an
// upper-case letter, loaded from `ordner` with `endung` unless it has one.
std::optional<std::string> auswahl_zeile(std::string_view zeile, const std::string& ordner, const std::string& endung);

}  // namespace zebo::masken
