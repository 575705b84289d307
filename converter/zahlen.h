// Reading integers from listing and dialog text the way the classic atoi
// does: leading blanks, an optional sign, digits up to the first non-digit;
// no digits give 0. Values beyond the int range saturate instead of wrapping.
#pragma once

#include <string_view>

namespace zebo::konverter {

int als_ganzzahl(std::string_view text);

// Number of decimal digits of a non-negative value (at least 1).
int ziffern(int wert);

}  // namespace zebo::konverter
