// The mouse: a click activates an inactive window or puts the caret on the
// clicked character of the active one and offers the click to the owners of
// help links, graph buttons and mask elements; Shift marks lines as block,
// Ctrl and Alt set block marks; a double click opens the element under the
// caret; the right button repeats the last search (F6).
#include <algorithm>
#include <string>

#include "resources/befehle.h"
#include "dienste/meldungen.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/ansicht.h"
#include "textwin/text_fenster.h"
#include "dienste/teile.h"

namespace zebo::ansicht {

using namespace plattform;

namespace {

// The box after a Shift-click. The byte 0x81 after "Drü" is part of the text.
const char* const shift_klick_text =
    "Soll ein Textblock durch Drü\xC2\x81" "cken der Hochstell-Taste markiert werden+dann ist dies nur im "
    "sichtbaren Fensterbereich möglich+ +Wenn Sie auf den HILFE-Knopf klicken, dann wird Ihnen gezeigt+"
    "wie in Zebo Texblöcke markiert werden";

void setze_cursor_auf(lparam lp) {
    const auto& t = tabelle();
    AktuelleWerte& a = tabelle().akt;
    const int x = lo_wort(lp), y = hi_wort(lp);
    const std::int64_t zeile = a.oberste_zeile + std::max(0, y - t.oberer_rand) / std::max(1, t.zeilen_hoehe);
    const std::int64_t spalte = a.linke_spalte + std::max(0, x - t.linker_rand) / std::max(1, t.zeichen_breite) - 1;
    setze_cursor(aktive_id(), zeile, static_cast<std::int32_t>(std::clamp<std::int64_t>(spalte, -1, t.zeilen_laenge)),
                 sicht::bleibt(true));
}

bool mit(wparam wp, int flag, bool gedrueckt) { return gedrueckt || (wp & flag) != 0; }

void shift_klick(int id) {
    const auto& t = tabelle();
    if (t.schreibsperre || t.dateneingabe_modus) return;
    const std::int64_t von = std::min(zustand().shift_zeile, t.akt.crs_zeile);
    const std::int64_t bis = std::max(zustand().shift_zeile, t.akt.crs_zeile);
    teile::zeilen_markieren(id, von, bis);
    if (auswahl_box(shift_klick_text, "OK", "HILFE", "") == 2) zeige_hilfe("ZEBO_ED.HLP", 23, 24, 0);
}

}  // namespace

void maus_links(hwnd h, wparam wp, lparam lp) {
    const int id = fenster_id(h);
    if (id < 0) return;
    if (id != aktive_id() || fokus() != h) {
        setze_fokus(h);
        return;
    }
    const Zustand& z = zustand();
    const bool shift = mit(wp, MK_SHIFT, z.shift);
    const bool strg = mit(wp, MK_STRG, z.strg);
    const bool alt = mit(wp, MK_ALT, z.alt);
    if (shift && !z.shift) zustand().shift_zeile = tabelle().akt.crs_zeile;
    setze_cursor_auf(lp);
    if (shift) {
        shift_klick(id);
        return;
    }
    // Under the write lock Ctrl+click asks a mask button for its help text.
    const bool sperre = tabelle().schreibsperre || tabelle().dateneingabe_modus;
    if ((strg || alt) && !sperre) {
        teile::marke_klick(id, strg, alt);
        return;
    }
    if (cursor_zeile_da()) teile::klick(id);
}

void maus_doppel(hwnd h, wparam, lparam) {
    const int id = fenster_id(h);
    if (id < 0 || id != aktive_id()) return;
    if (cursor_zeile_da()) teile::doppelklick(id);
}

void maus_links_hoch(hwnd h) {
    const int id = fenster_id(h);
    if (id >= 0 && id == aktive_id()) teile::klick_los(id);
}

void maus_rechts(hwnd h) {
    if (fenster_id(h) != aktive_id()) return;
    sende(h, N_BEFEHL, befehl_wparam(IDM_WIEDERHOLE, Q_MENUE), 0);
}

}  // namespace zebo::ansicht
