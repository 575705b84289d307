/*
 * Arranges the open text windows inside the frame's text area. ordne_fenster_an maps menu,
 * tool-bar and second-cascade commands to a basic arrangement and saves the active window's state.
 * It then either restores minimised windows, fills the area with the active window, or moves the
 * visible windows to rectangles from berechne_anordnung. That function takes the measurements from
 * aktuelle_anordnungs_masse as a parameter and only computes. Afterwards anordnung_neu records the
 * arrangement and focus returns to the active window.
 */
#include "shell/anordnung.h"

#include <algorithm>

#include "resources/befehle.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

using plattform::rechteck;

namespace {

// Converts a size into edges, for example lage(10, 20, 100, 50) gives {10, 20, 110, 70}.
rechteck lage(int links, int oben, int breite, int hoehe) {
    return rechteck{links, oben, links + breite, oben + hoehe};
}

// The tool-bar buttons and the second cascade item do what their menu twin does.
int grund_art(int befehl) {
    switch (befehl) {
        case IDM_UEBERLAPPEND_2:
        case IDM_KNOPF_UEBERLAPPEND: return IDM_UEBERLAPPEND;
        case IDM_KNOPF_TREPPE: return IDM_TREPPE;
        case IDM_KNOPF_NEBENEINANDER: return IDM_NEBENEINANDER;
        case IDM_KNOPF_UNTEREINANDER: return IDM_UNTEREINANDER;
        default: return befehl;
    }
}

// Used only to skip moving the mouse pointer after an overlap arrangement.
bool von_der_leiste(int befehl, int quelle) {
    return quelle == plattform::Q_LEISTE || (befehl >= IDM_KNOPF_TREPPE && befehl <= IDM_KNOPF_UNTEREINANDER);
}

// Indexes slots directly, so id must be a valid slot index.
plattform::hwnd hwnd_von(int id) { return tabelle().slots[id].fenster_hwnd; }

// Open windows in id order; the active one last when `aktives_zuletzt`.
std::vector<int> offene_ids(bool aktives_zuletzt) {
    std::vector<int> ids;
    const FensterTabelle& t = tabelle();
    for (int id = 0; id < static_cast<int>(t.slots.size()); ++id)
        if (t.slots[id].benutzt) ids.push_back(id);
    if (aktives_zuletzt) {
        auto aktiv = std::find(ids.begin(), ids.end(), t.aktives_fenster);
        // Moves the active id to the end and keeps the others in order: {0, 2, 5} with 2 active
        // becomes {0, 5, 2}; an active window that is not open leaves the list unchanged.
        if (aktiv != ids.end()) std::rotate(aktiv, aktiv + 1, ids.end());
    }
    return ids;
}

int aktives_id() {
    const int id = tabelle().aktives_fenster;
    return ist_offen(id) ? id : -1;
}

void aktiviere_aktives() {
    const int id = aktives_id();
    // A minimised active window does not get the focus.
    if (id >= 0 && !plattform::ist_minimiert(hwnd_von(id))) plattform::setze_fokus(hwnd_von(id));
}

// The mouse pointer goes onto the caption of the active window (screen coordinates).
void maus_auf_titel(const rechteck& fenster) {
    const plattform::hwnd rahmen = rahmen_fenster();
    const rechteck aussen = plattform::fenster_rechteck(rahmen);
    // The frame's client origin is estimated from its outer rectangle plus the border, caption and
    // menu heights; the pointer then goes to the horizontal centre of the window and the middle of
    // its caption.
    const int client_x = aussen.links + plattform::system_metrik(plattform::M_RAHMEN_BREITE);
    const int client_y = aussen.oben + plattform::system_metrik(plattform::M_TITEL_HOEHE) +
                         plattform::system_metrik(plattform::M_RAHMEN_HOEHE) +
                         plattform::system_metrik(plattform::M_MENUE_HOEHE);
    plattform::setze_mauszeiger_pos(
        client_x + fenster.links + fenster.breite() / 2,
        client_y + fenster.oben + plattform::system_metrik(plattform::M_RAHMEN_HOEHE) +
            plattform::system_metrik(plattform::M_TITEL_HOEHE) / 2);
}

// Restores every minimised window, then stacks all open windows, not just the restored ones, in
// equal horizontal strips; if none was minimised, nothing moves.
void hole_minimierte() {
    std::vector<int> ids = offene_ids(false);
    bool einer_minimiert = false;
    for (int id : ids)
        if (plattform::ist_minimiert(hwnd_von(id))) {
            plattform::zeige_fenster(hwnd_von(id), plattform::ZM_WIEDERHERSTELLEN);
            einer_minimiert = true;
        }
    if (!einer_minimiert) {
        warnung("keine minimierten Fenster vorhanden");
        return;
    }
    const auto lagen = berechne_anordnung(IDM_HOLE_MINIMIERTE, static_cast<int>(ids.size()), false,
                                          aktuelle_anordnungs_masse());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A restored window may come back maximised: it must be normal to be stacked.
        if (plattform::ist_maximiert(hwnd_von(ids[i])))
            plattform::zeige_fenster(hwnd_von(ids[i]), plattform::ZM_WIEDERHERSTELLEN);
        plattform::bewege_fenster(hwnd_von(ids[i]), lagen[i]);
    }
    anordnung_neu(IDM_HOLE_MINIMIERTE);
    aktiviere_aktives();
}

void fuelle_bereich() {
    const int id = aktives_id();
    if (id < 0) return;
    const plattform::hwnd h = hwnd_von(id);
    if (plattform::ist_minimiert(h) || plattform::ist_maximiert(h))
        plattform::zeige_fenster(h, plattform::ZM_WIEDERHERSTELLEN);
    plattform::bewege_fenster(h, aktuelle_anordnungs_masse().bereich);
    anordnung_oben_setzen(0);
    aktiviere_aktives();
}

}  // namespace

anordnungs_masse aktuelle_anordnungs_masse() {
    anordnungs_masse m;
    m.bereich = plattform::text_bereich(rahmen_fenster());
    m.rahmen_hoehe = plattform::system_metrik(plattform::M_RAHMEN_HOEHE);
    m.titel_hoehe = plattform::system_metrik(plattform::M_TITEL_HOEHE);
    m.vscroll_breite = plattform::system_metrik(plattform::M_VSCROLL_BREITE);
    m.hscroll_hoehe = plattform::system_metrik(plattform::M_HSCROLL_HOEHE);
    return m;
}

std::vector<rechteck> berechne_anordnung(int art, int k, bool reserve, const anordnungs_masse& m) {
    std::vector<rechteck> lagen;
    // k of 0 or less gives an empty list.
    if (k <= 0) return lagen;
    const int links = m.bereich.links, oben = m.bereich.oben;
    const int breite = m.bereich.breite();
    // With reserve, two border heights and one caption height are kept free at the bottom for the
    // minimised windows.
    const int hoehe = m.bereich.hoehe() - (reserve ? 2 * m.rahmen_hoehe + m.titel_hoehe : 0);
    const int stufe = m.rahmen_hoehe + m.titel_hoehe;
    for (int i = 0; i < k; ++i) {
        switch (art) {
            // Example with area 0,0 of 600 by 400, border 4, caption 20, scroll bar 16 and k = 3:
            // the step is 24; i = 0 gives top 3, width 568, height 400; i = 2 gives top 51, width
            // 600, height 352.
            case IDM_UEBERLAPPEND:
                lagen.push_back(lage(links, oben + i * stufe + 3, breite - (k - i - 1) * m.vscroll_breite,
                                     hoehe - i * stufe));
                break;
            case IDM_TREPPE:
                lagen.push_back(lage(links, oben + 3, breite - (k - i - 1) * m.vscroll_breite,
                                     hoehe - i * m.hscroll_hoehe));
                break;
            case IDM_NEBENEINANDER:
            case IDM_ALLE_MINIMIEREN:
                // Integer division: 600 wide with k = 7 gives 85 each and leaves 5 pixels on the
                // right. Minimise-all uses the same tiles.
                lagen.push_back(lage(links + i * (breite / k), oben, breite / k, hoehe));
                break;
            case IDM_UNTEREINANDER:
                lagen.push_back(lage(links, oben + i * (hoehe / k), breite, hoehe / k));
                break;
            case IDM_HOLE_MINIMIERTE:
                // Uses the full area height and ignores reserve.
                lagen.push_back(lage(links, oben + i * (m.bereich.hoehe() / k), breite, m.bereich.hoehe() / k));
                break;
            default:
                // An unknown art puts every window over the whole area.
                lagen.push_back(m.bereich);
                break;
        }
    }
    return lagen;
}

bool ist_anordnungs_befehl(int befehl) {
    return (befehl >= IDM_TREPPE && befehl <= IDM_HOLE_MINIMIERTE) ||
           befehl == IDM_GANZES_FENSTER || (befehl >= IDM_KNOPF_TREPPE && befehl <= IDM_KNOPF_UNTEREINANDER);
}

void ordne_fenster_an(int befehl, int quelle) {
    // Does nothing until the window table is built.
    if (!tabelle().gebaut) return;
    const int art = grund_art(befehl);
    // The active window's state is saved before any window is moved.
    if (aktives_id() >= 0) sichere_fenster_zustand(aktives_id());
    if (art == IDM_HOLE_MINIMIERTE) return hole_minimierte();
    if (art == IDM_GANZES_FENSTER) return fuelle_bereich();

    // For overlap and staircase, the active window gets the last rectangle, which in both layouts
    // has the full width.
    const bool aktives_zuletzt = art == IDM_UEBERLAPPEND || art == IDM_TREPPE;
    std::vector<int> sichtbar;
    bool reserve = false;
    for (int id : offene_ids(aktives_zuletzt)) {
        // Minimised windows get no rectangle, but their presence reserves the bottom strip.
        if (plattform::ist_minimiert(hwnd_von(id))) reserve = true;
        else sichtbar.push_back(id);
    }
    if (sichtbar.empty()) return;

    const auto lagen = berechne_anordnung(art, static_cast<int>(sichtbar.size()), reserve,
                                          aktuelle_anordnungs_masse());
    for (std::size_t i = 0; i < sichtbar.size(); ++i) {
        const plattform::hwnd h = hwnd_von(sichtbar[i]);
        if (plattform::ist_maximiert(h)) plattform::zeige_fenster(h, plattform::ZM_WIEDERHERSTELLEN);
        plattform::bewege_fenster(h, lagen[i]);
        // Each window is moved to its tile before it is minimised.
        if (art == IDM_ALLE_MINIMIEREN) plattform::zeige_fenster(h, plattform::ZM_MINIMIERT);
    }
    // Minimise-all is recorded as arrangement 0.
    anordnung_neu(art == IDM_ALLE_MINIMIEREN ? 0 : art);
    if (art == IDM_ALLE_MINIMIEREN) return;
    aktiviere_aktives();
    // The pointer moves only for overlap arrangements started from the menu, and only when an
    // active window is open.
    if (art == IDM_UEBERLAPPEND && !von_der_leiste(befehl, quelle) && aktives_id() >= 0)
        maus_auf_titel(plattform::fenster_rechteck(hwnd_von(aktives_id())));
}

}  // namespace zebo
