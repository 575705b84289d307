// The hand-over from the button actions to the selection dialogs: the
// variable selection ("f" buttons, kind 7), the table variables of the "k"
// button that follows it (kind 12), and the recoding dialog ("o" buttons, kind
// 16). Each takes the click as the masks hand it over (kind, window, line,
// marker column), writes its result into the button's field itself and
// answers whether it did.
#pragma once

#include "masks/umkodieren.h"
#include "masks/variablen_auswahl.h"
