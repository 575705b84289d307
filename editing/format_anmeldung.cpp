// The line and formatting operations' record in the plug-in registry.
#include "dienste/teile.h"
#include "editing/anmeldung.h"
#include "editing/format_befehle.h"
#include "editing/tabellen_rahmen.h"
#include "editing/umbruch.h"
#include "editing/zeilen_befehle.h"

namespace zebo {

void formatieren_anmelden() {
    teil t;
    t.name = "formatieren";
    // zeilen_befehl gets each text command first; format_befehl sees it only when zeilen_befehl
    // returns false.
    t.text_befehl = [](int id, int befehl) {
        return editieren::zeilen_befehl(id, befehl) || editieren::format_befehl(id, befehl);
    };
    t.nach_zeichen = editieren::umbruch_beim_tippen;
    t.tabellen_taste = editieren::zeichne_rahmen;
    // Closing a window calls puffer_vergessen with that window's id, unlike the reset, which calls
    // it without one.
    t.schliessen = [](int id) { editieren::puffer_vergessen(id); };
    t.zuruecksetzen = editieren::format_zuruecksetzen;
    melde_teil_an(std::move(t));
}

}  // namespace zebo
