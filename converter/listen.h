// The compact lists that the program tail writes from the variable table:
// variable lists ("1:3,7"), width lists ("3*8,2") and the count of digits
// that their line breaks depend on.
#pragma once

#include <functional>
#include <string>

#include "converter/variablen_tabelle.h"

namespace zebo::konverter {

using auswahl = std::function<bool(const variable&)>;

// The variables 1..n that pass `passt`: runs of consecutive ones as "a:b",
// single ones as "a", separated by ",". Once the text is longer than 60 (then
// 120, 180, ...) characters, the next item starts after "\n" and 4 blanks.
std::string variablen_liste(const variablen_tabelle& tabelle, int n, const auswahl& passt);

// Runs of consecutive variables with the same value as "k*w", single ones as
// "w", separated by ",". With `umbrechen` the list breaks like the "Feld"
// lists: a column counter starts at 10, and before an item that would start
// beyond column 70 comes "\n" and 11 blanks.
std::string lauf_liste(const variablen_tabelle& tabelle, int n,
                       const std::function<int(const variable&)>& wert, bool umbrechen);

bool irgendeine(const variablen_tabelle& tabelle, int n, const auswahl& passt);

}  // namespace zebo::konverter
