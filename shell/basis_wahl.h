// The base folder zebo starts in. The zebo of the build folder works in the
// current folder or in $ZEBO_BASIS, as the run command starts it. An installed
// zebo (its delivered base folder lies in ../share/zebo/basis beside its
// program folder) works in $ZEBO_BASIS or in the user's data folder
// ($XDG_DATA_HOME/zebo), and prepares it from the delivered one as the run
// command prepares arbeit/: a missing folder is copied whole, an existing one
// only gets the converter and the stand-in engine refreshed and missing help
// and demo files added.
#pragma once

#include <string>
#include <vector>

namespace zebo {

struct basis_wahl {
    std::string ordner;
    std::string fehler;  // a German message when the folder cannot be used
};

// What the environment and the installation say, with the folder prepared.
basis_wahl waehle_basis_ordner();

// Where an installed zebo finds its delivered files.
struct installation {
    std::string basis;      // the delivered base folder
    std::string programme;  // zebosps
    std::string ersatz;     // the stand-in engine
};
// The installation beside the program folder; empty basis when there is none.
installation installation_von(const std::string& programm_ordner);

// Makes `ziel` a working base folder from the installation (see above).
// False with a message in `fehler`; a folder that could not be copied whole
// is not left behind.
bool bereite_basis_vor(const std::string& ziel, const installation& von, std::string& fehler);

// The files of zebo's command line as absolute paths (options of Qt and their
// values are not files).
std::vector<std::string> dateien_der_befehlszeile(int argc, char** argv, const std::string& ordner);

}  // namespace zebo
