// The bitmaps of the mask buttons, drawn in code at the size of the cells
// they cover (four character cells, or two for a half of an "r" button).
// The pressed image of a bitmap is the next id.
#pragma once

#include "plattform/geraet.h"

namespace zebo::masken {

// The picture of bitmap `id` (17, 845, 862, 868, 870, 874, 876, 1360, 1362,
// 1370, 1415, or the next id for the pressed image) at the given size.
const plattform::bild& knopf_bild(int id, int breite, int hoehe);

}  // namespace zebo::masken
