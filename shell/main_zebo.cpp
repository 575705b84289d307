// The program zebo: the workbench on the Qt backend, or with --skript on the
// headless backend, decided before any Qt object exists (no display needed).
#include <iostream>
#include <string>
#include <vector>

#include "plattform/qt/qt_start.h"
#include "resources/resourcen.h"
#include "shell/programm.h"
#include "shell/skript.h"

int main(int argc, char** argv) {
    if (zebo::skript::ist_skript_aufruf(argc, argv))
        return zebo::skript::skript_programm(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    return plattform::qt::fuehre_mit_qt_aus(argc, argv, [] {
        plattform::qt::setze_bitmap_quelle([](int id) { return &zebo::res::bitmap(id); });
        return zebo::zebo_hauptprogramm();
    });
}
