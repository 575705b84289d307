// The engine's command line and the names of a run's files.
#pragma once

#include <string>

namespace zebo {

// Run kinds of field 5.
constexpr int lauf_art_programm = 0;
constexpr int lauf_art_kalkulator = 1;
constexpr int lauf_art_kurzprogramm = 2;
constexpr int lauf_art_zeige_daten = 300;  // + the data number

struct lauf_felder {
    std::string basis;     // the base folder
    std::string programm;  // program path
    std::string ergebnis;  // result path
    long long rahmen = 0;  // the frame's handle
    int art = lauf_art_programm;
    bool ansi = false;     // character mode of the program file
    int nummer = 0;        // field 7: the run number the engine echoes
};

// The seven fields separated by "+", no blanks added: "0<base>+prog+erg+hwnd+art+mode+nr".
std::string befehlszeile(const lauf_felder& f);

// A "+" in one of the paths would shift the engine's fields.
bool felder_eindeutig(const lauf_felder& f);

// The engine file: QZEBOG.EXE in ZEBO_RSC, or Algorithmen.EXE for an algorithm text.
std::string engine_datei(bool algorithmus);

// The path without its extension (the dot included); a dot in a folder name does not count.
std::string ohne_endung(const std::string& pfad);
std::string ordner_von(const std::string& pfad);  // with the final "/"; empty when none
std::string name_von(const std::string& pfad);    // after the last "/"

// The proposed result name: the extension replaced by "ERG", or by "ERG_2",
// "ERG_3" ... up to "ERG_<N-1>" while an open window shows a file of that name.
std::string ergebnis_vorschlag(const std::string& programm);

}  // namespace zebo
