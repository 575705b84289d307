// The chosen font goes into the settings as "another font" (kind 3), so that
// every text window paints with it and the next start keeps it; the view
// takes its character cell from the font's metrics.
#include "editing/schrift_wahl.h"

#include <algorithm>

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "plattform/plattform.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::editieren {

namespace {

const char* const proportional_frage =
    "Sie wollen einen proportinalen Font laden. Der Zebo-Editor kann Ihren Text zwar darstellen, aber nicht "
    "bearbeiten\n\nWollen Sie den Font trotzdem laden ?";

// Character cell of the text windows from the new font.
void miss_zelle() {
    std::unique_ptr<plattform::Geraet> g = plattform::mess_geraet();
    if (!g) return;
    g->setze_schrift(text_schrift_wahl());
    const plattform::schrift_masse m = g->masse();
    tabelle().zeichen_breite = std::max(1, m.zeichen_breite);
    tabelle().zeilen_hoehe = std::max(1, m.hoehe + m.externer_abstand);
}

}  // namespace

void waehle_schrift(int id) {
    if (!ist_offen(id)) return;
    Einstellungen& e = einstellungen();
    plattform::schrift_dialog_wahl wahl;
    wahl.name = text_schrift_wahl().name;
    wahl.punkte = e.schrift_groesse;
    wahl.gewicht = e.schrift_gewicht;
    wahl.nur_feste_breite = false;
    if (!plattform::schrift_dialog(rahmen_fenster(), wahl)) return;
    if (!wahl.feste_breite && frage(proportional_frage) != plattform::ID_JA) return;
    // The settings line carries a shorter name than the font record; a longer
    // name would not survive the next start, so it is refused, never cut.
    if (wahl.name.empty() || wahl.name.size() > max_schrift_name) {
        warnung("Der Name der Schrift ist zu lang:\n" + wahl.name);
        return;
    }
    e.schrift_art = 3;
    e.schrift = wahl.name;
    e.schrift_groesse = std::clamp(wahl.punkte, min_schrift_groesse, max_schrift_groesse);
    e.schrift_gewicht = wahl.gewicht;
    miss_zelle();
    for (const WindowSlot& s : tabelle().slots)
        if (s.benutzt && s.fenster_hwnd) plattform::invalidiere(s.fenster_hwnd);
}

}  // namespace zebo::editieren
