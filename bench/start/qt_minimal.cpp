// The yardstick of zebo's start-up: a minimal Qt program that shows one main
// window. Prints the wall-clock time (ns since the epoch) once the window was
// shown and the event loop turned, then ends.
#include "bench/start/zeitstempel.h"
#include "plattform/qt/messung/start_messung.h"

int main(int argc, char** argv) {
    return plattform::qt::messung::zeige_minimales_fenster(argc, argv, [] { zebo_bench::drucke_zeitstempel(); });
}
