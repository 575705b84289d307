// The converter's menu from the keyboard: Alt and the underlined letter open a
// menu, the letter of an item runs it, also for the help menu at the right end
// of the bar; Alt with other letters still reaches the window.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "plattform/qt/qt_fenster.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;
namespace zs = zebo::zebosps;

namespace {

struct tasten_fall {
    const char* name;
    bool mit_textfenster;  // the keyboard in a text window, else in the bare frame
    Qt::Key menue;
    Qt::Key eintrag;
    int befehl;
};

}  // namespace

TEST_F(QtTest, MenueDesKonvertersPerAltUndBuchstabe) {
    const tasten_fall faelle[] = {
        {"Alt+A X im Rahmen", false, Qt::Key_A, Qt::Key_X, zs::IDM_EXCEL},
        {"Alt+A P im Textfenster", true, Qt::Key_A, Qt::Key_P, zs::IDM_SPSS},
        {"Alt+H I rechts aussen", false, Qt::Key_H, Qt::Key_I, zs::IDM_INFO},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        log.clear();
        const hwnd r = erzeuge_rahmen();
        setze_menue(r, zs::hauptmenue());
        const hwnd k = f.mit_textfenster ? erzeuge_kind(r, "A", {0, 30, 300, 230}) : 0;
        verarbeite_ereignisse();
        EXPECT_EQ(QApplication::activeWindow(), qt().widget(r)) << "der Rahmen hat die Tastatur nicht";
        QWidget* ziel = k ? static_cast<QWidget*>(qt().client(k)) : qt().widget(r);

        QTest::keyClick(ziel, f.menue, Qt::AltModifier);
        verarbeite_ereignisse();
        auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(offen, nullptr) << "Alt und Buchstabe oeffnen kein Menue";
        QTest::keyClick(offen, f.eintrag);
        verarbeite_ereignisse();
        const auto befehle = von(r, N_BEFEHL);
        ASSERT_EQ(befehle.size(), 1u);
        EXPECT_EQ(lo_wort(befehle[0].wp), f.befehl);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        zerstoere_fenster(r);
        verarbeite_ereignisse();
    }
}

TEST_F(QtTest, AltMitAnderemBuchstabenErreichtDasTextfenster) {
    const hwnd r = erzeuge_rahmen();
    setze_menue(r, zs::hauptmenue());
    const hwnd k = erzeuge_kind(r, "A", {0, 30, 300, 230});
    verarbeite_ereignisse();
    log.clear();
    QTest::keyClick(qt().client(k), Qt::Key_G, Qt::AltModifier);
    verarbeite_ereignisse();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    bool gesehen = false;
    for (const auto& e : von(k, N_SYSTASTE_RUNTER)) gesehen |= e.wp == 'G';
    EXPECT_TRUE(gesehen);
}

// The help menu has a bar of its own at the right end; the text loses its mark.
TEST_F(QtTest, HilfeMenueStehtRechtsAussen) {
    const hwnd r = erzeuge_rahmen();
    setze_menue(r, zs::hauptmenue());
    verarbeite_ereignisse();
    QMenuBar* leiste = qt().haupt(r)->menuBar();
    auto* rechts = qobject_cast<QMenuBar*>(leiste->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(rechts, nullptr);
    ASSERT_EQ(leiste->actions().size(), 1);
    EXPECT_EQ(leiste->actions()[0]->text(), QString::fromUtf8("&Ausführen"));
    ASSERT_EQ(rechts->actions().size(), 1);
    EXPECT_EQ(rechts->actions()[0]->text(), QString("&Hilfe"));
    EXPECT_GT(rechts->geometry().left(), leiste->width() / 2);
    EXPECT_LE(rechts->geometry().right(), leiste->width());
}
