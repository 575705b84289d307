// Dialog and control ids of the button actions of program masks.
#pragma once

namespace zebo {

// Dialog 1470 "Eingabe bei inkludierter Box": the notice after an option box opened.
constexpr int IDD_INKLUDIERTE_BOX = 1470;
constexpr int IDC_INKLUDIERTE_BOX_SITZUNG = 1471;  // not again until the next start
constexpr int IDC_INKLUDIERTE_BOX_NIE = 1472;      // never again (stored in the settings)
constexpr int IDC_INKLUDIERTE_BOX_OK = 1473;

}  // namespace zebo

namespace zebo {

// The selection list of an "Auswahl-Knopf" (built for each list: its size follows the list).
constexpr int IDD_AUSWAHL_LISTE = 1475;
constexpr int IDC_AUSWAHL_LISTE = 730;
constexpr int IDC_AUSWAHL_LISTE_FERTIG = 1476;

}  // namespace zebo
