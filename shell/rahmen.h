// Services of the frame window that the text windows use.
#pragma once

#include "plattform/plattform.h"

namespace zebo {

plattform::hwnd rahmen_fenster();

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
