// Program entry of zebo.
#include "shell/programm.h"

#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "shell/rahmen.h"
#include "shell/teile_anmelden.h"
#include "dienste/teile.h"

namespace zebo {

using namespace plattform;

namespace {

// The graphics window is a later subsystem; until one registers its class,
// the class stands with the default procedure.
fenster_klasse grafik_platzhalter_klasse() {
    return {"ZEBO.Grafik", standard_prozedur, KS_NEU_ZEICHNEN | KS_DOPPELKLICK, 2, fenster_art::eigenstaendig, 0,
            MENUE_GRAFIK};
}

// The frame's class and every class the parts registered. A class that exists
// already (an earlier instance) is simply kept.
void registriere_klassen() {
    registriere_klasse({"ZEBO", rahmen_prozedur, KS_NEU_ZEICHNEN, 0, fenster_art::rahmen, BMP_ICON, MENUE_RAHMEN});
    for (const teil& t : angemeldete_teile())
        for (const fenster_klasse& k : t.klassen) registriere_klasse(k);
    registriere_klasse(grafik_platzhalter_klasse());
}

}  // namespace

hwnd starte_rahmen() {
    melde_teile_an();
    registriere_klassen();
    const hwnd rahmen = erzeuge_fenster("ZEBO", "ZEBO V15", WS_STANDARD,
                                        rechteck{STANDARD_POS, STANDARD_POS, STANDARD_POS, STANDARD_POS}, 0);
    if (!rahmen) return 0;
    zeige_fenster(rahmen, ZM_MAXIMIERT);
    aktualisiere(rahmen);
    setze_beschleuniger(&res::beschleuniger(BESCHLEUNIGER_RAHMEN), rahmen);
    return rahmen;
}

int zebo_hauptprogramm() {
    if (!starte_rahmen()) return 1;
    return nachrichten_schleife();
}

}  // namespace zebo
