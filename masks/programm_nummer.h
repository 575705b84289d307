// The program number of a mask: its statement "p=" followed by digits and ";"
// (the "p=" after a blank or the region end marker, blanks between the
// digits ignored) names the procedure.
#pragma once

#include <cstdint>

namespace zebo::masken {

// The first program number from line `ab` on. With `endgueltig` (a run asks)
// a 1 or 6 before the last 7 lines does not count: the next "p=" decides.
// -1 after "Zebointerner Fehler\n\nkeine Programm-Nummer gefunden" (none) or
// "keine Programm-Nummer gefunden" (the digits read 0).
int programm_nummer(int id, std::int64_t ab, bool endgueltig);

}  // namespace zebo::masken
