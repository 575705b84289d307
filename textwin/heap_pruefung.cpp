// The heap check: on this platform it checks the integrity of our own tables
// (the window table and its line tables), which is what a damaged heap would
// have broken first.
#include <string>

#include "dienste/meldungen.h"
#include "textwin/heap_pruefung.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

int heap_pruefung(const char* label, bool immer_melden) {
    const std::string name = label ? label : "";
    std::string fehler;
    if (!pruefe_tabellen(fehler)) {
        warnung("Heap_BADNODE " + name + "\n\nZebo neu starten !!\nFenster in anderer Reihenfolge laden");
        return 0;
    }
    if (immer_melden) warnung("Heap_OK " + name);
    return 1;
}

}  // namespace zebo
