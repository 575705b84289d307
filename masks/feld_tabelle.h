// The field table of the active mask window (`eingabefelder`): at most 200
// fields in text order, rebuilt when the write lock goes on, after a mask was
// loaded and after lines came or went; the typing in a field keeps it up to
// date line by line.
#pragma once

#include <cstdint>

namespace zebo::masken {

// Scans the text of window id from line 0 on and stops after the 200th field;
// returns the index of the last entry, -1 when there is none.
int baue_feldtabelle(int id);
// Rebuilds the table when it was built for another window or lines changed since.
void sorge_fuer_feldtabelle(int id);
// The table no longer fits the text of window id (lines removed or inserted,
// closed); -1: of any window.
void feldtabelle_veraltet(int id);
// The entries of line `zeile` are read again from the line (after typing in a
// field); the number of entries stays, so the 200 limit holds.
void erneuere_feldzeile(int id, std::int64_t zeile);

// The field of the cursor line that holds position p (the character at the
// caret): first column - vorn <= p <= last column + hinten. Of several, the
// nearest one that starts at or before p. Its index in the table, or -1.
int finde_feld(int id, std::int64_t zeile, std::int32_t p, int vorn, int hinten);

// The field that follows position p of line `zeile` in text order; -1 when none.
int naechstes_feld(std::int64_t zeile, std::int32_t p);

}  // namespace zebo::masken
