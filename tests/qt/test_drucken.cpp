// Printing with Qt: a two-page job into a PDF file, read back with the
// desktop's poppler tools, and the German print dialog handing its choice back.
#include <QApplication>
#include <QImage>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/qt/poppler.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;
using qt_test::seiten_text;
using qt_test::werkzeug;

// The braces end g's lifetime before the poppler tools read the file.
TEST_F(QtTest, DruckerGeraetSchreibtZweiSeitenInsPdf) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath("ausdruck.pdf");
    druck_wahl w;
    w.pdf_datei = pdf.toStdString();
    w.dokument = "Übersicht";
    {
        auto g = drucker_geraet(w);
        ASSERT_NE(g, nullptr);
        const geraete_masse m = g->abmessungen();
        EXPECT_EQ(m.art, geraete_art::drucker);
        // At 300 dpi, A4 is 2480 x 3508 pixels (210 mm / 25.4 * 300 ≈ 2480). The 250 tolerance
        // allows for the printer's margins.
        EXPECT_EQ(m.dpi_x, 300);
        EXPECT_EQ(m.dpi_y, 300);
        EXPECT_NEAR(m.breite, 2480, 250);  // A4 less the printer's margins
        EXPECT_NEAR(m.hoehe, 3508, 250);
        schrift_wahl s;
        s.hoehe = 60;
        g->setze_schrift(s);
        g->setze_text_hintergrund(farbe{255, 255, 255}, false);

        g->seite_anfang();
        g->text_aus(100, 100, "Seite eins: Größe Übung Maß");
        g->setze_stift(farbe{0, 0, 0}, 1, linien_art::keine);
        g->setze_pinsel(farbe{255, 0, 0});
        // The rectangle runs from (0, h/2) to (w/2, h), which is the left half of the lower half.
        g->rechteck_zeichnen(0, m.hoehe / 2, m.breite / 2, m.hoehe);  // the lower left quarter
        g->seite_ende();

        g->seite_anfang();
        g->text_aus(100, 100, "Seite zwei: Äpfel über Öl");
        g->seite_ende();
    }
    const QString info = werkzeug("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QString::fromUtf8("Title:\\s+Übersicht\\n")))) << info.toStdString();
    const QString eins = seiten_text(pdf, 1), zwei = seiten_text(pdf, 2);
    EXPECT_TRUE(eins.contains(QString::fromUtf8("Seite eins: Größe Übung Maß"))) << eins.toStdString();
    EXPECT_FALSE(eins.contains("zwei"));
    EXPECT_TRUE(zwei.contains(QString::fromUtf8("Seite zwei: Äpfel über Öl"))) << zwei.toStdString();

    // The rendered first page: red in the lower left quarter only.
    werkzeug("pdftoppm", {"-r", "20", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, ordner.filePath("seite")});
    // The page is rendered at 20 dpi. Three samples are taken: one inside the red quarter, one
    // right of it and one above it.
    QImage seite(ordner.filePath("seite.png"));
    ASSERT_FALSE(seite.isNull());
    const int b = seite.width(), h = seite.height();
    EXPECT_EQ(QColor(seite.pixel(b / 4, h * 3 / 4)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(seite.pixel(b * 3 / 4, h * 3 / 4)), QColor(Qt::white));
    EXPECT_EQ(QColor(seite.pixel(b / 4, h / 3)), QColor(Qt::white));
}

// The timer polls every 20 ms for the print dialog as active modal widget and stops itself once
// found. It reads the title and the "copies" spin box and sets 2. Then it rejects or accepts
// according to abbrechen.
TEST_F(QtTest, DruckDialogIstDeutschUndGibtDieWahlZurueck) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    druck_wahl w;
    w.pdf_datei = ordner.filePath("dialog.pdf").toStdString();
    w.kopien = 3;
    w.letzte_seite = 5;
    QString titel;
    int kopien_im_dialog = -1;
    bool abbrechen = true;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        uhr.stop();
        titel = d->windowTitle();
        if (auto* kopien = d->findChild<QSpinBox*>("copies")) {
            kopien_im_dialog = kopien->value();
            kopien->setValue(2);
        }
        QMetaObject::invokeMethod(d, abbrechen ? "reject" : "accept");
    });
    uhr.start(20);
    EXPECT_FALSE(druck_dialog(0, w));
    EXPECT_EQ(w.kopien, 3);  // cancelled: the choice is as it was
    EXPECT_EQ(titel, QString("Drucken"));
    EXPECT_EQ(kopien_im_dialog, 3);

    // The first run stopped the timer, so it is started again for the accepting run.
    abbrechen = false;
    uhr.start(20);
    // Accepting hands back the 2 copies and keeps the PDF target. von_seite stays 0 even though
    // letzte_seite was 5.
    ASSERT_TRUE(druck_dialog(0, w));
    EXPECT_EQ(w.kopien, 2);
    EXPECT_EQ(w.pdf_datei, ordner.filePath("dialog.pdf").toStdString());
    EXPECT_EQ(w.von_seite, 0);
}
