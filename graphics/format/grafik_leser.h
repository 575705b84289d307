// The reader: finds the graph block that belongs to a caret line and reads it
// into the graph record. Every count and index that comes from the block is
// bounded; a block that ends early, a string that cannot be read and a
// matrix that is too large end reading with the reason, never beyond the
// lines of the source.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/format/grafik.h"
#include "graphics/format/token_leser.h"
#include "graphics/format/zeilen_quelle.h"

namespace zebo::grafik {

enum class lese_fehler {
    keiner,
    keine_daten,         // neither button line nor start line
    kein_etikett,        // a button line without its label line
    datei_fehlt,         // the graph file cannot be opened
    datei_ohne_etikett,  // the graph file lacks the label line
    keine_marke,         // no 4711, or the header ends early
    zu_gross,            // transposed with more than 60 rows or columns
    titel,
    spaltenname,
    zeilenname,
    wertematrix,
    speicher,            // more than the graph can hold: reading ends without a message
};

struct lese_optionen {
    bool ansi = false;       // the window works in the ANSI mode
    std::string rsc_ordner;  // the folder of graph files named in button lines
};

struct lese_ergebnis {
    lese_fehler fehler = lese_fehler::keiner;
    std::string meldung;             // the box text (UTF-8); empty: no message
    std::int64_t knopf_zeile = -1;   // the button line, when there is one
    std::string text_meldung;        // batch mode: the 44 characters for the fourth line below it
    bool ok() const { return fehler == lese_fehler::keiner; }
};

// Reads a block from the search for its start mark on.
lese_fehler lies_block(token_leser& t, grafik& g);
// Finds and reads the graph of caret line c.
lese_ergebnis lies_grafik(const zeilen_quelle& q, std::int64_t c, const lese_optionen& o, grafik& g);

std::string meldung_fuer(lese_fehler f, const std::string& pfad = {});
// The in-text message of batch mode; empty where the failure has none.
std::string text_meldung_fuer(lese_fehler f);

// Transposes values, second matrix, names and header counts (vertauscht = 1).
void transponiere(grafik& g);

}  // namespace zebo::grafik
