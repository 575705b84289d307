// Dialogs from templates, message boxes, and the core's queue inside modal loops.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "plattform/qt/qt_boxen.h"
#include "plattform/qt/qt_dialog.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

namespace {

// The template every dialog test uses. The edit 258 keeps its blanks in " 8 ", and the static has
// id -1. Radios 301 and 303 carry the trailing true. The tests expect 301 and 302 to share one
// group and 303 to stand apart.
dialog_vorlage groessen_dialog() {
    dialog_vorlage v;
    v.id = 100;
    v.titel = "ZEBO";
    v.b = 200;
    v.h = 120;
    v.elemente = {
        {steuer_art::statisch, -1, "Einstellungen fuer den ZEBO-Editor", 5, 5, 150, 10},
        {steuer_art::eingabe, 258, " 8 ", 150, 20, 30, 12},
        {steuer_art::haken, 300, "Diese Box nie mehr zeigen", 5, 40, 120, 10},
        {steuer_art::radio, 301, "eins", 5, 55, 50, 10, true},
        {steuer_art::radio, 302, "zwei", 5, 65, 50, 10},
        {steuer_art::radio, 303, "drei", 80, 55, 50, 10, true},
        {steuer_art::liste, 436, "", 5, 80, 100, 30},
        {steuer_art::standardknopf, 260, " OK ", 140, 95, 40, 14},
    };
    return v;
}

// Runs `schritt` once the dialog's loop is running.
void danach(std::function<void()> schritt) { QTimer::singleShot(0, std::move(schritt)); }

}  // namespace

// The init branch fills the list and checks 301 directly. Edits and clicks are deferred until the
// modal loop runs, so they come back to this procedure as real notifications.
TEST_F(QtTest, DialogHatDieElementeMitIhrenIdsUndTexten) {
    hwnd r = erzeuge_rahmen();
    std::vector<std::pair<unsigned, wparam>> gesehen;
    std::string eingabe;
    // dialog_box blocks until the procedure calls dlg_ende and returns the code given there.
    int code = dialog_box(groessen_dialog(), r, [&](hwnd d, unsigned msg, wparam wp, lparam) {
        gesehen.emplace_back(msg, wp);
        if (msg == N_INIT_DIALOG) {
            dlg_liste_hinzu(d, 436, "Zeile 1");
            dlg_liste_hinzu(d, 436, "Zeile 2");
            dlg_setze_haken(d, 301, true);
            // The step is queued with zero delay, so it runs only after N_INIT_DIALOG has returned
            // and dialog_box is spinning its loop. That is when qt().dialog(d) is expected to find
            // the widget.
            danach([this, d] {
                auto* dlg = qt().dialog(d);
                ASSERT_NE(dlg, nullptr);
                EXPECT_EQ(dlg->windowTitle(), QString("ZEBO"));
                EXPECT_EQ(qobject_cast<QLineEdit*>(dlg->element(258))->text(), QString(" 8 "));
                EXPECT_EQ(qobject_cast<QAbstractButton*>(dlg->element(260))->text(), QString(" OK "));
                EXPECT_EQ(dlg_liste_anzahl(d, 436), 2);
                EXPECT_EQ(dlg_liste_zeile(d, 436, 1), "Zeile 2");
                // Setting the text should raise EN_GEAENDERT for 258. The clicks on 300 and 302
                // raise BN_GEKLICKT, and the click on 260 reaches the branch below that ends the
                // dialog.
                qobject_cast<QLineEdit*>(dlg->element(258))->setText("12");
                qobject_cast<QAbstractButton*>(dlg->element(300))->click();
                qobject_cast<QAbstractButton*>(dlg->element(302))->click();
                qobject_cast<QAbstractButton*>(dlg->element(260))->click();
            });
            return true;
        }
        // lo_wort takes the control id out of wparam. The edit and the buttons are read here,
        // before dlg_ende, while the dialog's elements still exist.
        if (msg == N_BEFEHL && lo_wort(wp) == 260) {
            eingabe = dlg_text(d, 258);
            EXPECT_TRUE(dlg_haken(d, 300));
            EXPECT_TRUE(dlg_haken(d, 302));
            EXPECT_FALSE(dlg_haken(d, 301));  // same group: exclusive
            dlg_ende(d, ID_OK);
            return true;
        }
        return false;
    });
    EXPECT_EQ(code, ID_OK);
    EXPECT_EQ(eingabe, "12");
    ASSERT_FALSE(gesehen.empty());
    // Init must be the first message the procedure sees, before any notification.
    EXPECT_EQ(gesehen.front().first, N_INIT_DIALOG);
    // befehl_wparam packs id and notification code the way lo_wort reads the id back, so a pair
    // can be matched against the recorded list.
    auto hat = [&](int id, int art) {
        return std::count(gesehen.begin(), gesehen.end(),
                          std::make_pair(unsigned(N_BEFEHL), befehl_wparam(id, art))) > 0;
    };
    EXPECT_TRUE(hat(258, EN_GEAENDERT));
    EXPECT_TRUE(hat(300, BN_GEKLICKT));
    EXPECT_TRUE(hat(302, BN_GEKLICKT));
}

// Checking 303 must not clear 301, because they sit in different groups. Clearing 301 by program
// must work although it is a radio button.
TEST_F(QtTest, RadiogruppenSindGetrennt) {
    hwnd r = erzeuge_rahmen();
    dialog_box(groessen_dialog(), r, [&](hwnd d, unsigned msg, wparam, lparam) {
        if (msg != N_INIT_DIALOG) return false;
        dlg_setze_haken(d, 301, true);
        dlg_setze_haken(d, 303, true);  // another group: 301 stays
        EXPECT_TRUE(dlg_haken(d, 301));
        EXPECT_TRUE(dlg_haken(d, 303));
        dlg_setze_haken(d, 301, false);  // a radio button can be cleared by the program
        EXPECT_FALSE(dlg_haken(d, 301));
        // The end code 7 is arbitrary; this test checks only the button states.
        dlg_ende(d, 7);
        return true;
    });
}

// The procedure ends the dialog while it is still being set up and answers true to everything.
// dialog_box must still return the code handed to dlg_ende.
TEST_F(QtTest, DialogEndeSchonBeimInitZeigtNichts) {
    hwnd r = erzeuge_rahmen();
    int code = dialog_box(groessen_dialog(), r, [](hwnd d, unsigned msg, wparam, lparam) {
        if (msg == N_INIT_DIALOG) dlg_ende(d, 42);
        return true;
    });
    EXPECT_EQ(code, 42);
}

// sendEvent delivers Escape synchronously to the dialog. The dialog first asks the procedure with
// N_BEFEHL/ID_ABBRECHEN, exactly once, and ends with ID_ABBRECHEN because the answer is false.
TEST_F(QtTest, EscapeFragtDieProzedurUndEndetMitAbbrechen) {
    hwnd r = erzeuge_rahmen();
    int gefragt = 0;
    int code = dialog_box(groessen_dialog(), r, [&](hwnd d, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            danach([this, d] {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(qt().dialog(d), &esc);
            });
            return true;
        }
        if (msg == N_BEFEHL && lo_wort(wp) == ID_ABBRECHEN) ++gefragt;
        return false;  // not handled: the dialog ends by itself
    });
    EXPECT_EQ(code, ID_ABBRECHEN);
    EXPECT_EQ(gefragt, 1);
}

// The selection made by the program stays silent. The row change and double click done on the Qt
// side must produce exactly LBN_AUSWAHL then LBN_DOPPELKLICK, in that order.
TEST_F(QtTest, ListenAuswahlUndDoppelklickMelden) {
    hwnd r = erzeuge_rahmen();
    std::vector<wparam> befehle;
    dialog_box(groessen_dialog(), r, [&](hwnd d, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            dlg_liste_hinzu(d, 436, "a");
            dlg_liste_hinzu(d, 436, "b");
            dlg_liste_waehle(d, 436, 1);  // by the program: no notification
            EXPECT_EQ(dlg_liste_auswahl(d, 436), 1);
            danach([this, d] {
                auto* liste = qobject_cast<QListWidget*>(qt().dialog(d)->element(436));
                liste->setCurrentRow(0);
                Q_EMIT liste->itemDoubleClicked(liste->item(0));
                // Both notifications were delivered synchronously above, so ending here cannot
                // lose them.
                dlg_ende(d, ID_OK);
            });
            return true;
        }
        if (msg == N_BEFEHL && lo_wort(wp) == 436) befehle.push_back(wp);
        return true;
    });
    EXPECT_EQ(befehle, (std::vector<wparam>{befehl_wparam(436, LBN_AUSWAHL), befehl_wparam(436, LBN_DOPPELKLICK)}));
}

// The hook stands in for the real box. The low four bits of art pick the button set, so MB_FRAGE
// does not disturb the check, and yes/no boxes answer ID_NEIN.
TEST_F(QtTest, MeldungsBoxUeberHakenBeantwortet) {
    hwnd r = erzeuge_rahmen();
    std::string gesehen;
    qt::setze_box_antwort_hook([&](hwnd, const std::string& text, const std::string& titel, unsigned art) {
        gesehen = titel + "|" + text;
        return (art & 0x0F) == MB_JA_NEIN ? ID_NEIN : ID_OK;
    });
    EXPECT_EQ(meldungs_box(r, "Wollen Sie Zebo verlassen", "ZEBO", MB_JA_NEIN | MB_FRAGE), ID_NEIN);
    EXPECT_EQ(gesehen, "ZEBO|Wollen Sie Zebo verlassen");
    // Clearing the hook lets later tests show real boxes.
    qt::setze_box_antwort_hook({});
}

// A real box: German labels from Qt's translations, Escape answers No.
TEST_F(QtTest, EchteBoxHatDeutscheKnoepfeUndEscapeIstNein) {
    hwnd r = erzeuge_rahmen();
    QStringList knoepfe;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    // This step is queued before meldungs_box blocks. It therefore runs inside the box's own loop,
    // where activeModalWidget is the box. Removing '&' drops mnemonic markers, so "&Ja" compares
    // as "Ja".
    danach([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        symbol = box->icon();
        for (auto* k : box->buttons()) knoepfe << k->text().remove('&');
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &esc);
    });
    int antwort = meldungs_box(r, "Wollen Sie Zebo verlassen", "ZEBO", MB_JA_NEIN | MB_FRAGE);
    EXPECT_EQ(antwort, ID_NEIN);
    EXPECT_EQ(symbol, QMessageBox::Question);
    EXPECT_TRUE(knoepfe.contains("Ja")) << knoepfe.join(",").toStdString();
    EXPECT_TRUE(knoepfe.contains("Nein")) << knoepfe.join(",").toStdString();
}

// Posted messages keep running while a modal dialog is open.
TEST_F(QtTest, GepostetesLaeuftWaehrendDesDialogs) {
    // The frame's recording procedure fills log, so a 5 ms timer on the dialog ends it as soon as
    // von finds the posted message. The 2 s timer turns a missing delivery into ID_ABBRECHEN
    // instead of a hang. Both timers have the dialog as parent.
    hwnd r = erzeuge_rahmen();
    const unsigned fertig = registriere_nachricht("ZeboFertig");
    int code = dialog_box(groessen_dialog(), r, [&](hwnd d, unsigned msg, wparam, lparam) {
        if (msg != N_INIT_DIALOG) return false;
        poste(r, fertig, 100, 0);
        // Ends the dialog once the frame has had the message.
        auto* pruefer = new QTimer(qt().dialog(d));
        QObject::connect(pruefer, &QTimer::timeout, [this, d, r, fertig] {
            if (!von(r, fertig).empty()) dlg_ende(d, ID_OK);
        });
        pruefer->start(5);
        QTimer::singleShot(2000, qt().dialog(d), [d] { dlg_ende(d, ID_ABBRECHEN); });
        return true;
    });
    EXPECT_EQ(code, ID_OK);
    // The posted message must arrive exactly once and keep its wparam of 100.
    ASSERT_EQ(von(r, fertig).size(), 1u);
    EXPECT_EQ(von(r, fertig)[0].wp, 100);
}

// A quit posted inside a modal loop still ends the program's loop.
TEST_F(QtTest, EndeAusDemDialogBeendetDieSchleife) {
    // The quit with code 3 is posted while the modal loop runs, and the dialog closes 50 ms later.
    // The outer nachrichten_schleife must still see that quit, not the guard's 99.
    hwnd r = erzeuge_rahmen();
    dialog_box(groessen_dialog(), r, [&](hwnd d, unsigned msg, wparam, lparam) {
        if (msg != N_INIT_DIALOG) return false;
        poste_ende(3);
        QTimer::singleShot(50, qt().dialog(d), [d] { dlg_ende(d, ID_OK); });
        return true;
    });
    QObject wache;
    // The guard has wache as its context, so it is dropped when wache goes out of scope at the end
    // of the test.
    QTimer::singleShot(2000, &wache, [] { poste_ende(99); });  // guard against a hang
    EXPECT_EQ(nachrichten_schleife(), 3);
}
