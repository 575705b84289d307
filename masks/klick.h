// Clicks on mask buttons under the write lock: the hit test on the button
// going down paints the pressed image (Ctrl: the kind's help text instead);
// on the button going up the click is handed to the button actions through
// the registry (`teile::knopf_aktion`, kinds as in knopf.h).
#pragma once

#include <cstdint>
#include <optional>

#include "dienste/teile.h"

namespace zebo::masken {

// The left button went down at the caret of the active window id; true when
// it hit a button.
bool knopf_runter(int id);
// The left button went up: a pressed button acts; true when one was pressed.
bool knopf_hoch(int id);
// The button pressed and not yet released, if any.
const std::optional<knopf_klick>& gedrueckter_knopf();
void vergiss_gedrueckten_knopf();

// For kind 7: the next "k" button below line `zeile` (line by line over the
// button columns), as the click of kind 12 that follows the variable selection.
std::optional<knopf_klick> naechster_tabellen_knopf(int id, std::int64_t zeile);

}  // namespace zebo::masken
