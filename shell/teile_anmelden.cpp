// Each subsystem that owns frame commands registers its handler here (one
// line per subsystem), so the frame's dispatch stays free of their details.
#include "shell/teile_anmelden.h"

#include "converter/zebo_seite/konverter_bruecke.h"

#include "textwin/datei.h"

#include "shell/einstellungen_befehle.h"
#include "runs/lauf.h"

namespace zebo {

void melde_teile_an() {
    konverter_anmelden();
    datei_anmelden();
    einstellungen_anmelden();
    lauf_anmelden();
}

}  // namespace zebo
