// The variable selection of a mask button: "Variable für Analyse auswählen"
// and the two "Variable für Tabelle auswählen" (the "f" button), and the table
// variables collected from the numbered lines (the "k" button).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dienste/teile.h"

namespace zebo::masken {

// The "f" button of `k` was clicked: runs the dialog its number chooses and
// writes the result into its field. True when "Fertig" wrote the field.
bool waehle_variablen(const knopf_klick& k);
// The "k" button of `k` was clicked: writes the variables of the fields of the
// numbered lines from its number's line down to the line above it, ascending
// and separated by ",", into its field. True when the field was written.
bool ermittle_tabellenvariablen(const knopf_klick& k);

// The margin number of a line (columns 0 and 1); nothing when it has none.
std::optional<int> randziffer(int id, std::int64_t zeile);

}  // namespace zebo::masken
