// The hand-over from the button actions to the selection dialogs: the
// variable selection ("f" buttons), the table variables of the "k" button
// that follows it, and the recoding dialog ("o" buttons). Each takes the click
// as the masks hand it over (kind, window, line, marker column) and writes its
// result into the button's field itself.
#pragma once

#include "dienste/teile.h"

namespace zebo::masken {

// Kind 7: the variable selection dialog for the field behind the button.
void waehle_variablen(const knopf_klick& k);
// Kind 12: the numbers of the table variables into the field behind the button.
void ermittle_tabellenvariablen(const knopf_klick& k);
// Kind 16: the recoding dialog; its result goes into the field behind the button.
void kodiere_um(const knopf_klick& k);

}  // namespace zebo::masken
