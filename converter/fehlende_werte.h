// Missing values: the "MISSING VALUES:" line of the listing and the lines of
// the read statement that declare them ("V3:4(9=KW)").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "converter/variablen_tabelle.h"

namespace zebo::konverter {

// "MISSING VALUES: <value>": the value read as an integer.
std::optional<int> fehlender_wert(std::string_view zeile);

// One line per run of consecutive variables that declare the same missing value.
std::string fehlende_werte_zeilen(const variablen_tabelle& tabelle, int n);

}  // namespace zebo::konverter
