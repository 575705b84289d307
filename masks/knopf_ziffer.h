// Button numbers ("Knopfziffer"): two characters behind the button marker.
// 0..255 are two hexadecimal digits, 256..975 the value + 320 in base 36
// ("G0".."ZZ"), "-" and a hexadecimal digit a negative value.
#pragma once

#include <optional>
#include <string>

namespace zebo::masken {

inline constexpr int hoechste_knopfziffer = 975;

// The two characters of n (0..975); empty for a number that is never written.
std::string kodiere_knopfziffer(int n);
// The number the two characters stand for; nothing when they do not decode.
std::optional<int> dekodiere_knopfziffer(char a, char b);
// Both characters are digits, letters or "-".
bool knopfziffer_zeichen(char a, char b);

}  // namespace zebo::masken
