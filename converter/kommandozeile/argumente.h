// The command line of zebosps in batch mode: which files to convert and the
// settings that the dialogs would otherwise ask for.
#pragma once

#include <string>
#include <vector>

#include "converter/einstellungen.h"

namespace zebo::zebosps {

enum class auftrag_art { spss, excel };

struct auftrag {
    auftrag_art art = auftrag_art::excel;
    std::string eingabe;  // the SPSS listing or the Excel text
    std::string daten;    // SPSS only: the data file
};

struct aufruf {
    bool hilfe = false;
    // The dialog fields; `namensquelle` is taken from the two fields below per kind.
    konverter::konverter_einstellungen einstellungen;
    int spss_namensquelle = 2;   // --namen labels|namen
    int excel_namensquelle = 2;  // --namen-erste-zeile ja|nein
    std::string programm;        // --programm; empty: derived
    std::vector<auftrag> auftraege;
};

// The parsed call, or a German text saying what is wrong with it.
struct auswertung {
    aufruf ergebnis;
    std::string fehler;  // empty: the call is right
};

auswertung werte_aus(const std::vector<std::string>& argumente);

extern const char* const verwendung;

}  // namespace zebo::zebosps
