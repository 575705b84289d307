// Starting the engine: the checks before a start, the pending run, the
// shared word and the process with its seven-field command line.
#pragma once

#include <string>

namespace zebo {

inline constexpr const char* nicht_gerechnet_text = "Programm wird nicht gerechnet";
inline constexpr const char* namen_gleich_text =
    "Name von Zebo-Prog und Ergebnisdatei\nsind gleich\n\nDas ist unzulaessig - Abbruch";

// A run may use these files: no "+" in a path (the engine splits its fields
// at "+") and no file of a run whose engine still works. Otherwise
// "Programm wird nicht gerechnet" and false.
bool darf_laufen(const std::string& programm, const std::string& ergebnis);

// Steps 7 and 8: refuses equal names, records the pending run, writes 0 to
// "ZEBOmem" and starts the engine (field 5 = art). Items 21 and 30 and
// "Letzt-Prog" are enabled whether the start succeeded or not. True when
// the engine was started.
bool starte_lauf(const std::string& programm, const std::string& ergebnis, int art, bool algorithmus,
                 bool zeige_daten = false);

}  // namespace zebo
