// Command, dialog and control ids of the converter program zebosps.
#pragma once

namespace zebo::zebosps {

// Menu "HauptMenu"
inline constexpr int IDM_SPSS = 1;
inline constexpr int IDM_EXCEL = 20;
inline constexpr int IDM_BEENDEN = 30;
inline constexpr int IDM_HILFE = 40;
inline constexpr int IDM_INFO = 50;

// Bitmaps
inline constexpr int IDB_SYMBOL = 14;  // the window icon

// Dialogs
inline constexpr int IDD_SPSS = 100;
inline constexpr int IDD_INFO = 200;
inline constexpr int IDD_NAMENSKORREKTUR = 300;
inline constexpr int IDD_HILFE = 400;
inline constexpr int IDD_EXCEL = 900;

// Buttons shared by the dialogs
inline constexpr int IDC_OK = 1;
inline constexpr int IDC_ABBRECHEN = 2;

// Settings dialogs 100 and 900
inline constexpr int IDC_LABELS = 101;
inline constexpr int IDC_NAMEN = 102;
inline constexpr int IDC_DICTIONARY = 112;
inline constexpr int IDC_NAME_EINGABE = 113;  // shows the dictionary or the Excel text file
inline constexpr int IDC_DATENDATEI = 114;
inline constexpr int IDC_NAME_DATEN = 115;
inline constexpr int IDC_ABSCHNEIDEN = 120;
inline constexpr int IDC_RUECKFRAGE = 121;
inline constexpr int IDC_UEBERNEHMEN = 122;
inline constexpr int IDC_VARIABLENZAHL = 130;
inline constexpr int IDC_NAMENSLAENGE = 140;
inline constexpr int IDC_HILFE_KNOPF = 150;
inline constexpr int IDC_AUSGABE_NEIN = 160;
inline constexpr int IDC_AUSGABE_DIREKT_FREI = 161;
inline constexpr int IDC_AUSGABE_FREI = 162;
inline constexpr int IDC_AUSGABE_FIX = 163;
inline constexpr int IDC_VERSION_11 = 170;
inline constexpr int IDC_VERSION_12 = 171;
inline constexpr int IDC_ERSTE_ZEILE_JA = 901;
inline constexpr int IDC_ERSTE_ZEILE_NEIN = 902;
inline constexpr int IDC_EXCEL_DATEI = 912;

// About box 200
inline constexpr int IDC_INFO_NAME = 201;
inline constexpr int IDC_INFO_ZEILE = 202;
inline constexpr int IDC_INFO_DRITTE = 203;

// Name correction 300
inline constexpr int IDC_KORREKTUR_NAME = 301;

// Help 400
inline constexpr int IDC_HILFE_LISTE = 401;
inline constexpr int IDC_HILFE_BEENDEN = 402;

}  // namespace zebo::zebosps
