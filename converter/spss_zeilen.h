// The line tests of the SPSS dictionary listing. All of them use one
// tokenizer and never look past the end of their line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "converter/variablen_tabelle.h"

namespace zebo::konverter {

enum spss_layout : int { spss_bis_11_5 = 1, spss_ab_12 = 2 };

struct token {
    std::string_view text;
    // Column of the delimiter that ended the token; the line length when the
    // line ended it, the line length + 1 when the line ended before a token.
    std::size_t ende = 0;
};

// From `spalte` on: skip delimiters, then collect up to the next delimiter.
token lies_token(std::string_view zeile, std::size_t spalte, std::string_view trenner = " ");

// `text` equals `wort` (upper case) after conversion to upper case.
bool ist_wort(std::string_view text, std::string_view wort);

// The column header: a first token and a second one reading "POSITION"
// (up to 11.5) or "(POSITION)" (from 12.0).
bool ist_kopfzeile(std::string_view zeile, int layout);

struct variablen_zeile {
    std::string name;   // the SPSS name (first token)
    std::string label;  // the raw label text up to column 69, blanks kept
};

// A variable line: up to 11.5 a non-zero position in the token that starts
// at column 70 or later; from 12.0 a non-zero position between the first
// "(" after the name and the next ")".
std::optional<variablen_zeile> lies_variablen_zeile(std::string_view zeile, int layout);

// "WRITE FORMAT: <format>": the format token.
std::optional<std::string_view> schreibformat(std::string_view zeile);

// F8.2 gives typ 2, breite 8, dezimalen 2; A20 gives typ 1, breite 20.
void lies_schreibformat(std::string_view format, variable& v);

}  // namespace zebo::konverter
