// The window procedure of the text windows (class "ZEBO.Child") and what the
// other parts use of the text view: the line painter and the cursor display.
#pragma once

#include <cstdint>
#include <string>

#include "plattform/plattform.h"

namespace zebo {

plattform::lresult text_fenster_prozedur(plattform::hwnd h, unsigned msg, plattform::wparam wp,
                                          plattform::lparam lp);

// The class "ZEBO.Child" with this procedure (redraw, double clicks, two window
// words, the first for the id), for the program entry to register.
plattform::fenster_klasse text_fenster_klasse();

// Line painter: repaints lines erste..letzte of window id, limited to the
// visible lines (a visible line below the text is cleared). Every part that
// changes text calls it for the lines it changed.
void zeilen_maler(int id, std::int64_t erste, std::int64_t letzte);

// The text of the cursor position display for cursor line and column, e.g.
// "Z    1  S  1" for the caret before the first character of line 0.
std::string cursor_anzeige_text(std::int64_t crs_zeile, std::int32_t crs_spalte);
// Refreshes the display in the tool bar from the active window's cursor.
void aktualisiere_cursor_anzeige();
// Paints the owner-drawn display button (the frame calls it for its button).
void zeichne_cursor_anzeige(const plattform::zeichne_element& e);

}  // namespace zebo
