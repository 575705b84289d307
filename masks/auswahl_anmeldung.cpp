// The record of the variable selection, the recoding dialog and the program
// catalogs in the registry: the catalogs' frame commands and the reset of
// what is remembered for the program run.
#include "masks/auswahl_anmeldung.h"

#include "dienste/teile.h"
#include "masks/kataloge.h"
#include "masks/variablen_namen.h"
#include "resources/befehle.h"

namespace zebo {

void auswahl_und_kataloge_anmelden() {
    teil t;
    t.name = "auswahl_kataloge";
    t.rahmen_befehle = {IDM_ALLE_PROGRAMME, IDM_KNOPF_ALLE_PROGS, IDM_PROGRAMM_MASKE, IDM_MUSTER_PROGRAMM,
                        IDM_KNOPF_KURZ,     IDM_BEISPIEL_PROGRAMM, IDM_ALGORITHMEN,   IDM_VERFAHREN,
                        IDM_KNOPF_VERFAHREN, IDM_KOEFFIZIENTEN,  IDM_TAFELWERTE,    IDM_KNOPF_TAFELWERT,
                        IDM_DATA_MINING,    IDM_KNOPF_DATA_MINING};
    t.rahmen_befehl = [](int befehl) { masken::katalog_befehl(befehl); };
    t.zuruecksetzen = [] {
        masken::vergiss_namens_meldungen();
        masken::vergiss_katalog_auswahl();
    };
    melde_teil_an(std::move(t));
}

}  // namespace zebo
