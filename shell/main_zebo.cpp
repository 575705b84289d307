// The program zebo: the workbench on the Qt backend, or with --skript on the
// headless backend, decided before any Qt object exists (no display needed).
// Files named on the command line open after the start, or go to the
// workbench that already runs in the same base folder.
#include <iostream>
#include <string>
#include <vector>

#include "dienste/meldungen.h"
#include "plattform/os.h"
#include "plattform/qt/qt_start.h"
#include "resources/resourcen.h"
#include "shell/basis_wahl.h"
#include "shell/programm.h"
#include "shell/skript.h"
#include "shell/start_dateien.h"

int main(int argc, char** argv) {
    if (zebo::skript::ist_skript_aufruf(argc, argv))
        return zebo::skript::skript_programm(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    const std::vector<std::string> dateien =
        zebo::dateien_der_befehlszeile(argc, argv, plattform::aktuelles_verzeichnis());
    zebo::basis_wahl basis = zebo::waehle_basis_ordner();
    if (basis.fehler.empty() && !plattform::wechsle_verzeichnis(basis.ordner))
        basis.fehler = "Der Basisordner " + basis.ordner + " kann nicht geöffnet werden.";
    if (basis.fehler.empty()) {
        if (zebo::uebergib_an_laufende_werkbank(basis.ordner, dateien)) return 0;
        zebo::merke_start_dateien(dateien);
    }
    return plattform::qt::fuehre_mit_qt_aus(argc, argv, [&] {
        plattform::qt::setze_bitmap_quelle([](int id) { return &zebo::res::bitmap(id); });
        if (!basis.fehler.empty()) {
            zebo::warnung(basis.fehler);
            return 1;
        }
        return zebo::zebo_hauptprogramm();
    });
}
