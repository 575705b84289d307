// The check of an entry mask's text: its statements, the definitions table,
// the skip rules and the form. Works on the lines of the text (bytes as in the
// window), so that the window, the tests and the fuzzer check the same way.
// Every failing check shows its message (with a beep).
#pragma once

#include <string>
#include <vector>

#include "dataentry/definition.h"

namespace zebo::dateneingabe {

// An input field of the form: its line, the column of its "[" and its width.
struct feld_ort {
    int zeile = 0;
    int spalte = 0;
    int breite = 0;
};

// Loading through the menu, or the re-check when editing of the mask ends
// (its message for a missing program statement differs).
enum class pruef_anlass { laden, nachpruefen };

// Finds "keyword = value" without regard to case; false when the keyword is
// missing. `wert` is empty when nothing follows the "=". A quoted value runs
// to its closing quote, blanks included.
bool lies_anweisung(const std::vector<std::string>& zeilen, const std::string& wort, std::string& wert);

// Checks the text and fills `m` and `felder` (field k of variable k + 1). A
// field of the wrong width is corrected in `zeilen` (a line never grows beyond
// `zeilen_laenge`). True when the mask can be used.
bool pruefe_maske(std::vector<std::string>& zeilen, int zeilen_laenge, pruef_anlass anlass, eingabe_maske& m,
                  std::vector<feld_ort>& felder);

}  // namespace zebo::dateneingabe
