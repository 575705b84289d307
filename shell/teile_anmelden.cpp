// The one place where zebo's subsystems join: each registers its record in
// the plug-in registry. The order is the order of the hooks: the text windows
// first, then the parts that answer clicks before the ones after them.
#include "shell/teile_anmelden.h"

#include "converter/zebo_seite/konverter_bruecke.h"
#include "dataentry/anmeldung.h"
#include "editing/anmeldung.h"
#include "graphics/anmeldung.h"
#include "masks/anmeldung.h"
#include "masks/auswahl_anmeldung.h"
#include "runs/lauf.h"
#include "shell/einstellungen_befehle.h"
#include "textwin/anmeldung.h"

namespace zebo {

void melde_teile_an() {
    textwin_anmelden();
    einstellungen_anmelden();
    lauf_anmelden();
    editieren_anmelden();
    formatieren_anmelden();
    konverter_anmelden();
    // Before the masks: F4 in a data-entry window is the data entry's.
    dateneingabe_anmelden();
    masken_anmelden();
    grafik_anmelden();
    auswahl_und_kataloge_anmelden();
}

}  // namespace zebo
