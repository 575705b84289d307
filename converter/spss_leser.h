// The SPSS conversion: reads the text listing of an SPSS dictionary (both
// layouts) line by line through the parser states, writes the names and
// value labels of the program, and rewrites decimal commas of the data file.
#pragma once

#include <string>
#include <string_view>

#include "converter/einstellungen.h"
#include "converter/programm_schreiber.h"
#include "converter/schnittstellen.h"
#include "converter/variablen_tabelle.h"

namespace zebo::konverter {

// The parser of the listing. Each line appends its part of the program text to `ausgabe`.
class spss_leser {
public:
    enum zustand_art : int {
        sucht_kopf = 0,        // looking for the column header
        erwartet_variable = 1, // expecting a variable line
        vor_format = 2,        // inside a variable, before its write format
        nach_format = 3,       // after the write format
        nach_kw = 4,           // after the missing values
    };

    spss_leser(const konverter_einstellungen& e, variablen_tabelle& tabelle, umgebung& u);

    // false: more variables than declared; the error comment has been
    // written, and the listing must not be read further.
    bool verarbeite(std::string_view zeile, std::string& ausgabe);
    // The end of the listing: the ";" that ends the names and, when no
    // variable was found, its error comment. Returns false in that case.
    bool beende(std::string& ausgabe);

    const zaehler& zaehlerstand() const { return zaehler_; }
    int zustand() const { return zustand_; }

private:
    bool variable_beginnt(std::string_view zeile, std::string& ausgabe);
    void nach_den_kw(std::string_view zeile, std::string& ausgabe);
    void wertelabel_schreiben(const std::string& roh, std::string& ausgabe);
    void nach_oem(std::string& text) const;

    const konverter_einstellungen& e_;
    variablen_tabelle& tabelle_;
    umgebung& u_;
    int zustand_ = sucht_kopf;
    int label_zaehler_ = 0;
    zaehler zaehler_;
};

// The whole conversion as the converter's menu item runs it after its
// settings dialog: 0 success, 1 failure, ergebnis_kein_speicher.
int konvertiere_spss(const konverter_einstellungen& e, umgebung& u);

}  // namespace zebo::konverter
