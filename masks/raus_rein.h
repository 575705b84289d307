// The clear/restore buttons ("d", "g"): a click saves the field's text under
// the button's number and clears the field, the next click brings it back.
// "FFd" clears and restores every field of the mask below it (up to the end
// of its region), "FEd" those of one sub-box. And the number a new "d" button
// gets between its neighbours (`suche_reinraus_knopf`).
#pragma once

#include <cstdint>
#include <string>

#include "masks/aktion_hilfen.h"

namespace zebo::masken {

inline constexpr int alle_felder_nummer = 255, sub_box_felder_nummer = 254;

// Kind 5 (one field, or all for 255/254) and kind 8 (the field and the next).
void raus_rein(const knopf_stelle& s, int art);

// The text a new line starts with from column 2 on: the line marker, the
// button marker and the code of the next free number with "d", or a plain
// clear button "00h" when no number is free between the neighbours. Empty
// after the internal-error message when a neighbour's number does not decode.
std::string suche_reinraus_knopf(int id, std::int64_t zeile, int spalte, int modus);

// Window id closed: the state of its buttons for all fields is forgotten.
void vergiss_raus_rein_zustand(int id);
void raus_rein_zuruecksetzen();

}  // namespace zebo::masken
