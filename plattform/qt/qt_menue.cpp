#include "plattform/qt/qt_menue.h"

#include "plattform/kern/kern.h"

namespace plattform::qt {

// A popup whose text starts with "\a" sits at the right end of the bar, as
// classic menu templates mark the help menu: Qt has no right-aligned item, so
// it goes to a bar of its own in the corner, where Alt and its letter still open it.
void menue_befehle::baue(QMenuBar* leiste, const menue_vorlage& m) {
    leiste->clear();
    for (auto& alt : menues_)
        if (alt) alt->deleteLater();
    menues_.clear();
    aktionen_.clear();
    if (QWidget* ecke = leiste->cornerWidget(Qt::TopRightCorner)) {
        leiste->setCornerWidget(nullptr, Qt::TopRightCorner);
        ecke->deleteLater();
    }
    QMenuBar* rechts = nullptr;
    for (const auto& popup : m.eintraege) {
        const bool am_ende = !popup.text.empty() && popup.text.front() == '\a';
        if (am_ende && !rechts) {
            rechts = new QMenuBar(leiste);
            rechts->setNativeMenuBar(false);
            leiste->setCornerWidget(rechts, Qt::TopRightCorner);
        }
        QMenuBar* ziel = am_ende ? rechts : leiste;
        auto* menue = new QMenu(QString::fromUtf8(popup.text.c_str() + (am_ende ? 1 : 0)), ziel);
        ziel->addMenu(menue);
        menues_.emplace_back(menue);
        // When the menu closes the status bar shows its normal text again.
        connect(menue, &QMenu::aboutToHide, this, [this] {
            if (h_ != 0) sende(h_, N_MENUE_AUSWAHL, 0, 0);
        });
        fuelle(menue, popup.kinder);
    }
}

void menue_befehle::fuelle(QMenu* menue, const std::vector<menue_eintrag>& eintraege) {
    for (const auto& e : eintraege) {
        if (e.trenner || (e.text.empty() && e.befehl == 0 && e.kinder.empty())) {
            menue->addSeparator();
            continue;
        }
        if (!e.kinder.empty()) {
            fuelle(menue->addMenu(QString::fromUtf8(e.text.c_str())), e.kinder);
            continue;
        }
        QAction* a = menue->addAction(QString::fromUtf8(e.text.c_str()));
        const int befehl = e.befehl;
        aktionen_[befehl].emplace_back(a);
        connect(a, &QAction::triggered, this, [this, befehl, a] {
            // The window sets check marks itself; Qt's own toggle is undone.
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            if (h_ != 0) kern::liefere(h_, N_BEFEHL, befehl_wparam(befehl, Q_MENUE), 0);
        });
        connect(a, &QAction::hovered, this, [this, befehl] {
            if (h_ != 0) sende(h_, N_MENUE_AUSWAHL, befehl, 0);
        });
    }
}

void menue_befehle::aktivieren(int befehl, bool an) {
    auto it = aktionen_.find(befehl);
    if (it == aktionen_.end()) return;
    for (auto& a : it->second)
        if (a) a->setEnabled(an);
}

void menue_befehle::haken(int befehl, bool an) {
    auto it = aktionen_.find(befehl);
    if (it == aktionen_.end()) return;
    for (auto& a : it->second) {
        if (!a) continue;
        if (an) a->setCheckable(true);  // an item becomes checkable once it was checked
        a->setChecked(an);
    }
}

QAction* menue_befehle::aktion(int befehl) const {
    auto it = aktionen_.find(befehl);
    if (it == aktionen_.end()) return nullptr;
    for (const auto& a : it->second)
        if (a) return a;
    return nullptr;
}

bool menue_befehle::ist_aktiv(int befehl) const {
    QAction* a = aktion(befehl);
    return a && a->isEnabled();
}

bool menue_befehle::hat_haken(int befehl) const {
    QAction* a = aktion(befehl);
    return a && a->isChecked();
}

}  // namespace plattform::qt
