// The real program on Qt's offscreen platform: start-up in a fresh base folder
// (size dialog, start dialog), the frame with menu, tool bar and status bar,
// and the exit question.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "plattform/qt/qt_boxen.h"
#include "resources/befehle.h"
#include "dienste/einstellungen.h"
#include "shell/programm.h"
#include "shell/rahmen.h"
#include "tests/qt/qt_umgebung.h"
#include "textwin/fenster_tabelle.h"

using namespace plattform;
namespace fs = std::filesystem;

namespace {

struct gesehener_dialog {
    std::string titel;
    std::vector<std::string> eingaben;  // texts of the edit fields
};

// While the program runs, every modal dialog is recorded and confirmed with
// its default button, as a user pressing Enter would.
class dialog_bestaetiger {
public:
    dialog_bestaetiger() {
        QObject::connect(&uhr_, &QTimer::timeout, [this] { pruefe(); });
        uhr_.start(20);
    }
    std::vector<gesehener_dialog> gesehen;

private:
    void pruefe() {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Dialogs live on the stack, so a new one may have the old one's address: mark them.
        if (!d || d->property("bestaetigt").toBool()) return;
        d->setProperty("bestaetigt", true);
        gesehener_dialog g{d->windowTitle().toStdString(), {}};
        for (auto* e : d->findChildren<QLineEdit*>()) g.eingaben.push_back(e->text().toStdString());
        gesehen.push_back(g);
        for (auto* k : d->findChildren<QPushButton*>())
            if (k->isDefault()) {
                k->click();
                return;
            }
    }
    QTimer uhr_;
};

class ZeboProgramm : public qt_test::QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        alt_ = fs::current_path();
        basis_ = fs::temp_directory_path() / ("zebo-qt-" + std::to_string(::getpid()));
        fs::remove_all(basis_);
        fs::copy(fs::path(ZEBO_QUELLEN) / "resources/basis", basis_, fs::copy_options::recursive);
        fs::current_path(basis_);
        zebo::rahmen_zuruecksetzen();
    }
    void TearDown() override {
        qt::setze_box_antwort_hook({});
        zebo::gib_tabellen_frei();
        QtTest::TearDown();
        fs::current_path(alt_);
        fs::remove_all(basis_);
    }
    fs::path alt_, basis_;
};

}  // namespace

TEST_F(ZeboProgramm, ErsterStartZeigtGroessendialogUndDanachDenRahmen) {
    dialog_bestaetiger bestaetiger;
    const hwnd rahmen = zebo::starte_rahmen();
    ASSERT_NE(rahmen, 0);
    for (int i = 0; i < 20; ++i) verarbeite_ereignisse();

    EXPECT_EQ(titel(rahmen), "ZEBO V15");
    ASSERT_FALSE(bestaetiger.gesehen.empty());
    EXPECT_EQ(bestaetiger.gesehen[0].titel, "ZEBO");
    EXPECT_EQ(bestaetiger.gesehen[0].eingaben, (std::vector<std::string>{" 8 ", " 120 "}));
    EXPECT_EQ(zebo::tabelle().fenster_zahl, 8);
    EXPECT_EQ(zebo::tabelle().zeilen_laenge, 120);

    // Tool bar and status bar as a user sees them with no text window open.
    EXPECT_FALSE(leiste_knopf_ist_aktiv(rahmen, zebo::IDM_KNOPF_RECHNE));
    EXPECT_TRUE(leiste_knopf_ist_aktiv(rahmen, zebo::IDM_KNOPF_ALLE_PROGS));
    EXPECT_EQ(statusleiste_text(rahmen), "Info zu Menü-Einträgen");
    EXPECT_FALSE(menue_ist_aktiv(rahmen, zebo::IDM_LETZT_PROG));

    // Closing the frame asks; No keeps the program, Yes ends it.
    std::vector<std::string> fragen;
    int antwort = ID_NEIN;
    qt::setze_box_antwort_hook([&](hwnd, const std::string& text, const std::string&, unsigned) {
        fragen.push_back(text);
        return antwort;
    });
    sende(rahmen, N_SCHLIESSEN);
    EXPECT_TRUE(ist_fenster(rahmen));
    antwort = ID_JA;
    sende(rahmen, N_SCHLIESSEN);
    EXPECT_FALSE(ist_fenster(rahmen));
    EXPECT_EQ(fragen, (std::vector<std::string>{"Wollen Sie Zebo verlassen", "Wollen Sie Zebo verlassen"}));
}
