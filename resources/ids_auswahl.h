// Dialog and control ids of the variable selection, the recoding dialog and
// the program catalogs.
#pragma once

namespace zebo {

// "Variable für Analyse auswählen" and the two "Variable für Tabelle auswählen".
constexpr int IDD_VARIABLEN_ANALYSE = 900;
constexpr int IDD_VARIABLEN_TABELLE3 = 920;
constexpr int IDD_VARIABLEN_TABELLE2 = 921;
constexpr int IDC_VAR_LINKS = 901;       // "Variable zur Auswahl"
constexpr int IDC_VAR_RECHTS = 902;      // "Für Analyse ausgewählt"
constexpr int IDC_VAR_HIN = 903;
constexpr int IDC_VAR_ZURUECK = 904;
constexpr int IDC_VAR_SUCHTEXT = 905;
constexpr int IDC_VAR_SUCHE = 906;
constexpr int IDC_VAR_NACH_NUMMER = 907;
constexpr int IDC_VAR_ALPHABETISCH = 908;
constexpr int IDC_VAR_RECHTS_SORTIEREN = 909;
constexpr int IDC_VAR_DOPPELTE = 910;
constexpr int IDC_VAR_FERTIG = 911;
constexpr int IDC_VAR_ABBRUCH = 912;
constexpr int IDC_VAR_HILFE = 913;
// The target lists of the table dialogs and their buttons (list, "----->", "<-----").
constexpr int IDC_VAR_ZEILEN = 922, IDC_VAR_ZEILEN_HIN = 925, IDC_VAR_ZEILEN_ZURUECK = 926;
constexpr int IDC_VAR_SPALTEN = 923, IDC_VAR_SPALTEN_HIN = 927, IDC_VAR_SPALTEN_ZURUECK = 928;
constexpr int IDC_VAR_KONTROLL = 924, IDC_VAR_KONTROLL_HIN = 929, IDC_VAR_KONTROLL_ZURUECK = 930;

// "Umkodieren".
constexpr int IDD_UMKODIEREN = 940;
constexpr int IDC_UMK_VARIABLE = 941;     // "umzukodierende Variable"
constexpr int IDC_UMK_HIN = 942;          // "------>"
constexpr int IDC_UMK_ZURUECK = 943;      // "<------"
constexpr int IDC_UMK_ANWEISUNG = 944;    // "Umkodierungs-Anweisung"
constexpr int IDC_UMK_EINZELWERTE = 945, IDC_UMK_NEUER_WERT = 946, IDC_UMK_OK_EINZELN = 947;
constexpr int IDC_UMK_VON = 948, IDC_UMK_BIS = 949, IDC_UMK_NW2 = 950, IDC_UMK_OK_BEREICH = 951;
constexpr int IDC_UMK_VON3 = 952, IDC_UMK_SCHRITT = 953, IDC_UMK_BIS3 = 954, IDC_UMK_OK_SCHRITT = 955;
constexpr int IDC_UMK_INTERVALLE = 956, IDC_UMK_OK_INTERVALLE = 957;
constexpr int IDC_UMK_SONST = 958, IDC_UMK_OK_SONST = 959;
constexpr int IDC_UMK_KEIN_WERT = 960;    // "KW als Neuer Wert"
constexpr int IDC_UMK_ZEICHEN = 961;      // "ist Zeichenvariable"
constexpr int IDC_UMK_FERTIG = 962, IDC_UMK_ABBRUCH = 963, IDC_UMK_HILFE = 964;

// The catalogs: one list (procedures, all programs, selections, examples),
// the program list of a procedure, and the coefficients with their programs.
constexpr int IDD_KATALOG_LISTE = 970;
constexpr int IDD_KATALOG_PROGRAMME = 971;
constexpr int IDD_KATALOG_KOEFFIZIENTEN = 972;
constexpr int IDC_KAT_LISTE = 973;
constexpr int IDC_KAT_LISTE2 = 974;
constexpr int IDC_KAT_LADEN = 975;
constexpr int IDC_KAT_INFO = 976;
constexpr int IDC_KAT_ABBRUCH = 977;
constexpr int IDC_KAT_TITEL = 978;

}  // namespace zebo
