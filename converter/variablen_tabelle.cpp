/*
 * A negative count counts as 0; 5 variables give 7 rows, 0 to 6.
 */
#include "converter/variablen_tabelle.h"

#include <algorithm>

namespace zebo::konverter {

variablen_tabelle::variablen_tabelle(int variablenzahl)
    : variablenzahl_(std::max(variablenzahl, 0)),
      zeilen_(static_cast<std::size_t>(variablenzahl_) + 2) {}

}  // namespace zebo::konverter
