/*
 * Qt-side helpers for timing the program's start. zeige_minimales_fenster creates and owns its own
 * QApplication and returns the exec result. The other helpers expect a QApplication that already
 * exists. Deferred calls run on zero-interval single-shot timers, and a polling timer clicks the
 * default button of whatever modal dialog is active.
 */
#include "plattform/qt/messung/start_messung.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace plattform::qt::messung {

int zeige_minimales_fenster(int argc, char** argv, const std::function<void()>& danach, bool mit_menue) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle("Minimal");
    if (mit_menue) fenster.menuBar()->addMenu("&Datei")->addAction("&Beenden");
    fenster.resize(800, 600);
    fenster.show();
    // A zero timer fires only once exec is running, so danach sees the window already shown; quit
    // then ends exec.
    QTimer::singleShot(0, &app, [&danach] {
        danach();
        QCoreApplication::quit();
    });
    return app.exec();
}

void nach_erster_runde(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }

void verarbeite_ereignisse() { QCoreApplication::processEvents(); }

void bestaetige_modale_dialoge() {
    // The timer is parented to the application, so it keeps polling every 50 ms until the
    // application ends. When no modal dialog is open, nothing happens.
    auto* uhr = new QTimer(QCoreApplication::instance());
    QObject::connect(uhr, &QTimer::timeout, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        std::fprintf(stderr, "Dialog bestaetigt: %s\n", d->windowTitle().toStdString().c_str());
        for (auto* k : d->findChildren<QPushButton*>())
            if (k->isDefault()) k->click();
    });
    uhr->start(50);
}

}  // namespace plattform::qt::messung
