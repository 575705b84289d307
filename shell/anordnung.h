// Arrangement of the text windows over the frame's text area, and the
// arrangement stack (one level per window opened after the last arrangement).
#pragma once

#include <vector>

#include "plattform/plattform.h"

namespace zebo {

// The measures an arrangement depends on.
struct anordnungs_masse {
    plattform::rechteck bereich;  // the frame's text area, frame client coordinates
    int rahmen_hoehe = 0;         // frame-border height of a window
    int titel_hoehe = 0;          // caption height
    int vscroll_breite = 0;
    int hscroll_hoehe = 0;
};
anordnungs_masse aktuelle_anordnungs_masse();

// Positions of k windows, in visiting order, for arrangement `art`: 172
// cascade, 171 staircase, 173 side by side (also 175), 174 one under the
// other, 177 stacked without reserve, 216 the whole text area. With `reserve`
// (some windows are minimised) the usable height shrinks by two frame-border
// heights and one caption height, so that the minimised windows stay visible.
std::vector<plattform::rechteck> berechne_anordnung(int art, int k, bool reserve,
                                                    const anordnungs_masse& m);

// Arranges the open text windows for command `befehl` (171..177, 216, the
// tool-bar buttons 244..247); `quelle` is the command's source.
void ordne_fenster_an(int befehl, int quelle);
bool ist_anordnungs_befehl(int befehl);


}  // namespace zebo
