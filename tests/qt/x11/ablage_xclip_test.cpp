// The clipboard on a real X server against the desktop's own client, xclip:
// what the platform puts there, another program reads, and the other way
// round. Runs under an Xvfb the test command starts (xvfb-run), with Qt's xcb
// platform.
#include <QCoreApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

#include "plattform/ablage.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

namespace {

constexpr int FRIST_MS = 10000;

// Runs xclip on the clipboard and turns our event loop meanwhile: the owner of
// the clipboard must answer xclip's requests while it runs.
QByteArray xclip(const QStringList& argumente, const QByteArray* eingabe = nullptr) {
    QProcess p;
    p.start("xclip", QStringList{"-selection", "clipboard"} + argumente);
    if (!p.waitForStarted(FRIST_MS)) {
        ADD_FAILURE() << "xclip startet nicht";
        return {};
    }
    if (eingabe) {
        p.write(*eingabe);
        p.closeWriteChannel();
    }
    QElapsedTimer uhr;
    uhr.start();
    while (p.state() != QProcess::NotRunning && uhr.elapsed() < FRIST_MS) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        p.waitForFinished(10);
    }
    EXPECT_EQ(p.state(), QProcess::NotRunning) << "xclip " << argumente.join(' ').toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// After xclip took the clipboard, Qt hears of the new owner through the event loop.
template <typename Bedingung>
bool warte_bis(Bedingung b) {
    QElapsedTimer uhr;
    uhr.start();
    while (!b() && uhr.elapsed() < FRIST_MS) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return b();
}

QByteArray als_bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

TEST_F(QtTest, XclipLiestWasDiePlattformAblegt) {
    const std::string text = "Grüße aus Köln – Maß für Maß\nzweite Zeile";
    ablage_setze_text(text);
    EXPECT_EQ(xclip({"-o"}), als_bytes(text));

    ablage_inhalt i;
    i.raster = bild{3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000, 0xFFFFFFFF, 0xFF808080}};
    i.meta = metadatei{"emf", {0x01, 0x00, 0x00, 0x00, 0x6C, 0x00, 0x00, 0x00, 0x20, 0x45, 0x4D, 0x46, 0x00}};
    ablage_setzen(i);
    const QByteArray ziele = xclip({"-o", "-t", "TARGETS"});
    EXPECT_TRUE(ziele.contains("image/png")) << ziele.toStdString();
    EXPECT_TRUE(ziele.contains("image/x-emf")) << ziele.toStdString();
    const QImage png = QImage::fromData(xclip({"-o", "-t", "image/png"}), "PNG");
    ASSERT_FALSE(png.isNull());
    ASSERT_EQ(png.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(png.pixel(x, y), i.raster->pixel[y * 3 + x]) << x << "," << y;
    const QByteArray emf = xclip({"-o", "-t", "image/x-emf"});
    EXPECT_EQ(std::vector<std::uint8_t>(emf.begin(), emf.end()), i.meta->daten);
}

TEST_F(QtTest, PlattformLiestWasXclipAblegt) {
    const std::string text = "Äußerst übliche Öl-Preise: 3 €";
    const QByteArray roh = als_bytes(text);
    xclip({"-i"}, &roh);
    ASSERT_TRUE(warte_bis([&] { return ablage_text() == text; })) << ablage_text();
    EXPECT_TRUE(ablage_hat_text());
    EXPECT_FALSE(ablage_hat_bild());

    QImage quelle(2, 2, QImage::Format_ARGB32);
    quelle.setPixel(0, 0, 0xFFFF0000);
    quelle.setPixel(1, 0, 0xFF00FF00);
    quelle.setPixel(0, 1, 0xFF0000FF);
    quelle.setPixel(1, 1, 0xFFFFFFFF);
    QByteArray png;
    {
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        quelle.save(&puffer, "PNG");
    }
    xclip({"-i", "-t", "image/png"}, &png);
    ASSERT_TRUE(warte_bis([] { return ablage_hat_bild(); }));
    const auto b = ablage_raster();
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(*b, (bild{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}}));
    ablage_leeren();  // xclip loses the clipboard and ends
}
