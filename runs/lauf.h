// Program runs and result windows: the run commands of the frame, the
// engine's completion message, and what a result window adds to a text
// window (error jump, help and graph buttons, putting a graph back).
#pragma once

#include <functional>
#include <string>

#include "plattform/plattform.h"

namespace zebo {

// Registers the run commands, the completion message and the result windows'
// hooks in the plug-in registry.
void lauf_anmelden();

// The frame commands 20/217, 19, 30/218, 21, 36 and 226.
void lauf_rahmen_befehl(int befehl);

// "ZeboFertig" from the engine: wp = completion code, lp = the run number of
// command-line field 7 (0 when the engine does not give it).
void lauf_fertig_nachricht(plattform::wparam wp, plattform::lparam lp);

// The frame listens for messages of the engines (opened before the first
// start at the latest); false when it cannot.
bool lauf_empfang_oeffnen();

// Text commands of result windows (161, the jump to the next error or
// warning) for window id; 1 when the command was handled.
int lauf_text_befehl(int id, int befehl);

// A left click in the active window id, the caret before the clicked
// character: help and graph buttons of results; true when one was hit.
bool ergebnis_klick(int id);

// "ZeboGrafikFertig" with n lines for text window id: the graph goes back into its text.
void setze_grafik_ein(int id, int n);

// The preparation of lines 4 and 5 of a result in window id (completion
// code 120 or 110) and the line piece of a short program's result. The
// loader may call it for every result it loads; it changes a text once only.
void bereite_ergebnis_vor(int id);

// Steps 4 and 5 after a result or help program has been loaded into window
// id: the boxes, the cursor on the first error, the layout pass and (when
// `zurueck_speichern`) the save back to its file.
void nach_ergebnis_laden(int id, bool doppelt, bool zurueck_speichern);

// A graphics window opened through grafik_oeffnen has closed (at most 9 are open).
void grafik_fenster_geschlossen();

}  // namespace zebo
