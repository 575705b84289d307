// Printing a text window on Qt: a three-page text into a PDF file, its pages
// read back with pdftotext; and the abort dialog "Zebo-Druck" stopping a long
// job, which then leaves no file.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <string>

#include "dienste/basis.h"
#include "editing/drucken.h"
#include "textwin/datei.h"
#include "shell/rahmen.h"
#include "shell/rahmen_zustand.h"
#include "tests/qt/poppler.h"
#include "tests/qt/qt_umgebung.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"
#include "zeichensatz/zeichensatz.h"

using namespace plattform;
using qt_test::QtTest;
using qt_test::seiten_text;
using qt_test::werkzeug;

namespace {

// Every test gets a fresh frame of class "ZEBO", the text window class and the core's tables.
// Frame state is reset both before and after, so nothing carries over between tests.
class DruckAuftrag : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        zebo::rahmen_zuruecksetzen();
        fenster_klasse k;
        k.name = "ZEBO";
        k.art = fenster_art::rahmen;
        k.prozedur = standard_prozedur;
        registriere_klasse(k);
        registriere_klasse(zebo::text_fenster_klasse());
        const int pos = STANDARD_POS;
        zebo::setze_rahmen_fenster(erzeuge_fenster("ZEBO", "ZEBO V15", WS_STANDARD, {pos, pos, pos, pos}, 0));
        // An ASSERT in SetUp stops the test if the tables cannot be built.
        ASSERT_EQ(zebo::baue_tabellen(8, 120), 1);
    }
    void TearDown() override {
        // The frame is reset before the tables are freed and before the backend is torn down by
        // the base class.
        zebo::rahmen_zuruecksetzen();
        zebo::gib_tabellen_frei();
        QtTest::TearDown();
    }
    // A window whose lines are "Zeile 0 – Größe" and so on, in OEM bytes.
    int fenster_mit_zeilen(int n) {
        // The path only names the window. Each appended line goes through utf8_nach_oem, so the
        // umlauts and the box character must survive the OEM round trip to appear again in the
        // PDF.
        const int id = zebo::oeffne_fenster("/tmp/druck.zeb");
        EXPECT_GE(id, 0);
        for (int k = 0; k < n; ++k) {
            const auto i = zebo::haenge_zeile_an(id);
            zebo::schreibe_an(id, i, 0, zebo::utf8_nach_oem("Zeile " + std::to_string(k) + " Größe │"));
        }
        return id;
    }
    // The lines a page of the PDF printer holds in `s`, as the job computes them.
    static int zeilen_je_seite(const schrift_dialog_wahl& s) {
        // This repeats the job's arithmetic on a throwaway PDF device. The height is points * dpi
        // / 72, so 10 pt at 300 dpi gives 41 pixels. The line count is page height over line
        // height plus external leading, minus 4. For example, 3400 / (41 + 4) - 4 = 71.
        QTemporaryDir ordner;
        druck_wahl w;
        w.pdf_datei = ordner.filePath("mass.pdf").toStdString();
        auto g = drucker_geraet(w);
        const geraete_masse m = g->abmessungen();
        schrift_wahl f;
        f.name = s.name;
        f.hoehe = s.punkte * m.dpi_y / 72;
        g->setze_schrift(f);
        const schrift_masse fm = g->masse();
        g->verwerfen();
        return m.hoehe / (fm.hoehe + fm.externer_abstand) - 4;
    }
};

}  // namespace

TEST_F(DruckAuftrag, DreiSeitenTextImPdf) {
    schrift_dialog_wahl s;
    s.name = "MS LineDraw";
    s.punkte = 10;
    const int n = zeilen_je_seite(s);
    ASSERT_GT(n, 10);
    const int id = fenster_mit_zeilen(2 * n + 5);
    QTemporaryDir ordner;
    druck_wahl w;
    w.pdf_datei = ordner.filePath("text.pdf").toStdString();
    ASSERT_TRUE(zebo::editieren::drucke_bereich(id, 0, zebo::letzte_zeile_von(id), w, s));
    const QString pdf = ordner.filePath("text.pdf");
    const QString info = werkzeug("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    // pdftotext yields UTF-8, so the expected line is built from the UTF-8 form, not the OEM bytes
    // written.
    const auto zeile = [](int k) { return QString::fromUtf8("Zeile %1 Größe │").arg(k); };
    const QString eins = seiten_text(pdf, 1), zwei = seiten_text(pdf, 2), drei = seiten_text(pdf, 3);
    EXPECT_TRUE(eins.contains(zeile(0))) << eins.toStdString();
    EXPECT_TRUE(eins.contains(zeile(n - 1))) << eins.toStdString();
    EXPECT_FALSE(eins.contains(zeile(n)));
    EXPECT_TRUE(zwei.contains(zeile(n))) << zwei.toStdString();
    EXPECT_TRUE(zwei.contains(zeile(2 * n - 1)));
    EXPECT_TRUE(drei.contains(zeile(2 * n + 4))) << drei.toStdString();
}

// A delivered mask with its picture on paper: the PDF holds the picture as an
// image (pdfimages) and the text left of it (pdftotext); without pictures it
// holds no image.
TEST_F(DruckAuftrag, MaskeMitBildImPdf) {
    // The base folder is pointed at the source tree's resources so the mask resolves, and the old
    // value is put back at the end.
    const std::string basis_vorher = zebo::basis_ordner();
    zebo::setze_basis_ordner(std::string(ZEBO_QUELLEN) + "/resources/basis");
    const int id = zebo::oeffne_datei_fenster(zebo::basis_pfad("ZEBO_MSK/TTest.Msk"));
    ASSERT_GE(id, 0);
    schrift_dialog_wahl s;
    s.name = "MS LineDraw";
    s.punkte = 9;
    QTemporaryDir ordner;
    // The same mask is printed twice into separate files, once with pictures and once without.
    for (const bool mit_bildern : {true, false}) {
        SCOPED_TRACE(mit_bildern);
        druck_wahl w;
        const QString pdf = ordner.filePath(mit_bildern ? "mit.pdf" : "ohne.pdf");
        w.pdf_datei = pdf.toStdString();
        ASSERT_TRUE(zebo::editieren::drucke_bereich(id, 0, zebo::letzte_zeile_von(id), w, s, mit_bildern));
        // "page num type width height ...": one line a picture after the two header lines.
        const QStringList bilder = werkzeug("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        const QString text = seiten_text(pdf, 1);
        EXPECT_TRUE(text.contains("Der Test fragt, ob die")) << text.toStdString();
        EXPECT_TRUE(text.contains("Titel = [t-Test Gruppe 1 gegen Gruppe 2]")) << text.toStdString();
        // The picture's file name must not show up as printed text in either mode.
        EXPECT_FALSE(text.contains("TTest.bmp")) << text.toStdString();
        if (mit_bildern) {
            ASSERT_EQ(bilder.size(), 1) << bilder.join('\n').toStdString();
            // The pattern expects page 1, an entry of type image, and a picture 160 wide and 112
            // high.
            EXPECT_TRUE(bilder[0].contains(QRegularExpression("\\s+1\\s+\\d+\\s+image\\s+160\\s+112\\s")))
                << bilder[0].toStdString();
        } else {
            EXPECT_TRUE(bilder.isEmpty()) << bilder.join('\n').toStdString();
        }
    }
    zebo::setze_basis_ordner(basis_vorher);
}

// 3000 lines keep the job running long enough to abort. The zero-interval timer polls on each loop
// pass for the visible "Zebo-Druck" window. It records whether that window is the active modal
// widget and clicks its first button.
TEST_F(DruckAuftrag, AbbruchDialogBeendetDenAuftragOhneDatei) {
    schrift_dialog_wahl s;
    s.name = "Courier New";
    s.punkte = 10;
    const int id = fenster_mit_zeilen(3000);
    QTemporaryDir ordner;
    druck_wahl w;
    w.pdf_datei = ordner.filePath("lang.pdf").toStdString();
    QString titel;
    bool frame_gesperrt = false;
    // The user presses the dialog's button while the job runs.
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        for (QWidget* f : QApplication::topLevelWidgets()) {
            if (!f->isVisible() || f->windowTitle() != "Zebo-Druck") continue;
            titel = f->windowTitle();
            frame_gesperrt = QApplication::activeModalWidget() == f;
            if (auto* knopf = f->findChild<QAbstractButton*>()) knopf->click();
            uhr.stop();
        }
    });
    uhr.start(0);
    // An aborted job reports false, leaves no PDF, and leaves no abort window visible.
    EXPECT_FALSE(zebo::editieren::drucke_bereich(id, 0, zebo::letzte_zeile_von(id), w, s));
    EXPECT_EQ(titel, "Zebo-Druck");
    EXPECT_TRUE(frame_gesperrt);
    EXPECT_FALSE(QFile::exists(ordner.filePath("lang.pdf")));
    for (QWidget* f : QApplication::topLevelWidgets())
        EXPECT_FALSE(f->isVisible() && f->windowTitle() == "Zebo-Druck");
}
