// The settings line of the INI file: 15 integers and a font name. Reading and
// writing the INI file comes with the settings dialog; until then the frame
// uses the defaults and the size dialog.
#pragma once

#include <string>

namespace zebo {

struct Einstellungen {
    int fenster_zahl = 8;      // N (field 1)
    int zeilen_laenge = 120;   // L (field 2)
    bool vorhanden = false;    // the INI line was found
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

// Reads the settings line into einstellungen(); false when it is missing (the
// frame then uses the defaults and shows the size dialog). The INI file is not
// read yet: until its reader exists the line always counts as missing.
bool lies_einstellungen();
// The user ticked "Diese Box nie mehr zeigen": the start dialog stays away.
// Writing the flag into the INI line belongs to the INI writer.
void speichere_start_dialog_aus();
// Back to the defaults (start of the program, tests).
void einstellungen_zuruecksetzen();

}  // namespace zebo
