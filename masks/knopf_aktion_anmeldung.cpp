// The button actions' record in the registry: the action service the masks'
// clicks use, and the per-window state that goes with a closed window.
#include "dienste/teile.h"
#include "masks/datei_knopf.h"
#include "masks/ergebnis_teile.h"
#include "masks/knopf_aktion.h"
#include "masks/optionsboxen.h"
#include "masks/raus_rein.h"

namespace zebo::masken {

void knopf_aktionen_anmelden() {
    teil t;
    t.name = "knopf_aktionen";
    t.knopf_aktion = prm_knopf_aktion;
    t.klick = ergebnis_knopf_runter;
    t.klick_los = ergebnis_knopf_hoch;
    t.doppelklick = [](int id) { datei_doppelklick(id); };
    t.schliessen = [](int id) {
        vergiss_raus_rein_zustand(id);
        vergiss_boxen(id);
    };
    t.zuruecksetzen = [] {
        raus_rein_zuruecksetzen();
        boxen_zuruecksetzen();
    };
    melde_teil_an(std::move(t));
}

}  // namespace zebo::masken
