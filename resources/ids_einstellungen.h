// Ids of the settings dialog "Einstellungen" and its controls.
#pragma once

namespace zebo {

constexpr int IDD_EINSTELLUNGEN = 460;
constexpr int IDC_EIN_FENSTER_ZAHL = 461;      // "wieviele Fenster"
constexpr int IDC_EIN_ZEILEN_LAENGE = 462;     // "wieviele Zeichen je Zeile"
constexpr int IDC_EIN_EINFUEGEN = 463;
constexpr int IDC_EIN_UEBERSCHREIBEN = 464;
constexpr int IDC_EIN_WEISS = 469;             // colour of the other windows
constexpr int IDC_EIN_BLAU = 470;
constexpr int IDC_EIN_SAND = 471;
constexpr int IDC_EIN_TAB_WEITE = 472;         // the Tab key
constexpr int IDC_EIN_NUR_CURSOR = 473;
constexpr int IDC_EIN_CURSOR_TEXT = 474;
constexpr int IDC_EIN_KOMPRESS_WEITE = 475;    // compressing and expanding text
constexpr int IDC_EIN_MASKE_SAND = 476;
constexpr int IDC_EIN_MASKE_WEISS = 477;
constexpr int IDC_EIN_AKTIVIEREN = 478;
constexpr int IDC_EIN_SPEICHERN = 479;
constexpr int IDC_EIN_ABBRUCH = 480;
constexpr int IDC_EIN_HILFE = 481;
constexpr int IDC_EIN_SCHRIFT_HILFE = 1428;
constexpr int IDC_EIN_ASCII = 1429;
constexpr int IDC_EIN_ANSI = 1430;
constexpr int IDC_EIN_STANDARD = 1431;         // font kinds 0 to 3
constexpr int IDC_EIN_COURIER = 1432;
constexpr int IDC_EIN_LINEDRAW = 1433;
constexpr int IDC_EIN_ANDERE = 1434;
constexpr int IDC_EIN_COURIER_GROESSE = 1435;
constexpr int IDC_EIN_LINEDRAW_GROESSE = 1436;
constexpr int IDC_EIN_SCHRIFT_NAME = 1437;
constexpr int IDC_EIN_SCHRIFT_GEWICHT = 1438;  // "Standard" or "fett"
constexpr int IDC_EIN_SCHRIFT_GROESSE = 1439;

}  // namespace zebo
