// Dialogs and boxes take the keyboard when they open, so that Enter answers
// them at once; message boxes are wide enough for their lines and titles.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "plattform/qt/qt_dialog.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

namespace {

constexpr int FELD = 10, OK_KNOPF = 11, HILFE_KNOPF = 12, HAKEN = 13;

// A text, optionally an edit field, a check box, the default button and another one.
dialog_vorlage vorlage(bool mit_feld) {
    dialog_vorlage v{50, "Zeilen zu lang", 220, 92, {}, ""};
    v.elemente.push_back({steuer_art::statisch, -1, "In der zu ladenden Datei", 10, 8, 200, 10});
    if (mit_feld) v.elemente.push_back({steuer_art::eingabe, FELD, "8", 10, 22, 60, 12});
    v.elemente.push_back({steuer_art::haken, HAKEN, "Diese Box nie mehr zeigen", 10, 40, 150, 12});
    v.elemente.push_back({steuer_art::standardknopf, OK_KNOPF, "OK", 40, 70, 60, 14});
    v.elemente.push_back({steuer_art::knopf, HILFE_KNOPF, "Hilfe", 120, 70, 60, 14});
    return v;
}

// Runs `schritt` once the dialog's loop has gone round, as a key of the user comes later.
void danach(std::function<void()> schritt) {
    QTimer::singleShot(0, [s = std::move(schritt)] { QTimer::singleShot(0, s); });
}

// Presses Enter where the keyboard is, as the user would. Should the keyboard
// be elsewhere, the dialog is closed instead, so that the test fails rather than waits.
void druecke_enter() {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* ziel = QApplication::focusWidget();
    if (!modal || !ziel || ziel->window() != modal) {
        ADD_FAILURE() << "der Fokus ist nicht im offenen Dialog";
        if (modal) modal->close();
        return;
    }
    QTest::keyClick(ziel, Qt::Key_Return);
}

struct fokus_fall {
    const char* name;
    bool mit_feld;
    int vom_programm;  // dlg_fokus at N_INIT_DIALOG, -1 none
    int erwartet;      // the element with the focus
};

}  // namespace

// Opened after a box and twice the same dialog, as at start-up: every time the
// dialog is the active window, the expected control has the focus, and Enter
// reaches the procedure as the default button.
TEST_F(QtTest, DialogNimmtDenFokusUndEnterLoestDenStandardknopfAus) {
    const fokus_fall faelle[] = {
        {"Eingabefeld zuerst", true, -1, FELD},
        {"ohne Feld der Standardknopf", false, -1, OK_KNOPF},
        {"Wahl des Programms", true, HAKEN, HAKEN},
    };
    hwnd r = erzeuge_rahmen();
    danach([] { druecke_enter(); });
    EXPECT_EQ(meldungs_box(r, "Die Einstellungen sind fehlerhaft.", "ZEBO", MB_OK | MB_AUSRUFE), ID_OK);
    for (const auto& f : faelle) {
        for (int mal = 0; mal < 2; ++mal) {
            SCOPED_TRACE(std::string(f.name) + ", Mal " + std::to_string(mal + 1));
            int befehl = 0;
            const int code = dialog_box(vorlage(f.mit_feld), r, [&](hwnd d, unsigned msg, wparam wp, lparam) {
                if (msg == N_INIT_DIALOG) {
                    if (f.vom_programm != -1) dlg_fokus(d, f.vom_programm);
                    danach([this, d, &f] {
                        auto* dlg = qt().dialog(d);
                        ASSERT_NE(dlg, nullptr);
                        EXPECT_EQ(QApplication::activeWindow(), dlg);
                        EXPECT_EQ(dlg->focusWidget(), dlg->element(f.erwartet));
                        druecke_enter();
                    });
                    return true;
                }
                if (msg != N_BEFEHL) return false;
                befehl = lo_wort(wp);
                if (befehl == OK_KNOPF) dlg_ende(d, ID_OK);
                return befehl == OK_KNOPF;
            });
            EXPECT_EQ(code, ID_OK);
            EXPECT_EQ(befehl, OK_KNOPF);
        }
    }
}

TEST_F(QtTest, BoxNimmtDenFokusUndEnterIstJa) {
    hwnd r = erzeuge_rahmen();
    bool box_aktiv = false;
    danach([&] {
        box_aktiv = qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
        druecke_enter();
    });
    EXPECT_EQ(meldungs_box(r, "Wollen Sie Zebo verlassen", "ZEBO", MB_JA_NEIN | MB_FRAGE), ID_JA);
    EXPECT_TRUE(box_aktiv);
}

struct box_fall {
    const char* text;
    const char* titel;
};

// A line of 90 characters stays on one line, and the title is not cut: there
// is room beside it for the title bar's symbol and buttons (about 150 pixels
// on the common window managers), also for the converter's tiny "Weiter" box.
TEST_F(QtTest, BoxZeigtLangeZeileUndTitelGanz) {
    const box_fall faelle[] = {
        {"Die Variable ALTER_DER_BEFRAGTEN wurde auf 8 Zeichen gekuerzt; bitte pruefen Sie die Namen.\nZweite "
         "Zeile.",
         "Mitteilung"},
        {"Weiter", "ZEBO"},
        {"Fertig", "Var./Auspraegungsnamen-Korrektur"},
    };
    hwnd r = erzeuge_rahmen();
    QFont titel_schrift = QApplication::font();
    titel_schrift.setBold(true);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const QString text = QString::fromUtf8(f.text);
        int text_breite = 0, box_breite = 0;
        danach([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            text_breite = label->width();
            box_breite = box->width();
            box->done(QMessageBox::Ok);
        });
        meldungs_box(r, f.text, f.titel, MB_OK | MB_AUSRUFE);
        const QFontMetrics fm(QApplication::font());
        for (const QString& zeile : text.split('\n')) EXPECT_GE(text_breite, fm.horizontalAdvance(zeile));
        EXPECT_GE(box_breite, QFontMetrics(titel_schrift).horizontalAdvance(QString::fromUtf8(f.titel)) + 150);
    }
}
