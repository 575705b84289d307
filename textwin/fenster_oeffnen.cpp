// Opening a text window: a free slot, a fresh view state, the window of class
// "ZEBO.Child" over the frame's text area, and the focus.
#include <algorithm>

#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/menue_zustand.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/tabelle_intern.h"

namespace zebo {

namespace {

constexpr std::size_t max_dateiname = 255;  // the window title's record holds 256 bytes
constexpr int befehl_ueberlappend = 172;

bool name_schon_offen(const std::string& dateiname) {
    return std::any_of(tabelle().slots.begin(), tabelle().slots.end(), [&](const WindowSlot& s) {
        return s.benutzt == 1 && s.dateiname == dateiname;
    });
}

// The frame's text area, 3 pixels lower than the arrangement positions (whose
// first window starts at the top of the text area), as wide as the area and
// ending at its bottom.
plattform::rechteck anfangs_lage() {
    plattform::rechteck r = plattform::text_bereich(rahmen_fenster());
    r.oben += 3;
    if (r.unten < r.oben) r.unten = r.oben;
    return r;
}

void melde_zu_langen_namen(const std::string& dateiname) {
    warnung("Der Dateiname ist zu lang (hoechstens 255 Zeichen):\n\n" + dateiname +
            "\n\nDas Fenster wird nicht geoeffnet");
}

// Takes slot id for a new window (everything but the window itself).
void belege_slot(int id, const std::string& dateiname) {
    auto& t = tabelle();
    WindowSlot& s = t.slots[id];
    intern::setze_slot_zurueck(s);
    s.dateiname = dateiname;
    s.benutzt = 1;
    const int alt = t.offene_fenster++;
    fenster_zahl_geaendert(alt, t.offene_fenster);
    t.hoechste_id = std::max(t.hoechste_id, id);
    anordnung_push(0);
}

void gib_slot_zurueck(int id) {
    auto& t = tabelle();
    t.slots[id].benutzt = 0;
    t.slots[id].dateiname.clear();
    intern::berechne_hoechste_id();
    const int alt = t.offene_fenster--;
    fenster_zahl_geaendert(alt, t.offene_fenster);
    anordnung_nach_schliessen();
}

}  // namespace

int fenster_id(hwnd h) {
    if (h == 0 || !plattform::ist_fenster(h) || plattform::klasse_von(h) != "ZEBO.Child") return -1;
    const std::int64_t id = plattform::fenster_wort(h, 0);
    return id >= 0 && id < static_cast<std::int64_t>(tabelle().slots.size()) ? static_cast<int>(id) : -1;
}

int oeffne_fenster(const std::string& dateiname) {
    auto& t = tabelle();
    if (!t.gebaut) return -1;
    if (dateiname.size() > max_dateiname) {
        melde_zu_langen_namen(dateiname);
        return -1;
    }
    const int id = finde_freien_slot();
    if (id < 0) {
        task_warnung("Es ist kein Fenster mehr frei");
        return -1;
    }
    const bool doppelt = name_schon_offen(dateiname);
    sichere_fenster_zustand(t.aktives_fenster);
    belege_slot(id, dateiname);
    const hwnd h = plattform::erzeuge_fenster(
        "ZEBO.Child", dateiname, plattform::WS_STANDARD | plattform::WS_VSCROLL | plattform::WS_HSCROLL,
        anfangs_lage(), rahmen_fenster(), id);
    if (h == 0) {
        gib_slot_zurueck(id);
        warnung("Das Fenster kann nicht erzeugt werden:\n\n" + dateiname);
        return -1;
    }
    t.slots[id].fenster_hwnd = h;
    plattform::setze_fenster_wort(h, 0, id);
    plattform::zeige_fenster(h, plattform::ZM_NORMAL);
    plattform::setze_fokus(h);  // the activation loads the new window's state
    if (t.offene_fenster >= 2)
        plattform::poste(rahmen_fenster(), plattform::N_BEFEHL,
                         plattform::befehl_wparam(befehl_ueberlappend, plattform::Q_MENUE), 0);
    if (doppelt)
        besitzer_warnung(rahmen_fenster(), "ACHTUNG\n\nEin Fenster mit dem Namen\n\n" + dateiname +
                                               "\n\nist schon vorhanden");
    return id;
}

}  // namespace zebo
