// Dialog and control ids of the runs and result windows.
#pragma once

namespace zebo {

// Dialog 610 "Name für Programm".
constexpr int IDD_PROGRAMM_NAME = 610;
constexpr int IDC_PROGRAMM_TEXT = 614;      // "Das Programm wird mit" and its variants
constexpr int IDC_PROGRAMM_PFAD = 611;
constexpr int IDC_PROGRAMM_OK = 612;
constexpr int IDC_PROGRAMM_ABBRUCH = 613;
constexpr int IDC_PROGRAMM_HILFE = 615;
constexpr int IDC_PROGRAMM_AUSWAEHLEN = 608;

// Dialog 585 "Name für Ergebnis".
constexpr int IDD_ERGEBNIS_NAME = 585;
constexpr int IDC_ERGEBNIS_PFAD = 586;
constexpr int IDC_ERGEBNIS_OK = 587;
constexpr int IDC_ERGEBNIS_ABBRUCH = 590;
constexpr int IDC_ERGEBNIS_HILFE = 584;

// Dialog 1450 "Speicher für Daten".
constexpr int IDD_DATEN_SPEICHER = 1450;
constexpr int IDC_DATEN_SPEICHER_MB = 1451;
constexpr int IDC_DATEN_SPEICHER_OK = 1452;
constexpr int IDC_DATEN_SPEICHER_HILFE = 1453;

}  // namespace zebo
