// The button actions of program masks (`prm_knopf_aktion`): the masks hand a
// released button over through the registry, and the action of its kind
// changes the field behind it, grows the mask, opens or closes an option box,
// shows or hides a result part, or starts a selection.
#pragma once

#include "dienste/teile.h"

namespace zebo::masken {

// Repaints the button in its normal state, runs the action of the kind and
// repaints the line. Kind 0 only repaints.
void prm_knopf_aktion(const knopf_klick& k);

// The button actions' record in the registry (the action service, the
// selection lists' clicks, the window events of their per-window state).
void knopf_aktionen_anmelden();

}  // namespace zebo::masken
