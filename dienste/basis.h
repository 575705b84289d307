// The base folder (the current directory at start-up) and the paths built on it.
#pragma once

#include <string>

namespace zebo {

const std::string& basis_ordner();
void setze_basis_ordner(const std::string& ordner);
// A path under the base folder, e.g. "ZEBO_RSC/EDMENU.HLP"; letter case of the
// existing folders and files is found as the platform's file search would.
std::string basis_pfad(const std::string& relativ);
// The default program of runs: base folder + "/PROGS/XXX.ZEB".
std::string& standard_programm_pfad();
// Forgets both (a frame started again sets them anew).
void basis_zuruecksetzen();

}  // namespace zebo
