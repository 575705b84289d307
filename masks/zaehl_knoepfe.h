// The counting buttons ("e", and the two halves of "r"): the digits behind
// the marker are the lower bound L and the upper bound U. With U > 0 the
// field holds one digit that cycles through L..U; with U = 0 it holds a
// number from L to 99 and widens from 9 to 10 (and narrows back).
#pragma once

#include "masks/aktion_hilfen.h"

namespace zebo::masken {

// Counts the field behind the button up or down.
void zaehle(const knopf_stelle& s, bool rauf);

// The value after one step from the field's text (pure; -1 when L or U is no digit).
int naechster_zaehlwert(const std::string& feld, int unten, int oben, bool rauf);

}  // namespace zebo::masken
