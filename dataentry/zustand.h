// What the workbench knows of the one loaded entry mask: its definitions,
// the fields of its form, the modes and, in edit mode, the records.
#pragma once

#include <vector>

#include "dataentry/datendatei.h"
#include "dataentry/definition.h"
#include "dataentry/masken_pruefung.h"

namespace zebo::dateneingabe {

constexpr double kein_wert_im_puffer = -1e17;

struct EingabeZustand {
    bool geladen = false;        // a mask is loaded in the data-entry window
    int fenster = -99;           // its window id
    eingabe_maske maske;
    std::vector<feld_ort> felder;  // field k belongs to variable k + 1
    bool eingabe_an = false;     // data-entry mode
    bool bearbeiten = false;     // edit mode
    std::vector<datensatz> saetze;
    int aktueller_satz = 0;      // 1.., 0 = none read
    std::vector<double> werte;   // the value buffer, index = variable
    int felder_pro_zeile = standard_felder_pro_zeile;  // kept for the next creation
};

EingabeZustand& zustand();
// The mask is gone (window closed, load failed); the fields per line stay.
void vergiss_maske();
// Every value of the buffer back to "nothing entered".
void leere_wertepuffer();

}  // namespace zebo::dateneingabe
