// New input lines: an "i" button puts a line with a clear/restore button and
// an empty field above itself; a "j" button does the same in a short program
// with the next margin number ("Randziffer", the two-character code in
// columns 0 and 1 that orders the input lines).
#pragma once

#include <optional>

#include "masks/aktion_hilfen.h"

namespace zebo::masken {

void neue_eingabezeile(const knopf_stelle& s);
void neue_nummerierte_zeile(const knopf_stelle& s);

// The margin number of a line: columns 0 and 1 each a digit, an upper-case
// letter or one of a..f; nothing for a line without one.
std::optional<int> randziffer(std::string_view zeile);

}  // namespace zebo::masken
