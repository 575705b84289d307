// The six message boxes of the workbench, all titled "ZEBO", and the choice
// boxes 709/710. While a box is open, modale_meldung_offen is set, so that
// window procedures can tell that a modal message is pending.
#pragma once

#include <string>

#include "plattform/plattform.h"

namespace zebo {

extern bool modale_meldung_offen;

void warnung(const std::string& text);                                   // OK, application modal
void task_warnung(const std::string& text);                              // OK, task modal
void besitzer_warnung(plattform::hwnd besitzer, const std::string& text); // OK, system modal
int frage(const std::string& text);                 // ID_JA / ID_NEIN
int task_frage(const std::string& text);            // ID_JA / ID_NEIN
int task_frage_mit_abbruch(const std::string& text);  // ID_JA / ID_NEIN / ID_ABBRECHEN

// Dialog 710: three buttons; the third is hidden when its label is empty.
// Returns 1..3, or 0 without showing anything when the text (over 504
// characters) or a label (over 18) is too long.
int auswahl_box(const std::string& text, const std::string& k1, const std::string& k2,
                const std::string& k3);
// Dialog 709 "Auswahl": four buttons; returns 1..4 or 0 as above.
int auswahl_box4(const std::string& text, const std::string& k1, const std::string& k2,
                 const std::string& k3, const std::string& k4);

}  // namespace zebo
