// The exit confirmation: names the first window with unsaved changes.
#include <string>

#include "dienste/meldungen.h"
#include "shell/rahmen.h"
#include "shell/rahmen_zustand.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

std::string grund_text(std::int32_t geaendert) {
    switch (geaendert) {
        case 98: return "\n\nwurde eine Grafik verändert";
        case 99: return "\n\nwurde die Grösse einer Grafik angepasst.";
        default: return "\n\nwurde eine Änderung vorgenommen.";
    }
}

// The first window (in id order) with unsaved changes that is asked about:
// windows in mask mode and help windows are not.
int erstes_geaendertes_fenster() {
    const FensterTabelle& t = tabelle();
    if (!t.gebaut) return -1;
    for (int id = 0; id < static_cast<int>(t.slots.size()); ++id) {
        const WindowSlot& s = t.slots[id];
        if (s.benutzt && s.geaendert != 0 && !s.maskenmodus && !ist_hilfe_fenster(id)) return id;
    }
    return -1;
}

}  // namespace

void beenden_bestaetigen() {
    const plattform::hwnd rahmen = rahmen_fenster();
    const int id = erstes_geaendertes_fenster();
    if (id >= 0) {
        const WindowSlot& s = tabelle().slots[id];
        const std::string text = "In mindestens einem Fenster\n\n  " + s.dateiname + grund_text(s.geaendert) +
                                 "\nDie Änderung wurde nicht gesichert" + "\n\nWollen Sie trotzdem ZEBO verlassen ?";
        if (task_frage(text) == plattform::ID_JA) plattform::zerstoere_fenster(rahmen);
        return;
    }
    // The brushes and pens are plain colour values here: nothing to delete.
    if (task_frage("Wollen Sie Zebo verlassen") == plattform::ID_JA) plattform::zerstoere_fenster(rahmen);
}

}  // namespace zebo
