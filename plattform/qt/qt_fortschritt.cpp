// The progress bar of a window's status bar: created at its first use, shown
// while a long load, save or conversion runs, hidden afterwards. A window
// without a status bar shows the bar for that time only.
#include <QProgressBar>
#include <QStatusBar>

#include "plattform/qt/qt_backend.h"
#include "plattform/qt/qt_fenster.h"

namespace plattform::qt {

namespace {

const char* const balken_name = "zebo_fortschritt";
const char* const nur_fuer_balken = "zebo_nur_fuer_fortschritt";

QProgressBar* fortschritts_balken(QStatusBar* leiste) {
    auto* balken = leiste->findChild<QProgressBar*>(balken_name);
    if (balken != nullptr) return balken;
    balken = new QProgressBar(leiste);
    balken->setObjectName(balken_name);
    balken->setRange(0, 100);
    balken->setMaximumWidth(200);
    balken->hide();
    leiste->addPermanentWidget(balken);
    return balken;
}

}  // namespace

void QtBackend::statusleiste_fortschritt(hwnd r, int prozent) {
    haupt_fenster* f = haupt(r);
    auto* leiste = f ? f->findChild<QStatusBar*>() : nullptr;
    if (leiste == nullptr) return;
    QProgressBar* balken = fortschritts_balken(leiste);
    if (prozent < 0) {
        balken->hide();
        if (leiste->property(nur_fuer_balken).toBool()) leiste->hide();
        leiste->setProperty(nur_fuer_balken, false);
        return;
    }
    if (leiste->isHidden()) {
        leiste->setProperty(nur_fuer_balken, true);
        leiste->show();
    }
    balken->setValue(std::min(prozent, 100));
    balken->show();
    // The work runs in the event loop's thread: paint now, not after it.
    balken->repaint();
}

}  // namespace plattform::qt
