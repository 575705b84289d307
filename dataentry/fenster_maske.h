// The loaded entry mask in its text window: the check of the window's text,
// the program file, the fields of the form and the protected range.
#pragma once

#include <string>
#include <vector>

#include "dataentry/masken_pruefung.h"

namespace zebo::dateneingabe {

// The lines of window id as bytes.
std::vector<std::string> fenster_zeilen(int id);

// Checks the mask in window id (a field of the wrong width is corrected in
// the window) and takes its definitions and fields over; false after the
// messages, the mask is then not usable.
bool pruefe_fenster_maske(int id, pruef_anlass anlass);

// "\n" becomes CR LF.
std::string mit_crlf(const std::string& text);
// Writes the generated program to the mask's program file; false after a message.
bool schreibe_programm_datei(const eingabe_maske& m);

// The text between the brackets of field k, and the field filled with `text`
// (cut at its width, the rest blank).
std::string feld_text(std::size_t k);
void setze_feld_text(std::size_t k, const std::string& text);
void leere_felder();
// The field under the caret of the data-entry window, -1 when none: the
// caret stands on a character of the field or on its "]".
int feld_am_cursor();
// The caret before the first character of field k, the view following with context.
void gehe_zu_feld(std::size_t k);

// Line `zeile` of window id lies in the data-entry window's protected range:
// the header and the form, down to the line of "Eingabemaske.Ende".
bool ist_geschuetzt(int id, long zeile);

}  // namespace zebo::dateneingabe
