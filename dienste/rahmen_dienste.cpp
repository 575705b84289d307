/*
 * Keeps the frame's handle, two flags and the arrangement stack as file-level state shared by
 * every caller. The stack starts as {0}, and no operation here leaves it empty, so back() is
 * always valid.
 */
#include "dienste/rahmen_dienste.h"

#include "resources/befehle.h"

namespace zebo {

int alte_plattform = 0;
bool ersetzen_ueber_dateien = false;

namespace {

plattform::hwnd& rahmen_handle() {
    static plattform::hwnd h = 0;
    return h;
}

std::vector<int>& stapel() {
    static std::vector<int> s{0};
    return s;
}

}  // namespace

plattform::hwnd rahmen_fenster() { return rahmen_handle(); }

void rahmen_nach_vorn() {
    const plattform::hwnd rahmen = rahmen_fenster();
    if (!rahmen) return;
    if (plattform::ist_minimiert(rahmen)) plattform::zeige_fenster(rahmen, plattform::ZM_WIEDERHERSTELLEN);
    plattform::setze_fokus(rahmen);
}

void setze_rahmen_fenster(plattform::hwnd h) { rahmen_handle() = h; }

bool tabellen_rahmen_an() {
    const plattform::hwnd h = rahmen_fenster();
    return h && plattform::menue_hat_haken(h, IDM_TABELLEN_RAHMEN);
}

void anordnung_push(int befehl) { stapel().push_back(befehl); }

int anordnung_oben() { return stapel().back(); }

void anordnung_neu(int befehl) { stapel() = {befehl}; }

void anordnung_oben_setzen(int befehl) { stapel().back() = befehl; }

// The bottom entry is never popped. Example: {UNTEREINANDER, 0} becomes {UNTEREINANDER}, and
// UNTEREINANDER is posted; {0} stays {0}, and nothing is posted.
void anordnung_nach_schliessen() {
    if (stapel().size() > 1) stapel().pop_back();
    int oben = stapel().back();
    if (oben == 0 || !rahmen_fenster()) return;
    // After "Hole minimierte Fenster" nothing is minimised any more: re-stacking
    // the windows is "Untereinander" (without the "keine minimierten" message).
    if (oben == IDM_HOLE_MINIMIERTE) oben = IDM_UNTEREINANDER;
    // The arrangement goes to the frame as a menu command message rather than being called
    // directly.
    plattform::poste(rahmen_fenster(), plattform::N_BEFEHL, plattform::befehl_wparam(oben, plattform::Q_MENUE));
}

const std::vector<int>& anordnungs_stapel() { return stapel(); }

void anordnung_zuruecksetzen() { stapel() = {0}; }

void rahmen_dienste_zuruecksetzen() {
    rahmen_handle() = 0;
    alte_plattform = 0;
    ersetzen_ueber_dateien = false;
    anordnung_zuruecksetzen();
}

}  // namespace zebo
