// The Excel conversion: a table saved as tab-separated text becomes a data
// file in free format (items in lines of about 78 columns) and a program
// that reads it. Each column is classified as it goes (text or number,
// width, decimals).
#pragma once

#include <string>
#include <string_view>

#include "converter/einstellungen.h"
#include "converter/schnittstellen.h"
#include "converter/variablen_tabelle.h"

namespace zebo::konverter {

enum class feld_art { fehlend, zahl, text };

// Trims the field's blanks and turns every "," into "." (in place), then
// tells what the field is: empty is missing; digits with at most one "."
// (and a sign in front) are a number; anything else is text.
feld_art klassifiziere(std::string& feld);
// The same on a view: `feld` becomes the trimmed field; only a field with a
// "," is copied (into `platz`, the view then points there).
feld_art klassifiziere(std::string_view& feld, std::string& platz);

// Updates the column statistics of row `v` with a classified field.
void zaehle_feld(variable& v, std::string_view feld, feld_art art);

// The field's item for the data file: "KW ", "'text'  " or "12.5  ". An
// apostrophe inside a text becomes "^", so that it cannot end the value.
std::string daten_eintrag(std::string_view feld, feld_art art);
// Appends that item to `ausgabe`.
void haenge_daten_eintrag_an(std::string_view feld, feld_art art, std::string& ausgabe);

// Appends the items of one data line, breaking the line before an item that
// takes the running length beyond 78; the break is a line feed, or the line
// end given (CR LF for a writer that appends to the file's buffer itself).
class daten_zeile {
public:
    explicit daten_zeile(std::string_view zeilenende = "\n") : zeilenende_(zeilenende) {}
    void beginne() { laenge_ = 0; }
    void fuege_an(std::string_view eintrag, std::string& ausgabe);
    // The item of a classified field, without building it first, with the
    // field's bytes as they are; gives where they start, for the caller to
    // rewrite "," and "'".
    std::size_t fuege_an(std::string_view feld, feld_art art, std::string& ausgabe);

private:
    // Counts the item in and breaks the line before it when it would pass column 78.
    void brich_um_vor(std::size_t eintrag_laenge, std::string& ausgabe);

    std::size_t laenge_ = 0;
    std::string_view zeilenende_;
};

int konvertiere_excel(konverter_einstellungen& e, umgebung& u);

}  // namespace zebo::konverter
