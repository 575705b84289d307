// The settings line of the INI file: 15 integers and a font name. Reading and
// writing the INI file comes with the settings dialog; until then the frame
// uses the defaults and the size dialog.
#pragma once

#include <string>

namespace zebo {

struct Einstellungen {
    int fenster_zahl = 8;      // N
    int zeilen_laenge = 120;   // L
    bool vorhanden = false;    // the INI line was found
    bool einfuegemodus = true;
    bool ansi_modus = false;   // false: OEM ("ASCII-Code")
    int farb_schema = 0;       // 0 white, 1 blue, 2 sand
    int tab_effekt = 0;        // 1 = "Cursor verschiebt Text"
    int tab_weite = 3;
    bool start_dialog_aus = false;
    std::string schrift = "Terminal";
    int schrift_groesse = 9;
    int schrift_gewicht = 400;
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
