// "Tabellen-Rahmen zeichnen": while the switch is on, the number pad draws
// the single-line box characters of code page 850 at the caret (in ANSI mode
// their best fit "+", "-" and "|"). The pad is laid out like the frame:
//
//   7 ┌   8 ┬   9 ┐
//   4 ├   5 ┼   6 ┤
//   1 └   2 ┴   3 ┘
//   0 ─   , │
#pragma once

namespace zebo::editieren {

// The byte the number-pad key draws in the character mode; 0 for another key.
unsigned char rahmen_zeichen(int taste, bool ansi);

// The key in window id draws its frame character over the character at the
// caret, and the caret moves one column on; true when the key was one of the pad's.
bool zeichne_rahmen(int id, int taste);

}  // namespace zebo::editieren
