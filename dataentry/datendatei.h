// The data file of an entry mask: free-format text, one record after the
// other, each value followed by a blank, character values in single quotes,
// lines broken before they pass 78 characters, every record ending with a
// line break (CR LF). The reader takes back what the writer wrote, a quoted
// value split over lines included; every append and rewrite is checked.
#pragma once

#include <string>
#include <vector>

#include "dataentry/definition.h"

namespace zebo::dateneingabe {

constexpr std::size_t max_zeilen_laenge = 78;

// A record as it stands in the file: its values, character values with their quotes.
using datensatz = std::vector<std::string>;

// The text without leading and trailing blanks.
std::string getrimmt(const std::string& s);

// The value of a field as it is written: the trimmed text; an empty field its
// missing-value code; a character value quoted, its quotes replaced by "^".
std::string wert_fuer_datei(const variablen_def& d, const std::string& feld_text);
// A value of the file as it is shown in a field (a quoted value without its quotes).
std::string wert_fuer_feld(const std::string& wert);
// The text of one record, with its line breaks.
std::string datensatz_text(const datensatz& werte);

// Splits the file's text into records of n values; over-long records are cut,
// a short last record is kept; `max_saetze` > 0 limits the count. Messages as
// the edit mode shows them. False when loading had to stop (too many records).
bool lies_datensaetze(const std::string& inhalt, int n, int max_saetze, std::vector<datensatz>& saetze);

// The whole file; false when it cannot be read.
bool lies_datei(const std::string& pfad, std::string& inhalt);
// Appends `text`; on any failure the file is cut back to its old length and false comes back.
bool haenge_an(const std::string& pfad, const std::string& text);
// Replaces the file by `text` through a temporary file in the same folder and
// a rename; on any failure the old file stays as it was and false comes back.
bool schreibe_neu(const std::string& pfad, const std::string& text);

}  // namespace zebo::dateneingabe
