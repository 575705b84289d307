// Command ids of the workbench: menu items, accelerators and tool-bar buttons,
// with the numbers the resources and the window procedures agree on. Where two
// ids do the same (menu and tool bar, menu and key), both have a name.
#pragma once

namespace zebo {

// ------------------------------------------------------------ Datei
constexpr int IDM_NEUE_DATEI = 52;
constexpr int IDM_LADEN = 50;
constexpr int IDM_EINFUEGEN_AUS_DATEI = 51;
constexpr int IDM_DATEI_UMBENENNEN = 53;           // the name in the window
constexpr int IDM_SPEICHERN = 54;                  // without backup, F3
constexpr int IDM_SPEICHERN_BACKUP = 55;           // Shift F3
constexpr int IDM_SPEICHERN_UNTER = 56;
constexpr int IDM_BLOCK_SPEICHERN_UNTER = 57;      // in the menu "Datei"
constexpr int IDM_BLOCK_SPEICHERN_UNTER_2 = 58;    // the same in the menu "Block"
constexpr int IDM_FENSTER_LOESCHEN = 59;
constexpr int IDM_DATEI_PLATTE_UMBENENNEN = 60;
constexpr int IDM_DATEI_PLATTE_LOESCHEN = 61;
constexpr int IDM_UEBER_ZEBO = 62;
constexpr int IDM_AENDERUNG_GESPEICHERT = 63;
constexpr int IDM_VERLASSEN = 64;

// ------------------------------------------------------------ Export (RTF) and printing
constexpr int IDM_RTF_BLOCK = 67;
constexpr int IDM_RTF_BLOCK_2 = 68;                // in the menu "Block"
constexpr int IDM_RTF_RECHTECK = 69;
constexpr int IDM_RTF_RECHTECK_2 = 70;             // in the menu "Textrechteck"
constexpr int IDM_RTF_ALLES = 71;
constexpr int IDM_DRUCKE_BLOCK_2 = 188;            // in the menu "Block"
constexpr int IDM_DRUCKE_ALLES = 191;
constexpr int IDM_DRUCKE_BLOCK = 192;

// ------------------------------------------------------------ Block (whole lines)
constexpr int IDM_BLOCK_TITEL = 80;                // a disabled heading
constexpr int IDM_BLOCK_ANFANG_TASTE = 81;         // Strg+A
constexpr int IDM_BLOCK_ANFANG = 82;
constexpr int IDM_BLOCK_ENDE_TASTE = 83;           // Strg+E
constexpr int IDM_BLOCK_ENDE = 84;
constexpr int IDM_ZEILE_ALS_BLOCK_TASTE = 85;      // Strg+Z
constexpr int IDM_ZEILE_ALS_BLOCK = 86;
constexpr int IDM_ALLES_ALS_BLOCK = 87;
constexpr int IDM_MARKIERE_ALLES = 88;
constexpr int IDM_BLOCK_KOPIEREN = 89;
constexpr int IDM_BLOCK_VERSCHIEBEN = 90;
constexpr int IDM_BLOCK_LOESCHEN_TASTE = 91;       // Strg+X, Strg+L
constexpr int IDM_BLOCK_LOESCHEN = 92;
constexpr int IDM_BLOCK_ZEIGEN = 93;
constexpr int IDM_BLOCK_MARKIERUNG_WEG_TASTE = 94; // Strg+O
constexpr int IDM_BLOCK_MARKIERUNG_WEG = 95;
constexpr int IDM_ALLE_MARKIERUNGEN_WEG = 187;     // Esc

// ------------------------------------------------------------ Zeilenstück
constexpr int IDM_STUECK_TITEL = 100;              // a disabled heading
constexpr int IDM_STUECK_ANFANG = 101;
constexpr int IDM_STUECK_ENDE = 102;
constexpr int IDM_STUECK_KOPIEREN = 103;
constexpr int IDM_STUECK_VERSCHIEBEN = 104;
constexpr int IDM_STUECK_LOESCHEN = 105;
constexpr int IDM_STUECK_ZEIGEN = 106;
constexpr int IDM_STUECK_MARKIERUNG_WEG = 107;

// ------------------------------------------------------------ Textrechteck
constexpr int IDM_RECHTECK_TITEL = 115;            // a disabled heading
constexpr int IDM_RECHTECK_ANFANG = 116;
constexpr int IDM_RECHTECK_ENDE = 117;
constexpr int IDM_ALLES_ALS_RECHTECK = 118;
constexpr int IDM_RECHTECK_KOPIEREN = 119;
constexpr int IDM_RECHTECK_VERSCHIEBEN = 120;
constexpr int IDM_RECHTECK_LOESCHEN = 121;
constexpr int IDM_RECHTECK_ZEIGEN = 122;
constexpr int IDM_RECHTECK_MARKIERUNG_WEG = 124;
constexpr int IDM_RECHTECK_ENDE_ZEIGEN = 130;      // Strg+Alt+Q: caret to the last corner

// ------------------------------------------------------------ Zwischenablage
constexpr int IDM_ZWISCHENABLAGE = 182;            // has a hint, no menu item of its own
constexpr int IDM_ABLAGE_MARKIERTEN_BLOCK = 180;
constexpr int IDM_ABLAGE_BLOCK = 183;              // Strg+C
constexpr int IDM_ABLAGE_RECHTECK = 184;           // Strg+Alt+U
constexpr int IDM_ABLAGE_STUECK = 185;             // Alt+C
constexpr int IDM_ABLAGE_EINFUEGEN = 186;          // Strg+V

// ------------------------------------------------------------ Zeile
constexpr int IDM_ZEILE_LOESCHEN = 140;
constexpr int IDM_ZEILE_AB_CURSOR_LOESCHEN = 141;
constexpr int IDM_ZEILE_RESTAURIEREN = 142;
constexpr int IDM_ZEILE_DUPLIZIEREN = 143;
constexpr int IDM_ZEILE_TRENNEN = 144;
constexpr int IDM_ZEILEN_VERBINDEN = 145;
constexpr int IDM_ZEILENANFANG = 146;
constexpr int IDM_ZEILENENDE = 147;
constexpr int IDM_ERSTE_ZEILE = 148;
constexpr int IDM_LETZTE_ZEILE = 149;
constexpr int IDM_GEHE_ZU_ZEILE = 150;
constexpr int IDM_ZEICHEN_CODE = 206;              // Alt Q
constexpr int IDM_EINFUEGEMODUS = 193;
constexpr int IDM_UEBERSCHREIBEMODUS = 194;

// ------------------------------------------------------------ Jump marks
constexpr int IDM_MARKEN = 6;
constexpr int IDM_SPRINGE_MARKE_1 = 351;           // .. 358, Strg+1 .. Strg+8
constexpr int IDM_SPRINGE_MARKE_8 = 358;
constexpr int IDM_SETZE_MARKE_1 = 371;             // .. 378, Alt+1 .. Alt+8
constexpr int IDM_SETZE_MARKE_8 = 378;

// ------------------------------------------------------------ Suchen / Ersetzen
constexpr int IDM_SUCHEN = 160;
constexpr int IDM_WIEDERHOLE = 161;
constexpr int IDM_ERSETZEN = 162;
constexpr int IDM_SUCHEN_DATEI = 163;              // one file on disk, no menu item
constexpr int IDM_SUCHEN_VERZEICHNIS = 164;
constexpr int IDM_ERSETZEN_DATEI = 165;            // one file on disk, no menu item
constexpr int IDM_ERSETZEN_VERZEICHNIS = 166;
constexpr int IDM_ERSETZEN_INTERN = 168;           // the replace run of the path adjustment

// ------------------------------------------------------------ Formatieren, Umwandeln
constexpr int IDM_SEITENUMBRUCH_LOESCHEN = 189;
constexpr int IDM_SEITENUMBRUCH_BIS_ENDE = 190;
constexpr int IDM_WORTUMBRUCH = 195;
constexpr int IDM_TEXTFORMAT = 196;
constexpr int IDM_FORMATIEREN = 197;               // F12
constexpr int IDM_ZEICHENSATZ = 198;
constexpr int IDM_EXPANDIEREN = 200;
constexpr int IDM_KOMPRIMIEREN = 201;
constexpr int IDM_TABELLEN_RAHMEN = 207;
constexpr int IDM_SEITENUMBRUCH_SETZEN = 208;
constexpr int IDM_ANSI_NACH_ASCII = 210;

// ------------------------------------------------------------ Optionen
constexpr int IDM_ASCII_CODE = 48;
constexpr int IDM_ANSI_CODE = 49;
constexpr int IDM_PFADE_ANPASSEN = 169;
constexpr int IDM_FARBE_FENSTER = 202;
constexpr int IDM_FARBE_MASKE = 203;
constexpr int IDM_EINSTELLUNGEN = 204;

// ------------------------------------------------------------ Rechnen
constexpr int IDM_PROG_PLATTE_RECHNEN = 19;
constexpr int IDM_RECHNE = 20;                     // F9
constexpr int IDM_LADE_ERGEBNIS = 21;
constexpr int IDM_LETZT_PROG = 30;
constexpr int IDM_KALKULATOR = 36;

// ------------------------------------------------------------ Programme, Masken, Kataloge
constexpr int IDM_MUSTER_PROGRAMM = 22;
constexpr int IDM_MASKENMODUS_EIN = 23;            // F4
constexpr int IDM_MASKENMODUS_AUS = 24;
constexpr int IDM_PROGRAMM_MASKE = 26;
constexpr int IDM_VERFAHREN = 27;
constexpr int IDM_KOEFFIZIENTEN = 28;
constexpr int IDM_BEISPIEL_PROGRAMM = 29;
constexpr int IDM_TAFELWERTE = 35;
constexpr int IDM_DATA_MINING = 38;
constexpr int IDM_ALGORITHMEN = 39;
constexpr int IDM_ALLE_PROGRAMME = 1398;
constexpr int IDM_MASKE_TASTE_M = 725;             // Alt+M in program masks
constexpr int IDM_MASKE_TASTE_F = 731;             // Strg+Alt+F
constexpr int IDM_MASKE_TASTE_W = 732;             // Strg+Alt+W

// ------------------------------------------------------------ Dateneingabe, Import
constexpr int IDM_EMK_ANLEGEN = 1107;
constexpr int IDM_EMK_LADEN = 1108;
constexpr int IDM_DATEN_BEA = 1109;
constexpr int IDM_TEMSAT = 1125;
constexpr int IDM_TEMRIN = 1126;
constexpr int IDM_SPSS_EXCEL_NACH_ZEBO = 212;
constexpr int IDM_SPSS_IMPORT_EXPORT = 213;

// ------------------------------------------------------------ Fenster (arrangement)
constexpr int IDM_TREPPE = 171;                    // F7
constexpr int IDM_UEBERLAPPEND = 172;              // Shift F7
constexpr int IDM_NEBENEINANDER = 173;             // F8
constexpr int IDM_UNTEREINANDER = 174;             // Shift F8
constexpr int IDM_ALLE_MINIMIEREN = 175;
constexpr int IDM_UEBERLAPPEND_2 = 176;
constexpr int IDM_HOLE_MINIMIERTE = 177;
constexpr int IDM_FENSTER_LOESCHEN_2 = 178;        // in the menu "Fenster"
constexpr int IDM_GANZES_FENSTER = 216;
constexpr int IDM_KNOPF_TREPPE = 244;              // arrangement buttons of the tool bar
constexpr int IDM_KNOPF_UEBERLAPPEND = 245;
constexpr int IDM_KNOPF_NEBENEINANDER = 246;
constexpr int IDM_KNOPF_UNTEREINANDER = 247;

// ------------------------------------------------------------ Hilfe
constexpr int IDM_HILFE = 10;
constexpr int IDM_HILFE_MENUE = 33;                // ZEBOMENU.HLP 0..3
constexpr int IDM_ANLEITUNG = 34;                  // ANLEITUN.TXT 1..2
constexpr int IDM_HILFE_RECHNEN = 37;              // ZEBOMENU.HLP 1..2
constexpr int IDM_HILFE_DATEI = 65;                // EDMENU.HLP 3..4
constexpr int IDM_HILFE_EXPORT = 72;               // EDMENU.HLP 22..23
constexpr int IDM_HILFE_DRUCKEN = 73;              // GRAFHELP.HLP 11..12
constexpr int IDM_HILFE_BLOCK = 108;               // EDMENU.HLP 7..8
constexpr int IDM_HILFE_RECHTECK = 123;            // EDMENU.HLP 8..9
constexpr int IDM_HILFE_MARKIEREN = 125;           // EDMENU.HLP 6..7
constexpr int IDM_HILFE_ZEILE = 151;               // EDMENU.HLP 5..6
constexpr int IDM_TASTENBELEGUNG = 158;            // EDMENU.HLP 1..2
constexpr int IDM_HILFE_SUCHEN = 167;              // ZEBO_ED.HLP 7..8
constexpr int IDM_HILFE_ZWISCHENABLAGE = 179;      // EDMENU.HLP 8..9
constexpr int IDM_HILFE_FORMATIEREN = 205;         // EDMENU.HLP 20..21
constexpr int IDM_HILFE_SPSS = 211;                // ZEBOMENU.HLP 2..3
constexpr int IDM_HILFE_DATENEINGABE = 1124;       // ZEBOMENU.HLP 3..4
constexpr int IDM_WIE_MAN_RECHNET = 1388;          // ANLEIT2.TXT 1..2

// ------------------------------------------------------------ tool bar
constexpr int IDM_KNOPF_RECHNE = 217;
constexpr int IDM_KNOPF_LETZT_PROG = 218;
constexpr int IDM_KNOPF_ALLE_PROGS = 219;
constexpr int IDM_KNOPF_KURZ = 220;                // not created
constexpr int IDM_KNOPF_TAFELWERT = 221;
constexpr int IDM_KNOPF_VERFAHREN = 222;
constexpr int IDM_KNOPF_CURSOR_ANZEIGE = 223;
constexpr int IDM_KNOPF_GRAFIK = 224;
constexpr int IDM_KNOPF_DATA_MINING = 225;
constexpr int IDM_KNOPF_ZEIGE_DATEN = 226;
constexpr int IDM_KNOPF_NEU = 227;
constexpr int IDM_KNOPF_LADEN = 228;
constexpr int IDM_KNOPF_SPEICHERN = 229;
constexpr int IDM_NICHTS = 47;                     // ignored by the frame

// ------------------------------------------------------------ menus, controls, dialogs
constexpr int MENUE_RAHMEN = 1;
constexpr int MENUE_GRAFIK = 799;
constexpr int BESCHLEUNIGER_RAHMEN = 11;
constexpr int ID_WERKZEUGLEISTE = 1230;
constexpr int ID_STATUSLEISTE = 1235;

constexpr int IDD_GROESSE = 257;                   // "GROESSEDIALOG"
constexpr int IDC_GROESSE_FENSTER = 258;
constexpr int IDC_GROESSE_ZEILE = 259;
constexpr int IDC_GROESSE_OK = 260;
constexpr int IDC_GROESSE_HILFE = 261;

constexpr int IDD_HILFE_LISTE = 435;
constexpr int IDC_HILFE_LISTE = 436;
constexpr int IDC_HILFE_FERTIG = 437;
constexpr int IDC_HILFE_DRUCKEN = 438;

constexpr int IDD_HILFE_WAHL = 660;
constexpr int IDC_HILFE_WAHL_1 = 661;              // .. 665, the five helps of command 10
constexpr int IDC_HILFE_WAHL_ABBRECHEN = 666;

constexpr int IDD_AUSWAHL4 = 709;
constexpr int IDD_AUSWAHL3 = 710;
constexpr int IDC_AUSWAHL_TEXT_1 = 711;            // .. 716, from the top
constexpr int IDC_AUSWAHL_KNOPF_1 = 717;           // .. 720

constexpr int IDD_START = 1384;                    // "Wie man mit Zebo rechnet"
constexpr int IDC_START_WEITER = 1385;
constexpr int IDC_START_HILFE = 1386;
constexpr int IDC_START_NIE_MEHR = 1387;

// ------------------------------------------------------------ bitmaps
constexpr int BMP_ICON = 14;
constexpr int BMP_UEBERLAPPEND = 232;
constexpr int BMP_NEBENEINANDER = 233;
constexpr int BMP_UNTEREINANDER = 234;
constexpr int BMP_UEBERLAPPEND_GEDRUECKT = 237;
constexpr int BMP_NEBENEINANDER_GEDRUECKT = 238;
constexpr int BMP_UNTEREINANDER_GEDRUECKT = 239;
constexpr int BMP_RAHMEN_BILD = 250;

}  // namespace zebo
