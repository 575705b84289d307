// Stretching a line to the right margin with blanks put into its gaps.
#pragma once

#include <string>

namespace zebo::editieren {

// `text` without its trailing blanks, widened to `rand` characters: passes
// over the line put one blank at every gap (a blank followed by a non-blank)
// until the line is full or a pass finds no gap. A pass from the left looks
// from column 0, one from the right from the end down to column 2, so that
// the blanks of alternating lines do not all gather on one side.
std::string gedehnt(std::string text, int rand, bool von_rechts);

// The side of the next stretched line; every call turns it for the next one.
bool naechste_dehn_seite();

}  // namespace zebo::editieren
