// A graphics window (a top-level window of kind eigenstaendig) with its own
// menu bar, two tool bars, a status bar and its own accelerator table.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusBar>

#include "plattform/qt/qt_fenster.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

namespace {

// Ids of the graphics window's two tool bars, made in this order.
constexpr int LEISTE_DATEI = 301, LEISTE_ZEICHNEN = 302;

}  // namespace

// Graphics windows log every message into log and then defer to standard_prozedur. The graphics
// window is created under the frame.
class QtGrafikTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        fenster_klasse k{"T.Grafik",
                         [this](hwnd h, unsigned msg, wparam wp, lparam lp) {
                             log.push_back({h, msg, wp, lp});
                             return standard_prozedur(h, msg, wp, lp);
                         },
                         0, 1, fenster_art::eigenstaendig};
        registriere_klasse(k);
        rahmen = erzeuge_rahmen();
        grafik = erzeuge_fenster("T.Grafik", "Grafik 1", WS_STANDARD | WS_SICHTBAR, {60, 60, 700, 540}, rahmen);
        verarbeite_ereignisse();
    }
    void TearDown() override {
        // The table is cleared so the next test starts without accelerators.
        setze_beschleuniger(nullptr, 0);
        QtTest::TearDown();
    }
    hwnd rahmen = 0, grafik = 0;
};

TEST_F(QtGrafikTest, EigenesMenueZweiLeistenUndStatusleisteUntereinander) {
    menue_vorlage m{799, {{"Datei", 0, {{"Drucken", 501, {}}, {"Schließen", 502, {}}}}}};
    setze_menue(grafik, m);
    // Each bar starts 23 high. Raising the second to 30 makes the total 23 + 30 = 53.
    EXPECT_EQ(erzeuge_werkzeugleiste(grafik, LEISTE_DATEI), 23);
    EXPECT_EQ(erzeuge_werkzeugleiste(grafik, LEISTE_ZEICHNEN), 23);
    leiste_textknopf(grafik, LEISTE_DATEI, 601, "Speichern", {0, 1, 80, 22});
    leiste_textknopf(grafik, LEISTE_ZEICHNEN, 602, "Linie", {0, 1, 60, 22});
    setze_leisten_hoehe(grafik, LEISTE_ZEICHNEN, 30);
    erzeuge_statusleiste(grafik, 1235, "Bereit");
    verarbeite_ereignisse();

    auto* f = qt().haupt(grafik);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->menuBar()->actions().size(), 1);
    EXPECT_TRUE(qt().haupt(rahmen)->menuBar()->actions().isEmpty());
    auto* oben = f->leiste(LEISTE_DATEI);
    auto* unten = f->leiste(LEISTE_ZEICHNEN);
    ASSERT_TRUE(oben && unten);
    EXPECT_NE(oben, unten);
    // Button 602 was added only to the lower bar.
    EXPECT_EQ(oben->knopf(602), nullptr);
    EXPECT_NE(unten->knopf(602), nullptr);
    EXPECT_EQ(leisten_hoehe(grafik), 23 + 30);
    // From the top: tool bars in the order made, the drawing area, the status bar.
    auto* client = qt().client(grafik);
    // Positions are mapped into the graphics window's frame. The lower bar sits 23 below the upper
    // one, the drawing area at least 30 below that, and the status bar at or below the drawing
    // area's bottom.
    const int unten_y = unten->mapTo(f, QPoint(0, 0)).y();
    EXPECT_EQ(unten_y, oben->mapTo(f, QPoint(0, 0)).y() + 23);
    EXPECT_GE(client->mapTo(f, QPoint(0, 0)).y(), unten_y + 30);
    auto* status = f->findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_GE(status->mapTo(f, QPoint(0, 0)).y(), client->mapTo(f, QPoint(0, 0)).y() + client->height());
    EXPECT_EQ(statusleiste_text(grafik), "Bereit");
    // The client height excludes the bars and the status bar.
    EXPECT_EQ(client_rechteck(grafik).hoehe(), client->height());

    // Clearing log limits the count to the menu and button commands below. Disabling 601 by
    // command id must find it on the first bar and must send no N_BEFEHL. Neither command may
    // reach the frame.
    log.clear();
    f->menues().aktion(501)->trigger();
    unten->knopf(602)->click();
    leiste_knopf_aktivieren(grafik, 601, false);  // by command, on the first bar
    EXPECT_FALSE(oben->knopf(601)->isEnabled());
    const auto befehle = von(grafik, N_BEFEHL);
    ASSERT_EQ(befehle.size(), 2u);
    EXPECT_EQ(befehle[0].wp, befehl_wparam(501, Q_MENUE));
    EXPECT_EQ(befehle[1].wp, befehl_wparam(602, Q_LEISTE));
    EXPECT_TRUE(von(rahmen, N_BEFEHL).empty());
}

// F3 (TASTE_F1 + 2) is bound to 54 in the frame's table and to 700 in the graphics table. A key in
// the graphics client must use the graphics table, and a key in the frame's child must use the
// frame's table, once each.
TEST_F(QtGrafikTest, TastenImGrafikfensterNutzenDessenTabelle) {
    hwnd kind = erzeuge_kind(rahmen, "A", {0, 30, 300, 230});
    beschleuniger_tabelle rahmen_tabelle{11, {{TASTE_F1 + 2, 0, 54, false}}};
    beschleuniger_tabelle grafik_tabelle{12, {{TASTE_F1 + 2, 0, 700, false}}};
    setze_beschleuniger(&rahmen_tabelle, rahmen);
    setze_beschleuniger(&grafik_tabelle, grafik);
    log.clear();
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(qt().client(grafik), &f3);
    QKeyEvent f3_kind(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(qt().client(kind), &f3_kind);
    const auto grafik_befehle = von(grafik, N_BEFEHL);
    const auto rahmen_befehle = von(rahmen, N_BEFEHL);
    ASSERT_EQ(grafik_befehle.size(), 1u);
    ASSERT_EQ(rahmen_befehle.size(), 1u);
    EXPECT_EQ(grafik_befehle[0].wp, befehl_wparam(700, Q_BESCHLEUNIGER));
    EXPECT_EQ(rahmen_befehle[0].wp, befehl_wparam(54, Q_BESCHLEUNIGER));
}
