// The data number of a short program for "Zeige Daten": characters 11 and 12
// of its first line, a button-number code of 0..255.
#pragma once

namespace zebo::masken {

// -1 when the line is shorter, the code does not decode or lies outside 0..255.
int daten_nummer_von(int id);

}  // namespace zebo::masken
