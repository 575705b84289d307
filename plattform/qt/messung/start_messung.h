// What the start-up measurements need of Qt, without their programs seeing
// Qt: a minimal Qt program to compare with, a turn of the event loop after
// the first show, pending events run, and modal dialogs confirmed by their
// default button (so that a measured start never waits for a user).
#pragma once

#include <functional>

namespace plattform::qt::messung {

// The yardstick: a QApplication with one shown main window; `danach` runs
// once the event loop has turned, then the program ends. With `mit_menue`
// the window has a menu bar with one menu, so that it shows text: the least
// that starts the font system.
int zeige_minimales_fenster(int argc, char** argv, const std::function<void()>& danach, bool mit_menue = false);

// Runs `f` once the event loop has turned (windows shown and painted).
void nach_erster_runde(std::function<void()> f);

// Runs the pending events now (paints, timers).
void verarbeite_ereignisse();

// From now on every modal dialog is confirmed with its default button, as
// Enter would, and named on standard error.
void bestaetige_modale_dialoge();

}  // namespace plattform::qt::messung
