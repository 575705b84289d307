// Dialog and control ids of the data-entry masks.
#pragma once

namespace zebo {

// Dialog 2610 "Zahl der Variablen".
constexpr int IDD_EMK_ZAHLEN = 2610;
constexpr int IDC_EMK_VARIABLEN = 2611;
constexpr int IDC_EMK_SAETZE = 2612;
constexpr int IDC_EMK_ZAHLEN_OK = 2613;
constexpr int IDC_EMK_ZAHLEN_ABBRUCH = 2614;

// Dialog 2620 "Definition der Variablen".
constexpr int IDD_EMK_DEFINITION = 2620;
constexpr int IDC_EMK_VON = 2621;
constexpr int IDC_EMK_BIS = 2622;
constexpr int IDC_EMK_UG = 2623;
constexpr int IDC_EMK_OG = 2624;
constexpr int IDC_EMK_KW = 2625;
constexpr int IDC_EMK_BREITE = 2626;
constexpr int IDC_EMK_TYP0 = 2627;
constexpr int IDC_EMK_TYP1 = 2628;
constexpr int IDC_EMK_TYP2 = 2629;
constexpr int IDC_EMK_DEF_OK = 2630;
constexpr int IDC_EMK_DEF_ABBRUCH = 2631;

// Dialog 2640 "Definition von Sprunganweisungen".
constexpr int IDD_EMK_SPRUNG = 2640;
constexpr int IDC_EMK_SPRUNGVAR = 2641;
constexpr int IDC_EMK_SPRUNGWERT = 2642;
constexpr int IDC_EMK_SPRUNG_VON = 2643;
constexpr int IDC_EMK_SPRUNG_BIS = 2644;
constexpr int IDC_EMK_SPRUNG_KODE = 2645;
constexpr int IDC_EMK_NAECHSTE = 2646;
constexpr int IDC_EMK_WEITER = 2647;
constexpr int IDC_EMK_SPRUNG_ABBRUCH = 2648;

// Dialog 2660 "maximale Zahl der Eingabefelder".
constexpr int IDD_EMK_FELDER = 2660;
constexpr int IDC_EMK_FELDER_ZAHL = 2661;
constexpr int IDC_EMK_FELDER_OK = 2662;

// Dialog 2670 "Lese Datensatz".
constexpr int IDD_EMK_LESE = 2670;
constexpr int IDC_EMK_SATZ_NR = 2671;
constexpr int IDC_EMK_LESEN = 2672;
constexpr int IDC_EMK_LOESCHEN = 2673;
constexpr int IDC_EMK_ENDE = 2674;

}  // namespace zebo
