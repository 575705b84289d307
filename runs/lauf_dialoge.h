// The two name dialogs of a run: 610 "Name für Programm" and 585 "Name für Ergebnis".
#pragma once

#include <string>

namespace zebo {

inline constexpr const char* geschuetzter_ordner_text =
    "Nicht in Verzeichnis ZEBO_MSK\noder ZEBO_BSP speichern\n\nDie dort vorhandenen Programm-\n"
    "Masken oder -Beispiele koennten\nueberschrieben werden";

// "ZEBO_MSK" or "ZEBO_BSP" in the path, in exact letter case.
bool in_geschuetztem_ordner(const std::string& pfad);

// Dialog 610 with `text` above the field preset with `pfad`; asks again while
// the path lies in a protected folder. False for "Abbruch".
bool frage_programm_name(std::string& pfad, const std::string& text);
// Dialog 585 preset with `pfad`. False for "Abbruch".
bool frage_ergebnis_name(std::string& pfad);

}  // namespace zebo
