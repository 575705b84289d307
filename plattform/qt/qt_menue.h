// A window's menu bar built from a template; items are found by command id.
// Texts keep "\t": Qt shows what follows as the key hint. No item gets a real
// shortcut, because the core translates the accelerator table.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>
#include <vector>

#include "plattform/plattform.h"

namespace plattform::qt {

class menue_befehle : public QObject {
    Q_OBJECT
public:
    explicit menue_befehle(hwnd h, QObject* eltern = nullptr) : QObject(eltern), h_(h) {}
    void trenne() { h_ = 0; }

    void baue(QMenuBar* leiste, const menue_vorlage& m);
    void aktivieren(int befehl, bool an);
    void haken(int befehl, bool an);
    bool ist_aktiv(int befehl) const;
    bool hat_haken(int befehl) const;
    // The first item of a command (tests, key hints); nullptr when none.
    QAction* aktion(int befehl) const;

private:
    void fuelle(QMenu* menue, const std::vector<menue_eintrag>& eintraege);

    hwnd h_;
    std::map<int, std::vector<QPointer<QAction>>> aktionen_;
    std::vector<QPointer<QMenu>> menues_;
};

}  // namespace plattform::qt
