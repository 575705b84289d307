#include "editing/anmeldung.h"

#include "dienste/teile.h"
#include "editing/ablage.h"
#include "editing/block.h"
#include "editing/drucken.h"
#include "editing/markieren.h"
#include "editing/markierung_malen.h"
#include "editing/rechteck.h"
#include "editing/rtf_export.h"
#include "editing/text_export.h"
#include "editing/zeilenstueck.h"

namespace zebo {

void editieren_anmelden() {
    teil t;
    t.name = "editieren";
    t.text_befehl = [](int id, int befehl) {
        return editieren::markier_befehl(id, befehl) || editieren::block_befehl(id, befehl) ||
               editieren::rechteck_befehl(id, befehl) || editieren::stueck_befehl(id, befehl) ||
               editieren::ablage_befehl(id, befehl) || editieren::druck_befehl(id, befehl) ||
               editieren::rtf_befehl(id, befehl) || editieren::text_export_befehl(id, befehl);
    };
    t.marke_klick = editieren::marke_klick;
    t.zeilen_markieren = editieren::zeilen_markieren;
    t.markierungen_entfernen = editieren::alle_markierungen_entfernen;
    t.zeile_gemalt = editieren::male_markierungen;
    melde_teil_an(std::move(t));
}

}  // namespace zebo
