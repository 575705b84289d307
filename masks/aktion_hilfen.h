// What the button actions share: the button under a click read from its line
// (number characters, kind letter, field), whole lines rewritten or inserted,
// text files of the base folder read line by line, and the repaint after
// lines came or went.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dienste/teile.h"

namespace zebo::masken {

struct knopf_stelle {
    int id = -1;
    std::int64_t zeile = 0;
    int spalte = 0;        // the marker's column
    std::string text;      // the button's line
    char z1 = ' ', z2 = ' ';  // the two number characters
    char buchstabe = ' ';  // the kind letter
    int feld = 0;          // first column of the button's field, 0 when it has none
};
knopf_stelle stelle_von(const knopf_klick& k);
// The button number, or nothing after "Falsche Knopfziffer in Funktion prm_knopf_aktion ...".
std::optional<int> knopfziffer_von(const knopf_stelle& s);
void melde_falsche_knopfziffer();

// Line i of window id gets `text` as its whole text (cut at the line length);
// the window counts as changed.
void ersetze_zeile(int id, std::int64_t i, std::string_view text);
// The text from column `ab` on replaced by `rest` (the line padded with blanks up to `ab`).
void ersetze_ab(int id, std::int64_t i, int ab, std::string_view rest);
// Inserts `zeilen` before line `vor` (after the last line when vor is one
// beyond it); false after the table's message, nothing inserted then.
bool fuege_text_zeilen_ein(int id, std::int64_t vor, const std::vector<std::string>& zeilen);
// Removes lines a..b and lets the field table and the marks follow.
void entferne_text_zeilen(int id, std::int64_t a, std::int64_t b);
// After lines came or went: the field table is rebuilt under the lock, the window repainted.
void nach_zeilen_aenderung(int id);

// The lines of a text file (a CR before LF dropped, at most `hoechstens`
// lines); nothing when it cannot be read.
std::optional<std::vector<std::string>> lies_text_datei(const std::string& pfad, std::size_t hoechstens = 1000000);
// The lines of a delivered OEM file as the character mode in effect shows them.
void in_zeichenmodus(std::vector<std::string>& zeilen);

// "Finde nicht Datei\n ..\ZEBO_RSC\" + name.
void melde_fehlende_resource(const std::string& name);

}  // namespace zebo::masken
