// The size dialog "GROESSEDIALOG": the number of windows N and the line
// length L at a start without settings.
#pragma once

#include <optional>
#include <string>

namespace zebo {

// Reads a whole decimal number with blanks around it (" 8 "); nullopt for
// anything else (empty, letters, out of the int range).
std::optional<int> lies_ganzzahl(const std::string& text);

// Shows the dialog until it is left with valid values (which go into the
// settings) or closed without "OK" (the settings keep the defaults). Values
// outside the bounds show the dialog again with the defaults.
void frage_groesse();

}  // namespace zebo
