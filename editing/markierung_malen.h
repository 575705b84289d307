// Marks drawn over a painted line: the block over whole lines, the rectangle
// and the line piece over their columns, each in a mark colour of the scheme
// with the text in the scheme's text colour.
#pragma once

#include <cstdint>

#include "plattform/geraet.h"

namespace zebo::editieren {

void male_markierungen(int id, std::int64_t zeile, plattform::Geraet& g, int y);

// Columns von..bis of a painted line in colour f (what of them is visible).
void male_spalten(int id, std::int64_t zeile, plattform::Geraet& g, int y, std::int32_t von, std::int32_t bis,
                  plattform::farbe f);

}  // namespace zebo::editieren
