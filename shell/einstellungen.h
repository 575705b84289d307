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

}  // namespace zebo
