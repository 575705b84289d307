// Shared helpers of the text view's files (keys, typing, mouse, scrolling,
// painting, marks). They work on the active window's current values; not for
// other parts, which use text_fenster.h.
#pragma once

#include <cstdint>

#include "plattform/plattform.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::ansicht {

// Keyboard and wheel state of the view (one for all windows).
struct Zustand {
    bool shift = false, strg = false, alt = false;
    std::int32_t shift_zeile = 0;  // cursor line when Shift went down
    int rad_rest = 0;              // accumulated wheel delta
    bool zeichen_verwerfen = false;  // a number-pad key drew a table frame: its character goes
};
Zustand& zustand();

// The active window's id and handle; -1 / 0 when none.
int aktive_id();
plattform::hwnd aktives_hwnd();

// The text font of the settings (its size in points at 96 pixels per inch).
plattform::schrift_wahl text_schrift();
// The paint message: every visible line, the area below the text, the display.
void zeichne_fenster(plattform::hwnd h);

// ---------------------------------------------------------------- cursor
// The caret, both scroll positions and the cursor position display follow
// the current cursor line and column.
void cursor_bewegt();
void setze_caret();

// ---------------------------------------------------------------- view
// Repaints every visible line of the active window (page moves, jumps).
void alles_neu();
// Keeps the cursor line visible: a step of one line scrolls the window
// contents, a larger one moves the view and repaints.
void zeige_cursor_zeile();
// Keeps the cursor column visible (moves the view sideways and repaints).
void zeige_cursor_spalte();
// The view shows line `zeile` (first visible line moved only when needed).
void zeige_zeile(std::int32_t zeile);

// ---------------------------------------------------------------- editing helpers
// The cursor line exists (2.2-B: lines below the text are legal caret places).
bool cursor_zeile_da();
// Provides the missing lines up to the cursor line; false after a message.
bool cursor_zeile_bereitstellen();
// Marks the active window's text as changed.
void geaendert();
// Tab width of the Tab key (a width below 1 counts as 3).
int tab_weite();

// ---------------------------------------------------------------- keys
void taste_runter(plattform::hwnd h, int taste);
void taste_hoch(int taste);
void zeichen(plattform::hwnd h, int code);

// Cursor moves of the keys, also used by commands and scroll bars.
void hoch();
void runter();
void links();
void rechts();
void pos1();
void ende();
void bild_hoch();
void bild_runter();
void erste_zeile();
void letzte_zeile();
void einfuegemodus_setzen(bool an);

// ---------------------------------------------------------------- scroll bars, wheel, mouse
void vscroll(int code, int pos);
void hscroll(int code, int pos);
void rad(plattform::hwnd h, int delta);
void maus_links(plattform::hwnd h, plattform::wparam wp, plattform::lparam lp);
void maus_doppel(plattform::hwnd h, plattform::wparam wp, plattform::lparam lp);
// The left button went up: a pressed mask button acts.
void maus_links_hoch(plattform::hwnd h);
void maus_rechts(plattform::hwnd h);

// ---------------------------------------------------------------- commands
// Jump marks: 6, 351..358, 371..378. True when `befehl` was one of them.
bool marken_befehl(int befehl);
// "Gehe zu Zeile ..." (150).
void gehe_zu_zeile();
// "ASCII-Code Zeichen unter Crs" (206).
void zeichen_code();

}  // namespace zebo::ansicht
