// The program zebosps. Without arguments (as zebo starts it) it opens its
// window on the Qt backend; with arguments it converts in batch mode, which
// is decided before any Qt object exists, so that it needs no display.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "converter/fenster/hauptfenster.h"
#include "converter/fenster/ressourcen.h"
#include "converter/kommandozeile/stapel.h"
#include "plattform/qt/qt_start.h"

int main(int argc, char** argv) {
    if (argc > 1)
        return zebo::zebosps::zebosps_kommandozeile(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                                    std::cerr, ::isatty(STDERR_FILENO) == 1);
    return plattform::qt::fuehre_mit_qt_aus(argc, argv, [] {
        plattform::qt::setze_bitmap_quelle([](int id) { return zebo::zebosps::bitmap(id); });
        return zebo::zebosps::zebosps_fenster_programm();
    });
}
