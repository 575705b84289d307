// zebo's frame on Qt, started as the program zebo starts it, ending once the
// frame was shown and the event loop turned: prints the wall-clock time of that
// moment (see zeitstempel.h). With a file as argument the file is opened in a
// text window after the start and the resident memory is printed instead
// ("RSS <MB> HWM <MB>"). Run it in a copy of the delivered base folder: the
// settings of a user who has started zebo before are written to it first (no
// size dialog, no start dialog); any other modal dialog is confirmed with its
// default button and named on standard error.
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/start/zeitstempel.h"
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "plattform/os.h"
#include "plattform/qt/messung/start_messung.h"
#include "plattform/qt/qt_start.h"
#include "resources/resourcen.h"
#include "shell/programm.h"
#include "textwin/datei.h"

namespace {

// A value of /proc/self/status in MB ("VmRSS", "VmHWM").
long speicher_mb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(name + ":", 0) == 0) return std::stol(zeile.substr(name.size() + 1)) / 1024;
    return -1;
}

void oeffne_und_miss(const std::string& pfad) {
    if (zebo::oeffne_datei_fenster(pfad) < 0) {
        std::printf("Laden fehlgeschlagen\n");
        return;
    }
    plattform::qt::messung::verarbeite_ereignisse();
    std::printf("RSS %ld HWM %ld\n", speicher_mb("VmRSS"), speicher_mb("VmHWM"));
}

// N = 8, L = 120 and the start dialog switched off, as after a first start.
void richte_einstellungen_ein() {
    zebo::setze_basis_ordner(plattform::aktuelles_verzeichnis());
    if (zebo::lies_einstellungen() && zebo::einstellungen().start_dialog_aus) return;
    zebo::einstellungen() = zebo::Einstellungen{};
    zebo::einstellungen().start_dialog_aus = true;
    zebo::schreibe_einstellungen();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string pfad = argc > 1 ? argv[1] : "";
    return plattform::qt::fuehre_mit_qt_aus(1, argv, [&] {
        plattform::qt::setze_bitmap_quelle([](int id) { return &zebo::res::bitmap(id); });
        richte_einstellungen_ein();
        plattform::qt::messung::bestaetige_modale_dialoge();
        if (!zebo::starte_rahmen()) return 1;
        plattform::qt::messung::nach_erster_runde([&] {
            if (pfad.empty())
                zebo_bench::drucke_zeitstempel();
            else
                oeffne_und_miss(pfad);
            plattform::poste_ende(0);
        });
        return plattform::nachrichten_schleife();
    });
}
