// Hidden result parts: an "s" button shows the part kept in the file named
// after the result's file + "." + the button's code (its lines come in two
// lines below the button), a "t" button hides it again (the lines from two
// below the button to the part's end line, a line of two characters whose
// second is the shading marker, go). Shown and hidden again, the text is as
// it was.
#pragma once

#include "masks/aktion_hilfen.h"

namespace zebo::masken {

void zeige_ergebnis_teil(const knopf_stelle& s);
void verberge_ergebnis_teil(const knopf_stelle& s);

// A result is read without the write lock: there a click on an "s" or "t"
// button acts as well. The left button went down at the caret of window id
// (true when it hit such a button) and went up (true when it acted).
bool ergebnis_knopf_runter(int id);
bool ergebnis_knopf_hoch(int id);

}  // namespace zebo::masken
