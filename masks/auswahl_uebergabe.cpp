// Until the selection dialogs exist, their buttons say so in a box.
#include "masks/auswahl_uebergabe.h"

#include "dienste/meldungen.h"

namespace zebo::masken {

namespace {

void noch_nicht_da(const char* was) {
    warnung(std::string(was) + "\n\nDiese Dialogbox gibt es in dieser Version von Zebo noch nicht");
}

}  // namespace

void waehle_variablen(const knopf_klick&) { noch_nicht_da("Variablen-Auswahl"); }
void ermittle_tabellenvariablen(const knopf_klick&) { noch_nicht_da("Tabellenvariable ermitteln"); }
void kodiere_um(const knopf_klick&) { noch_nicht_da("Umkodierung"); }

}  // namespace zebo::masken
