// "Datei einsetzen": the field of a "c" button holds a quoted file name. A
// click on an empty field puts a name in through the file dialog "Dateiname
// in Eingabefeld einsetzen"; on a filled field the user chooses to view or
// load the file or to put in another name. A double click on a quoted name
// in a mask does the same for that name. A "c" button whose second number
// character is "1" holds a statement that includes a file of recodings.
#pragma once

#include "masks/aktion_hilfen.h"

namespace zebo::masken {

// Mode 1: the button was clicked.
void datei_knopf(const knopf_stelle& s);
// Mode 2: a double click at the caret of window id; true when it stood on a quoted name.
bool datei_doppelklick(int id);

}  // namespace zebo::masken
