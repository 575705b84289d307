// The script language of `zebo --skript`: a line split into words, and the
// names of keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zebo::skript {

// Splits a line into words: blanks separate, "#" outside quotes starts a
// comment, double quotes hold blanks and the escapes \", \\ and \n (a quoted
// piece may stand inside a word: 101="Neuer Wert"). nullopt with `fehler`
// set when a quote is not closed or an escape is unknown.
std::optional<std::vector<std::string>> zerlege(const std::string& zeile, std::string& fehler);

// A key as the script names it: "F3", "Strg+Z", "Umschalt+Ende", "a".
struct taste {
    int code = 0;     // virtual key
    int mods = 0;     // plattform::MOD_*
    int zeichen = 0;  // the character the key produces, 0 = none
};
std::optional<taste> lies_taste(const std::string& name);

}  // namespace zebo::skript
