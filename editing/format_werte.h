// The formatting and page settings, kept for the program's run: the right
// margin, word wrap, stretching, the range of a reformat, the page length and
// page numbers; and which characters a line may be broken after.
#pragma once

#include <optional>
#include <string_view>

namespace zebo::editieren {

enum class format_bereich { keiner = 0, absatz = 1, ganzer_text = 2, block = 3 };

struct FormatWerte {
    int rechter_rand = 60;
    bool umbruch_an = false;
    bool dehnen = false;
    format_bereich bereich = format_bereich::keiner;
    int seitenlaenge = 60;
    bool seitenzahl_an = false;
    // Stretching alternates between the sides from line to line.
    bool dehnen_von_rechts = false;
};
FormatWerte& format_werte();
void format_werte_zuruecksetzen();

// A line may be broken after this character: the blank always; with
// stretching also * + - < = >, and when formatting (or left of the caret while
// typing) ! : ; ? as well.
bool ist_umbruch_zeichen(unsigned char c, bool dehnen, bool beim_formatieren);

// A whole number typed into a dialog (blanks around it allowed).
std::optional<int> lies_zahl(std::string_view text);
// Reads a margin or length typed into a dialog: a whole number of at least 1.
bool lies_positive_zahl(std::string_view text, int& wert);

}  // namespace zebo::editieren
