// Writing a text into an input field (`setze_feldtext`), as the button
// actions, the selection lists and the dialogs do.
#pragma once

#include <cstdint>
#include <string_view>

namespace zebo::masken {

enum class feldtext_modus {
    text = 1,            // plain text; a ";" behind the field goes right after "]"
    datei = 2,           // between double quotes (file names)
    text_ohne_semikolon = 3,  // plain text, a ";" behind the field stays where it is
    datei_fortsetzung = 4,    // no opening quote; closing quote and ";" appended
};

// Replaces the content of the field of window id whose first column is
// `erste_spalte` on line `zeile` by `text`. The field widens into the blanks
// right behind it before it moves the rest of the line, and narrows with
// blanks so that the text behind keeps its columns. A line that would grow
// beyond the line length is cut there, with the message. Under the write lock
// the field table follows and the line is repainted. 0 when the line holds no
// field there (nothing changed), else 1.
int setze_feldtext(int id, std::int64_t zeile, std::int32_t erste_spalte, std::string_view text,
                   feldtext_modus modus);

// The line-piece delete under the write lock: the field under the caret of
// the active window id becomes one blank, the caret goes to its start.
// "Cursor nicht in Editierfeld" and false when the caret is in none.
bool leere_feld_am_cursor(int id);

}  // namespace zebo::masken
