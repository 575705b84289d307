// Included option boxes: a "p" button opens its box (the lines of the file
// "inklud" + code + ".ink" of ZEBO_MSK come into the mask below the line
// under the button), a "q" button closes it again and keeps what was typed
// into its fields for the next opening. A sub-box is announced two lines above
// its button by "$" and 245 (closed) or "$&" (open).
//
// Layout of a box in the text: the button line (marker at column 3, number,
// "p"/"q", label); the line under it (column 2: the region end while the box
// is closed, a mask line while it is open); then, while open, the box's lines
// up to its end line with "#", the shading marker and "#" at columns 3 to 5
// ("#&#" for a sub-box).
#pragma once

#include "masks/aktion_hilfen.h"

namespace zebo::masken {

void oeffne_box(const knopf_stelle& s);
void schliesse_box(const knopf_stelle& s);

// The notice "Eingabe bei inkludierter Box" is shown at the next opening
// (not suppressed for this run, and not for good in the settings).
bool box_hinweis_faellig();

// Window id closed: which boxes it kept is forgotten.
void vergiss_boxen(int id);
void boxen_zuruecksetzen();

}  // namespace zebo::masken
