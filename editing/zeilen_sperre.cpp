/*
 * zeilen_gesperrt reads two global flags of the window table; geschuetzt_melden asks the
 * data-entry part about one line and warns only when that line is protected.
 */
#include "editing/zeilen_sperre.h"

#include "dienste/meldungen.h"
#include "dienste/teile.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::editieren {

bool zeilen_gesperrt() {
    const auto& t = tabelle();
    return t.schreibsperre || t.dateneingabe_modus;
}

bool geschuetzt_melden(int id, std::int64_t zeile) {
    if (!teile::ist_geschuetzt(id, static_cast<long>(zeile))) return false;
    warnung("In diesem Bereich ist diese Funktion nicht möglich.");
    return true;
}

}  // namespace zebo::editieren
