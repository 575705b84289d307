// The record of the variable selection, the recoding dialog and the program
// catalogs in the registry: the catalogs' frame commands and the reset of
// what is remembered for the program run.
#include "masks/auswahl_anmeldung.h"

#include "dienste/teile.h"
#include "masks/variablen_namen.h"

namespace zebo {

void auswahl_und_kataloge_anmelden() {
    teil t;
    t.name = "auswahl_kataloge";
    t.zuruecksetzen = [] { masken::vergiss_namens_meldungen(); };
    melde_teil_an(std::move(t));
}

}  // namespace zebo
