// Painting a mask: buttons as bitmaps over their four cells, pictures over
// the lines they reserve, shaded regions and their band lines, the title box
// as a raised panel, and under the write lock the sunken frames of the input
// fields (the field at the caret in the highlight colours). The marker
// characters are shown as blanks; the text itself is never changed.
#pragma once

#include <cstdint>

#include "plattform/geraet.h"

namespace zebo::masken {

// The mask display switch (on at start): off, masks are painted as plain text.
bool masken_anzeige();
void setze_masken_anzeige(bool an);

// Window id is painted as a mask (it holds one, or its lock is on).
bool ist_masken_fenster(int id);

// Paints line i of window id at y (the line painter's hook); false for a
// window that is not painted as a mask.
bool male_maskenzeile(int id, std::int64_t i, plattform::Geraet& g, int y);

// Repaints the button at marker column `spalte` of line i at once, normal or
// pressed (`haelfte` 1: only the back half of an "r" button is pressed).
void male_knopf(int id, std::int64_t i, int spalte, bool gedrueckt, int haelfte = 0);

// The caret of window id may leave the field drawn in the highlight colours
// (a cursor key, a click, Tab): the window is painted again.
void cursor_feld_veraltet(int id);

// Forgets the pictures read so far and the failures already reported.
void bilder_zuruecksetzen();

}  // namespace zebo::masken
