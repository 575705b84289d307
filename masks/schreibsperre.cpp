/*
 * Sets or toggles the mask mode of an open window's slot; for the active window it also sets the
 * shared lock flag and the menu check marks. Switching on rebuilds the field table, and every
 * change repaints the window.
 */
#include "masks/schreibsperre.h"

#include "dienste/menue_zustand.h"
#include "masks/feld_tabelle.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

void setze_schreibsperre(int id, bool an) {
    if (!ist_offen(id)) return;
    auto& t = tabelle();
    t.slots[id].maskenmodus = an ? 1 : 0;
    if (id == t.aktives_fenster) {
        t.schreibsperre = an;
        maskenmodus_haken(an);
    }
    if (an) baue_feldtabelle(id);
    plattform::invalidiere(t.slots[id].fenster_hwnd);
}

void schalte_schreibsperre(int id) {
    if (ist_offen(id)) setze_schreibsperre(id, tabelle().slots[id].maskenmodus == 0);
}

}  // namespace zebo::masken
