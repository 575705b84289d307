// The yardstick of zebo's start-up: a minimal Qt program that shows one main
// window. Prints the wall-clock time (ns since the epoch) once the window was
// shown and the event loop turned, then ends.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "bench/start/zeitstempel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle("Minimal");
    fenster.resize(800, 600);
    fenster.show();
    QTimer::singleShot(0, &app, [] {
        zebo_bench::drucke_zeitstempel();
        QCoreApplication::quit();
    });
    return app.exec();
}
