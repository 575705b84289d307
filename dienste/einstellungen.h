// The settings of the workbench: one line of 15 integers and a font name in
// the INI file "ZEBO.INI2" of ZEBO_RSC (section "ZEBO", key "ZEBO4711"), read
// at start-up, changed by the settings dialog and a handful of menu items.
#pragma once

#include <string>
#include <vector>

#include "zeichensatz/zeichensatz.h"
#include "plattform/geraet.h"

namespace zebo {

struct Einstellungen {
    int fenster_zahl = 8;      // N (field 1)
    int zeilen_laenge = 120;   // L (field 2)
    bool vorhanden = false;    // the INI line was found and its N and L were sound
    bool einfuegemodus = true; // field 3 = 0
    bool ansi_modus = false;   // field 4; false: OEM ("ASCII-Code")
    int schrift_art = 0;       // field 5: 0 standard, 1 Courier New, 2 MS LineDraw, 3 other
    int farb_schema = 0;       // field 6: 0 white, 1 blue, 2 sand
    int tab_effekt = 0;        // field 7: 1 = "Cursor verschiebt Text"
    int tab_weite = 3;         // field 8: the Tab key
    int kompress_tab_weite = 3;  // field 9: compressing and expanding text
    bool maske_sandfarben = true;  // field 10 = 0
    int masken_wahl_1 = 0;     // field 11: a remembered choice of mask actions
    bool start_dialog_aus = false;  // field 12
    int masken_wahl_2 = 0;     // field 13
    std::string schrift = "Terminal";  // field 16
    int schrift_groesse = 9;   // field 14
    int schrift_gewicht = 400; // field 15
};

Einstellungen& einstellungen();

// Sane bounds for N and L: every derived size (L + 8, N / 2 graph entries,
// line tables) stays computable. The size dialog and the INI line use them.
constexpr int min_fenster_zahl = 1, max_fenster_zahl = 99;
constexpr int min_zeilen_laenge = 1, max_zeilen_laenge = 32000;
bool groesse_gueltig(int fenster_zahl, int zeilen_laenge);
// Tab widths are divisors and column steps: at least 1, at most a screen line.
constexpr int min_tab_weite = 1, max_tab_weite = 200;
bool tab_weite_gueltig(int weite);
// Font sizes in points, and the longest font name the line may carry.
constexpr int min_schrift_groesse = 1, max_schrift_groesse = 200;
constexpr std::size_t max_schrift_name = 31;
// Below this line length fixed-column texts of the system are cut: the
// settings dialog warns.
constexpr int empfohlene_zeilen_laenge = 208;

// ------------------------------------------------------------ the INI line

// The line as written: "%d %d ... %d %s", fifteen integers and the font name.
std::string formatiere_einstellungs_zeile(const Einstellungen& e);

struct zeilen_lesung {
    Einstellungen werte;            // every faulty field holds its default
    std::vector<int> fehler_felder; // numbers 1..16 of the fields that were faulty
    bool groesse_aus_zeile = false; // N and L came sound from the line
    bool unbrauchbar = false;       // fewer than fifteen numbers: no settings line at all
};
// Parses the line field by field: a field outside its range takes its
// default. A line with fewer than fifteen decimal integers is no settings
// line: all fields are faulty and at their defaults, N and L unsound. The font
// name is the text after the fifteenth blank; an over-long name is faulty.
zeilen_lesung lies_einstellungs_zeile(const std::string& zeile);

// The INI file under the base folder (letter case of ZEBO_RSC as found).
std::string einstellungs_datei();
inline constexpr const char* ini_sektion = "ZEBO";
inline constexpr const char* ini_schluessel = "ZEBO4711";

// Reads the settings line into einstellungen(). False when the line is
// missing or gave no sound N and L (the frame then shows the size dialog).
// A faulty line is reported once in a box; the file stays as it is.
bool lies_einstellungen();
// Writes the whole line from einstellungen(); false (after a message) when
// the file cannot be written.
bool schreibe_einstellungen();
// The user ticked "Diese Box nie mehr zeigen": the start dialog stays away.
// The line in the file gets field 12 = 1 and the current fields 11 and 13;
// nothing is written when the line is missing or faulty.
void speichere_start_dialog_aus();
// The notices of the mask actions (fields 11 to 13): the line in the file
// gets their current values; nothing is written when it is missing or faulty.
void speichere_hinweis_schalter();
// Back to the defaults (start of the program, tests).
void einstellungen_zuruecksetzen();

// ------------------------------------------------------- character mode

// The mode as one byte: 255 OEM ("ASCII-Code"), 0 ANSI.
unsigned char zeichen_modus_byte();
// The marker characters of the mode in effect.
marker_werte aktuelle_marker();

// The font the text windows draw with, from font kind, size, weight, name and
// the character mode (kind 0: the OEM fixed font "Terminal" or the system
// fixed font "Fixedsys", 9 points).
plattform::schrift_wahl text_schrift_wahl();

}  // namespace zebo
