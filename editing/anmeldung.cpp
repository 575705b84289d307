/*
 * Registers the editing part with its text commands, its single frame command, the Ctrl/Alt and
 * Shift clicks, Escape, the painting over each line, and the reset of the search state.
 */
#include "editing/anmeldung.h"

#include "dienste/teile.h"
#include "editing/ablage.h"
#include "editing/block.h"
#include "editing/drucken.h"
#include "editing/markieren.h"
#include "editing/markierung_malen.h"
#include "resources/befehle.h"
#include "editing/pfad_anpassung.h"
#include "editing/rechteck.h"
#include "editing/rtf_export.h"
#include "editing/text_export.h"
#include "editing/such_zustand.h"
#include "editing/suche.h"
#include "editing/suche_dateien.h"
#include "editing/zeilenstueck.h"

namespace zebo {

void editieren_anmelden() {
    teil t;
    t.name = "editieren";
    // The handlers are asked in this order and || stops at the first that answers true, so a
    // command number claimed by two of them goes to the earlier one.
    t.text_befehl = [](int id, int befehl) {
        return editieren::markier_befehl(id, befehl) || editieren::block_befehl(id, befehl) ||
               editieren::rechteck_befehl(id, befehl) || editieren::stueck_befehl(id, befehl) ||
               editieren::ablage_befehl(id, befehl) || editieren::druck_befehl(id, befehl) ||
               editieren::rtf_befehl(id, befehl) || editieren::text_export_befehl(id, befehl) ||
               editieren::suche_befehl(id, befehl) || editieren::dateien_befehl(id, befehl);
    };
    t.rahmen_befehle = {IDM_PFADE_ANPASSEN};
    // The command number is ignored because IDM_PFADE_ANPASSEN is the only frame command listed.
    t.rahmen_befehl = [](int) { editieren::pfade_anpassen(); };
    t.marke_klick = editieren::marke_klick;
    t.zeilen_markieren = editieren::zeilen_markieren;
    t.markierungen_entfernen = editieren::alle_markierungen_entfernen;
    t.zeile_gemalt = [](int id, std::int64_t zeile, plattform::Geraet& g, int y) {
        // The marks are painted first and the find after them, so the find is drawn over the
        // marks.
        editieren::male_markierungen(id, zeile, g, y);
        editieren::male_fund(id, zeile, g, y);
    };
    t.zuruecksetzen = editieren::such_zustand_zuruecksetzen;
    melde_teil_an(std::move(t));
}

}  // namespace zebo
