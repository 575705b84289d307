// Services of the frame window that the text windows use.
#pragma once

#include <string>

#include "plattform/plattform.h"

namespace zebo {

plattform::hwnd rahmen_fenster();

// The frame's window procedure (class "ZEBO").
plattform::lresult rahmen_prozedur(plattform::hwnd h, unsigned msg, plattform::wparam wp, plattform::lparam lp);

// 1 when the platform is an old one that needs Windows metafiles instead of
// enhanced ones; read from the platform version when the frame paints.
extern int alte_plattform;

// The run over the files of a folder replaces (else it searches); meaningful
// while suche_ueber_dateien_aktiv is set.
extern bool ersetzen_ueber_dateien;

// "Tabellen-Rahmen zeichnen" is switched on (the frame toggles it, command 207).
bool tabellen_rahmen_an();

// Forgets all frame state (the program's end, tests).
void rahmen_zuruecksetzen();

// The arrangement stack: opening a window pushes 0; closing pops one entry and
// re-posts the arrangement now on top when it is not 0.
void anordnung_push(int befehl);
void anordnung_nach_schliessen();
int anordnung_oben();

// Called by the window table after offene_fenster changed: enables the items
// that need one (two) windows, or disables them and shows the frame's hint.
void fenster_zahl_geaendert(int alt, int neu);
// The run command (menu 20, tool-bar "Rechne").
void lauf_befehl_aktivieren(bool an);
// Resets the cursor position display of the tool bar.
void cursor_anzeige_zuruecksetzen();

// Help display (file in ZEBO_RSC, first and second section, mode 0, 1 or 2).
void zeige_hilfe(const std::string& datei, int erster, int zweiter, int modus);

// Checks our own tables; with immer_melden a sound state shows "Heap_OK %s".
// Returns 1 when sound, 0 after the "Heap_BADNODE" message.
int heap_pruefung(const char* label, bool immer_melden = false);

}  // namespace zebo
