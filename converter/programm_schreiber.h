// The texts of the generated program that both conversions share: the
// header, the "MITTEILUNG" comment box, the error comments, the program tail
// in all "datenausgabe" variants, and the closing message shown at the end.
// Everything uses "\n"; the output file turns it into CR LF.
#pragma once

#include <string>

#include "converter/einstellungen.h"
#include "converter/variablen_tabelle.h"

namespace zebo::konverter {

enum class quelle { spss, excel };
// How the data file is read: fixed columns (SPSS) or free format (Excel).
enum class lese_format { fix, frei };

enum datenausgabe_art : int { ausgabe_nein = 0, ausgabe_direkt_frei = 1, ausgabe_frei = 2, ausgabe_fix = 3 };

struct zaehler {
    int n = 0;
    int v_namen_laenge = 0;
    int a_namen = 0;
    int a_namen_laenge = 0;
};

// From "#ZebPrg" down to and including "ANFANG".
std::string programm_kopf(const konverter_einstellungen& e, quelle q);
std::string mitteilung_kasten(const std::string& programmdatei);

std::string fehler_kommentar(const std::string& meldung);
std::string zu_viele_variablen_kommentar();
std::string keine_variablen_kommentar();
// An empty table: the same finding, without the hint at the SPSS version.
std::string keine_spalten_kommentar();

// From the block of lengths down to the final "ENDE" and line feed.
std::string programm_schluss(const variablen_tabelle& tabelle, const zaehler& z,
                             const konverter_einstellungen& e, lese_format format);

// The text of the closing box "Mitteilung" (UTF-8).
std::string abschluss_meldung(const konverter_einstellungen& e);

}  // namespace zebo::konverter
