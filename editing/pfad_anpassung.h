// The path adjustment (command 169): after the base folder moved, the paths
// that the delivered masks, include files, example programs and algorithm
// inputs name are replaced by the base folder, one file group after the
// other, through the replace over files.
#pragma once

#include <string>
#include <vector>

#include "editing/such_zustand.h"

namespace zebo::editieren {

void pfade_anpassen();

// The replace settings that the lines of the search list "Suche.rsc" give
// ("Name . . . : Wert"; lines without a known name are text for the reader).
void lies_such_vorgaben(const std::vector<std::string>& zeilen, SuchZustand& z);

}  // namespace zebo::editieren
