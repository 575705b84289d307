// Result windows inside the runs subsystem: loading a result, the line piece
// of a prepared result, the error jump, buttons, the graph put-back.
#pragma once

#include <cstdint>
#include <string>

#include "runs/lauf_zustand.h"
#include "textwin/markierungen.h"

namespace zebo {

// Command 21 (nummer 0: the most recent run) or the completion of run `nummer`.
void lade_ergebnis(int nummer);

// The marked line piece (kept in the run state until the block marks exist).
// The line piece a prepared result marks: the mark of the whole program.
stueck_marke& markiertes_zeilen_stueck();
// Forgets what belongs to a closed window.
void ergebnis_fenster_geschlossen(int id);
// Forgets where the error jump stands (a fresh start).
void fehler_sprung_zuruecksetzen();

// The jump to the next "* Fehler", "* FEHLER" or "* WARNUNG" line of window
// id, from line `ab` (the first jump) or after the last hit. Returns the line
// found, or -1 (after the end box of the search when `melden`).
std::int64_t springe_zu_fehler(int id, bool vom_anfang, bool melden = true);

// The help file of help button number n (HILFE2.HLP ... HILFE13.HLP).
std::string hilfe_datei_fuer(int n);
// A help button of line i: its number, or -1 when the line holds none.
int hilfe_knopf_nummer(int id, std::int64_t i);
// A graph button at line i (its first line), or -1.
std::int64_t grafik_knopf_zeile(int id, std::int64_t i);
// A left click on line i, column k of window id: opens help or a graph.
bool klick_auf_knopf(int id, std::int64_t i, std::int32_t k);

// Command 226.
void zeige_daten();
// After a "Zeige Daten" result was loaded, "Gehe zu Zeile" (150) jumps once to
// the data: the first line of exactly 20 characters that begins with "E" and
// has "A" at character 16 becomes the first visible line, the cursor goes
// below it. True when the jump was pending (then the dialog is not shown).
void merke_daten_sprung();
void vergiss_daten_sprung();
bool springe_zu_daten(int id);

}  // namespace zebo
