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

// ------------------------------------------------------------------ cursor
// How the view follows a cursor that is set: the lines (it stays, it follows
// as the cursor keys make it follow, it moves only when the line is out of
// sight and then keeps `wert` lines above it, or `wert` becomes the first
// visible line), and whether it moves sideways to show the caret's column.
struct sicht {
    enum class art { bleibt, folgt, abstand, oberste };
    art zeilen = art::folgt;
    std::int32_t wert = 0;
    bool spalte_folgt = false;

    static sicht bleibt(bool spalte_folgt = false) { return {art::bleibt, 0, spalte_folgt}; }
    static sicht folgt(bool spalte_folgt = false) { return {art::folgt, 0, spalte_folgt}; }
    static sicht mit_abstand(std::int32_t zeilen_darueber) { return {art::abstand, zeilen_darueber, false}; }
    static sicht oberste_zeile(std::int32_t zeile) { return {art::oberste, zeile, false}; }
};

// Every move of the cursor goes through here: keys, mouse, scroll bars,
// go-to-line, jump marks, the error jump, a graph put back, the help. The
// cursor of window id goes to `zeile` (from 0) and `spalte` (-1 = before the
// first character), both kept in range; for the active window the view, the
// caret, both scroll bars and the position display follow, for another
// window its stored view values change and it is repainted when shown.
void setze_cursor(int id, std::int64_t zeile, std::int32_t spalte, sicht s = sicht::folgt());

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
