// The selection list of an "Auswahl-Knopf": kind 1 offers list n of
// "param.rsc" (n the two digits behind the marker, the kind character its
// height in lines), kind 13 list n of "param3.rsc". Every change of the
// selection writes the chosen entry at once into the button's field; the
// list closes with "Fertig", a double click or Escape.
#pragma once

#include "masks/aktion_hilfen.h"

namespace zebo::masken {

void zeige_auswahl_liste(const knopf_stelle& s, int art);

// The width of list n in characters.
int listen_breite(const std::string& datei, int n);

}  // namespace zebo::masken
