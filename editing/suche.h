// Search in the active window: find next, showing a match, the end messages,
// and the commands "Suchen" (160) and "Wiederhole" (161).
#pragma once

#include <cstdint>

#include "plattform/geraet.h"

namespace zebo::editieren {

struct fund_ort {
    std::int64_t zeile = -1;  // -1: none
    std::int32_t spalte = -1;
    std::int32_t laenge = 0;
};

// The cursor and the first visible line of the active window, to go back to
// when a search ends without a match.
struct ansicht_merk {
    std::int64_t zeile;
    std::int32_t spalte, oberste;
};
ansicht_merk merke_ansicht();
void stelle_her(int id, const ansicht_merk& m);

// The first match of the search state's word in window id from line `zeile`,
// column `ab`, to line `bis` (empty lines skipped; later lines from column 0).
fund_ort finde_naechsten(int id, std::int64_t zeile, std::int32_t ab, std::int64_t bis);

// The match becomes the search state's match; with `zeigen` the cursor goes
// after it, the view follows (the match line as 7th visible line when it was
// out of sight), the match is drawn highlighted, and a beep sounds.
void nimm_fund(int id, const fund_ort& f, bool zeigen);

// The column from which a repeated search goes on in the cursor line: one
// after the last match's start while the caret still stands after that
// match (overlapping matches are found), else after the caret.
std::int32_t weiter_ab(int id);

// Draws the highlighted match over a painted line, while the caret stands after it.
void male_fund(int id, std::int64_t zeile, plattform::Geraet& g, int y);

// Sets the range of a new search in window id from the state's `bereich`
// (the cursor moves to the range's start for "ab Textanfang" and "in Block");
// false with the message when there is no block in that window.
bool setze_bereich(int id);

// A new search or replace begins in window id: its counts start, its range
// is set (setze_bereich); false when there is no range.
bool beginne_im_fenster(int id);

// The keyboard goes back to the active text window after a search's dialogs.
void fokus_zum_aktiven_fenster();

// 160, 161 and 162 for the active window id; true when handled.
bool suche_befehl(int id, int befehl);

}  // namespace zebo::editieren
