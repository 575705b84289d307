// Buttons in a mask line: four characters from `knopf_zeichen` on (marker,
// two-character number, kind letter), recognised only at the fourteen button
// columns. Their kinds, bitmaps and help texts, the hit test over a line, and
// the input field a button acts on. Pure functions over a line's bytes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zebo::masken {

inline constexpr std::array<int, 14> knopf_spalten{2, 3, 6, 7, 8, 11, 14, 15, 17, 19, 25, 29, 40, 60};
inline constexpr int knopf_breite = 4;  // cells

bool ist_knopf_spalte(int spalte);

// The kinds of the help texts and of the hand-over to the actions.
inline constexpr int art_auswahl = 1, art_datei_einsetzen = 4, art_raus_rein = 5, art_variablen = 7,
                     art_raus_rein_2 = 8, art_tabellenvariable = 12, art_auswahl_liste3 = 13,
                     art_schreibsperre = 14, art_rauf = 19, art_runter = 20;

// The kind of a kind letter; an "r" gives its front half (19).
int knopf_art(char buchstabe);
// The bitmap the button is painted with; the pressed image is the next id.
// `haelfte` 1 = the back half of an "r" button.
int knopf_bitmap(char buchstabe, int haelfte = 0);
// The normal bitmap the action repaints after a click of kind `art`.
int bitmap_nach_aktion(int art);
// The help text of a kind (title, blank line, explanation); empty for kind 23.
std::string knopf_hilfe(int art);
// Its first line (the status bar shows it).
std::string knopf_name(int art);

// A picture marker: "@" at offset +3.
inline constexpr char bild_buchstabe = '@';

// The marker at `spalte` of the line begins a button (not a picture).
bool ist_knopf(std::string_view zeile, int spalte, unsigned char knopf_zeichen);

struct knopf_treffer {
    int spalte = 0;  // the marker's column
    int art = 0;     // 19/20 by the half of an "r" button
};
// The button whose four cells hold the caret (crs_spalte: the caret stands
// before the character at crs_spalte + 1, so a click on the marker's cell
// gives marker column - 1); nothing when the caret is on no button.
std::optional<knopf_treffer> treffe_knopf(std::string_view zeile, int crs_spalte, unsigned char knopf_zeichen);

// The field behind a button at marker column m: the column after the first
// "[" at or after m + 4, and the column before the first "]" from there;
// 0 when there is none.
int feld_anfang_von(std::string_view zeile, int marker_spalte);
int feld_ende_von(std::string_view zeile, int marker_spalte);
// The field behind the button holds only blanks or nothing (or there is no field).
bool feld_ist_leer(std::string_view zeile, int marker_spalte);
// The text of the field behind the button (empty when there is none).
std::string feld_text_von(std::string_view zeile, int marker_spalte);

}  // namespace zebo::masken
