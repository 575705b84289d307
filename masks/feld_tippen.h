// Typing under the write lock: characters go only into input fields, which
// grow and shrink with them while the text behind a field keeps its columns
// where a blank behind the "]" allows it; a ";" right after "]" goes with it.
#pragma once

namespace zebo::masken {

inline constexpr int max_feld_laenge = 192;

// A typed byte (in the code page of the character mode) at the caret of the
// active window id. Outside a field "Kein Eingabefeld"; a field at its limit
// (or a full line in insert mode) beeps with the length message. True = done.
bool tippe_in_feld(int id, unsigned char byte);
// Delete (the character right of the caret) or Backspace (the one left of it)
// inside a field; beeps outside one.
bool loesche_in_feld(int id, bool rueckwaerts);
// Tab: the caret goes to the start of the next field (the first one after the last).
void springe_zum_naechsten_feld(int id);

}  // namespace zebo::masken
