// The checks every mark operation runs first: does the mark exist, and may
// the operation reach into another window.
#pragma once

#include <string>

namespace zebo::editieren {

// The names in the messages.
inline constexpr const char* name_block = "Block";
inline constexpr const char* name_stueck = "Zeilenstueck";
inline constexpr const char* name_rechteck = "Textrechteck";
inline constexpr const char* name_stueck_oder_rechteck = "Zeilenstueck bzw. Textrechteck";

// "Kein <name> vorhanden" when `gueltig` is false; true when the mark exists.
bool markierung_pruefen(bool gueltig, const std::string& name);

// A mark in window `fenster` while window `aktiv` is active: the question
// whether to go on (true for Yes, or when it is the same window); with
// `verschieben` the move note is added.
bool anderes_fenster_fragen(int fenster, int aktiv, const std::string& name, bool verschieben = false);
// The same as a plain warning for the show commands: false after it.
bool anderes_fenster_warnen(int fenster, int aktiv, const std::string& name);

// Lines von..bis of window `fenster` lie outside every protected range (the
// data-entry window's); otherwise "In diesem Bereich ist diese Funktion nicht
// möglich." and false.
bool ausserhalb_geschuetzt(int fenster, long von, long bis);

// Marking is off under the write lock of mask mode and in data entry.
bool markieren_gesperrt();

}  // namespace zebo::editieren
