// What every subsystem may know of the frame window: its handle, the platform
// mode, the table-frame switch and the arrangement stack. The frame (shell)
// sets these; the text windows and the subsystems only read and push.
#pragma once

#include <vector>

#include "plattform/plattform.h"

namespace zebo {

plattform::hwnd rahmen_fenster();
// The frame sets its handle when it is created and 0 when it is destroyed.
void setze_rahmen_fenster(plattform::hwnd h);
// Restores the frame when it is minimised and gives it the focus (another
// process asked for it: a finished run, files handed over).
void rahmen_nach_vorn();

// 1 when the platform is an old one that needs Windows metafiles instead of
// enhanced ones; read from the platform version when the frame paints.
extern int alte_plattform;

// The run over the files of a folder replaces (else it searches); meaningful
// while suche_ueber_dateien_aktiv is set.
extern bool ersetzen_ueber_dateien;

// "Tabellen-Rahmen zeichnen" is switched on (the frame toggles it, command 207).
bool tabellen_rahmen_an();

// The arrangement stack: opening a window pushes 0; closing pops one entry and
// re-posts the arrangement now on top when it is not 0.
void anordnung_push(int befehl);
void anordnung_nach_schliessen();
int anordnung_oben();
// An arrangement command starts the stack anew with itself.
void anordnung_neu(int befehl);
void anordnung_oben_setzen(int befehl);
// The whole stack, bottom first (tests).
const std::vector<int>& anordnungs_stapel();
void anordnung_zuruecksetzen();

// Forgets the handle, the flags and the stack (the program's end, tests).
void rahmen_dienste_zuruecksetzen();

}  // namespace zebo
