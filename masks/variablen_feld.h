// The variables of an input field: reading what a field names (numbers,
// ranges with ":", lists with ",", names, "V" optional) and writing a
// selection back (numbers, the compact "V3:6,9,10", names).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masks/variablen_namen.h"

namespace zebo::masken {

// Longest text the selection writes into a field.
inline constexpr std::size_t max_feld_eintrag = 192;

// The state of every variable in a dialog: 0 available, 1 chosen for the
// list being filled, -1 taken by another list (or not offered).
enum variablen_status : signed char { frei = 0, gewaehlt = 1, vergeben = -1 };

struct feld_lesung {
    std::vector<int> nummern;  // in the order the field names them
    std::string fehler;        // the message when the field is unusable (empty: fine)
};
// Reads the field text against the list and the states: every variable named
// must exist and be available; with `markieren` they become chosen.
feld_lesung lies_feld_variablen(std::string_view text, const variablen_liste& liste,
                                std::vector<signed char>& status, bool markieren = true);

// "3,4,5" (numbers separated by `trenner`).
std::string nummern_liste(const std::vector<int>& nummern, char trenner = ',');
// "V3:6,9,10": runs of three or more consecutive numbers (either direction)
// as "a:b"; empty for an empty selection.
std::string kompakte_liste(const std::vector<int>& nummern);

// The text for the field: names where every name is usable, else the compact
// numbers; the message that explains a change of form goes to `hinweis`.
// Empty `fehler`-free result too long for `grenze`: `fehler` says so.
struct feld_text {
    std::string text;
    std::string hinweis;  // shown, the text is written anyway
    std::string fehler;   // shown, nothing is written
};
feld_text text_fuer_feld(const std::vector<int>& nummern, const variablen_liste& liste, char trenner = ',',
                         std::size_t grenze = max_feld_eintrag);

}  // namespace zebo::masken
