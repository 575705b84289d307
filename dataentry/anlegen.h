// Creating and loading an entry mask through the menu.
#pragma once

#include <string>

#include "dataentry/definition.h"

namespace zebo::dateneingabe {

// "Methode II: Dateneingabemaske anlegen": the dialog sequence; the new mask
// is written only when it is complete and is then loaded.
void lege_maske_an();
// "Methode II: Dateneingabemaske laden - Daten eingeben".
void lade_maske();
// Loads and checks the mask file `pfad` in a new window; true when it is the
// loaded entry mask and data entry is on.
bool lade_maske_aus(const std::string& pfad);

// Writes the three files of a complete new mask: program, mask, empty data
// file; false after the message (what was there before stays).
bool schreibe_neue_maske(const std::string& masken_pfad, const eingabe_maske& m, int felder_pro_zeile);

}  // namespace zebo::dateneingabe
