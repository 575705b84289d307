// The yardstick of zebo's start-up: a minimal Qt program that shows one main
// window. Prints the wall-clock time (ns since the epoch) once the window was
// shown and the event loop turned, then ends. "--menue" gives the window a
// menu bar with one menu: text on the screen, which starts the font system.
#include <string_view>

#include "bench/start/zeitstempel.h"
#include "plattform/qt/messung/start_messung.h"

int main(int argc, char** argv) {
    const bool mit_menue = argc > 1 && std::string_view(argv[1]) == "--menue";
    return plattform::qt::messung::zeige_minimales_fenster(
        1, argv, [] { zebo_bench::drucke_zeitstempel(); }, mit_menue);
}
