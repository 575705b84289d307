// The settings of the workbench: defaults, bounds, and the hooks where the
// INI line will be read and written.
#include "shell/einstellungen.h"

namespace zebo {

Einstellungen& einstellungen() {
    static Einstellungen e;
    return e;
}

bool groesse_gueltig(int fenster_zahl, int zeilen_laenge) {
    return fenster_zahl >= min_fenster_zahl && fenster_zahl <= max_fenster_zahl &&
           zeilen_laenge >= min_zeilen_laenge && zeilen_laenge <= max_zeilen_laenge;
}

bool lies_einstellungen() {
    einstellungen().vorhanden = false;
    return false;
}

void speichere_start_dialog_aus() {
    einstellungen().start_dialog_aus = true;
}

void einstellungen_zuruecksetzen() {
    einstellungen() = Einstellungen{};
}

}  // namespace zebo
