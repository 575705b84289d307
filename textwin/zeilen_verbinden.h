// Joining the cursor line with the line above (Backspace at the line start,
// and the line command "Verbinde zwei Zeilen").
#pragma once

namespace zebo {

// Appends the active window's cursor line to the text of the line above and
// removes it; the caret stands after the former end of the upper text.
// Not on line 0 nor below the text; refused with a message when the joined
// line would be longer than L. Returns 1 when joined.
int verbinde_mit_zeile_darueber();

}  // namespace zebo
