// Program entry of zebo.
#include "shell/programm.h"

#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "shell/rahmen.h"
#include "shell/teile_anmelden.h"
#include "textwin/text_fenster.h"

namespace zebo {

using namespace plattform;

namespace {

void registriere_klassen() {
    // A class that exists already (an earlier instance) is simply kept.
    registriere_klasse({"ZEBO", rahmen_prozedur, KS_NEU_ZEICHNEN, 0, fenster_art::rahmen, BMP_ICON, MENUE_RAHMEN});
    registriere_klasse({"ZEBO.Child", text_fenster_prozedur, KS_NEU_ZEICHNEN | KS_DOPPELKLICK, 2,
                        fenster_art::text_kind, 0, 0});
    // The graphics window is a later subsystem; until then its class stands with the default procedure.
    registriere_klasse({"ZEBO.Grafik", standard_prozedur, KS_NEU_ZEICHNEN | KS_DOPPELKLICK, 2,
                        fenster_art::eigenstaendig, 0, MENUE_GRAFIK});
}

}  // namespace

hwnd starte_rahmen() {
    registriere_klassen();
    melde_teile_an();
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
