// The program for the compute engine that the entry mask generates: it reads
// the data file, declares missing values and integer storage, and writes the
// direct-access file, the inclusion file and the "Nub" file.
#pragma once

#include <string>
#include <vector>

#include "dataentry/definition.h"

namespace zebo::dateneingabe {

// A list of variable numbers written compactly: "1:3,5,7:9".
std::string variablen_liste(const std::vector<int>& nummern);

// The program text ("\n" between lines; the file gets CR LF).
std::string programm_text(const eingabe_maske& m);

}  // namespace zebo::dateneingabe
