// Where the operations that reshape lines are refused: under the write lock
// of mask mode and during data entry they do nothing, and in the protected
// range of a data-entry window some of them answer with a message.
#pragma once

#include <cstdint>

namespace zebo::editieren {

// Mask mode (the write lock) or data entry is on: the text must not change.
bool zeilen_gesperrt();

// Line `zeile` of window id is protected (the data-entry part says so):
// "In diesem Bereich ist diese Funktion nicht möglich." and true.
bool geschuetzt_melden(int id, std::int64_t zeile);

}  // namespace zebo::editieren
