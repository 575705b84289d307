// Key translation tables and the drawing device's fonts and metrics.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>

#include "plattform/qt/qt_eingabe.h"
#include "plattform/qt/qt_geraet.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using plattform::qt::QtGeraet;
using qt_test::QtTest;

// Each Qt key code must map to its classic virtual-key number. Letters and digits map to their
// ASCII capitals, F1 to F12 map to 0x70 to 0x7B, Return and Enter both map to 0x0D, and
// Key_unknown maps to 0.
TEST(QtEingabe, VirtuelleTastenHabenDieKlassischenNummern) {
    struct fall {
        int qt;
        int vk;
    };
    const fall faelle[] = {
        {Qt::Key_A, 'A'},           {Qt::Key_Z, 'Z'},          {Qt::Key_0, '0'},
        {Qt::Key_9, '9'},           {Qt::Key_F1, 0x70},        {Qt::Key_F12, 0x7B},
        {Qt::Key_Return, 0x0D},     {Qt::Key_Enter, 0x0D},     {Qt::Key_Escape, 0x1B},
        {Qt::Key_PageUp, 0x21},     {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},       {Qt::Key_Left, 0x25},      {Qt::Key_Down, 0x28},
        {Qt::Key_Insert, 0x2D},     {Qt::Key_Delete, 0x2E},    {Qt::Key_Backspace, 0x08},
        {Qt::Key_Tab, 0x09},        {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11},
        {Qt::Key_Alt, 0x12},        {Qt::Key_unknown, 0},
    };
    // The Qt key is streamed into the failure message, so a failing row names its key.
    for (const auto& f : faelle) EXPECT_EQ(qt::virtuelle_taste(f.qt), f.vk) << "Qt-Taste " << f.qt;
}

// The number pad's digits and separator have keys of their own; with Num Lock
// off the pad stays the cursor keys.
TEST(QtEingabe, ZiffernblockHatEigeneTasten) {
    // Builds a real key press with the given modifiers. It hands ziffernblock_taste both the event
    // and the virtual key that virtuelle_taste derives from the same Qt key.
    const auto taste = [](int qt_taste, Qt::KeyboardModifiers mods) {
        const QKeyEvent e(QEvent::KeyPress, qt_taste, mods);
        return qt::ziffernblock_taste(e, qt::virtuelle_taste(qt_taste));
    };
    // With KeypadModifier the digit 7 yields TASTE_ZIFFERNBLOCK_0 + 7, so the pad digits form a
    // consecutive run that starts at the pad's 0.
    EXPECT_EQ(taste(Qt::Key_7, Qt::KeypadModifier), TASTE_ZIFFERNBLOCK_0 + 7);
    EXPECT_EQ(taste(Qt::Key_0, Qt::KeypadModifier), TASTE_ZIFFERNBLOCK_0);
    EXPECT_EQ(taste(Qt::Key_Comma, Qt::KeypadModifier), TASTE_ZIFFERNBLOCK_KOMMA);
    // Without KeypadModifier the same Qt key stays the plain '7'; only the modifier tells the pad
    // from the top row.
    EXPECT_EQ(taste(Qt::Key_7, Qt::NoModifier), '7');
    // Home with KeypadModifier is the pad with Num Lock off, and it gives TASTE_POS1 rather than a
    // pad code.
    EXPECT_EQ(taste(Qt::Key_Home, Qt::KeypadModifier), TASTE_POS1);
}

// zeichen_codes turns key, modifiers and Qt's text into the character codes a window receives. An
// empty expected vector means no character at all.
TEST(QtEingabe, ZeichenCodesWieAufDerKlassischenPlattform) {
    struct fall {
        int qt;
        Qt::KeyboardModifiers mods;
        QString text;
        std::vector<char32_t> codes;
    };
    // The Ctrl+Y row passes an empty text yet expects 25, so the control code comes from the key
    // and not from Qt's text. Delete's "\x7f" and F2 produce nothing.
    const std::vector<fall> faelle = {
        {Qt::Key_A, Qt::NoModifier, "a", {U'a'}},
        {Qt::Key_A, Qt::ShiftModifier, "A", {U'A'}},
        {Qt::Key_Adiaeresis, Qt::NoModifier, QString::fromUtf8("ä"), {U'ä'}},
        {Qt::Key_Y, Qt::ControlModifier, "", {25}},          // Ctrl+letter: control code
        {Qt::Key_1, Qt::ControlModifier, "1", {}},          // Ctrl+digit: none
        {Qt::Key_G, Qt::AltModifier, "g", {}},              // Alt+letter: system key only
        {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", {U'@'}},  // AltGr
        {Qt::Key_Return, Qt::NoModifier, "", {U'\r'}},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", {U'\b'}},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", {}},
        {Qt::Key_F2, Qt::NoModifier, "", {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(qt::zeichen_codes(f.qt, f.mods, f.text), f.codes) << "Qt-Taste " << f.qt;
}

// Buttons and modifiers combine into one bit mask, and no button with no modifier gives 0.
// Ctrl+Alt sets both MK_STRG and MK_ALT here, while the character table treats Ctrl+Alt as AltGr.
TEST(QtEingabe, MausFlags) {
    EXPECT_EQ(qt::maus_flags(Qt::LeftButton, Qt::ShiftModifier), MK_LINKS | MK_SHIFT);
    EXPECT_EQ(qt::maus_flags(Qt::RightButton, Qt::ControlModifier | Qt::AltModifier),
              MK_RECHTS | MK_STRG | MK_ALT);
    EXPECT_EQ(qt::maus_flags(Qt::NoButton, Qt::NoModifier), 0);
}

// Each listed classic fixed font name becomes DejaVu Sans Mono, even with fest false. For a
// requested height of 16, the real line height must lie between 13 and 16.
TEST_F(QtTest, FesteSchriftenWerdenDejaVuSansMonoInDerZellhoehe) {
    for (const char* name : {"Terminal", "Fixedsys", "MS LineDraw", "Courier New", "Courier"}) {
        schrift_wahl s;
        s.name = name;
        s.fest = false;
        s.hoehe = 16;
        QFont f = qt::qt_schrift(s);
        EXPECT_EQ(QFontInfo(f).family(), QString("DejaVu Sans Mono")) << name;
        EXPECT_LE(QFontMetrics(f).height(), 16) << name;
        EXPECT_GE(QFontMetrics(f).height(), 13) << name;
    }
    // mess_geraet comes from the fixture. For a bold 20-pixel font, the cell may be no taller than
    // asked, and the ascent must lie strictly inside it.
    auto g = mess_geraet();
    schrift_wahl fett;
    fett.hoehe = 20;
    fett.gewicht = 700;
    g->setze_schrift(fett);
    const schrift_masse m = g->masse();
    EXPECT_LE(m.hoehe, 20);
    EXPECT_GT(m.aufstieg, 0);
    EXPECT_LT(m.aufstieg, m.hoehe);
    // Whole-pixel cells: a line of n characters is n average widths wide.
    EXPECT_EQ(g->text_breite("M"), m.zeichen_breite);
    // 'i' is expected to be as wide as 'M', so text_breite is the character count times
    // zeichen_breite rather than a measure of the glyphs. For example, a zeichen_breite of 9 gives
    // 720 for 80 characters.
    EXPECT_EQ(g->text_breite(std::string(80, 'M')), 80 * m.zeichen_breite);
    EXPECT_EQ(g->text_breite(std::string(80, 'i')), 80 * m.zeichen_breite);
    // Repeated for every height from 8 to 40, because any fraction in the per-character width
    // would add up over 120 characters.
    for (int hoehe = 8; hoehe <= 40; ++hoehe) {
        schrift_wahl s;
        s.hoehe = hoehe;
        g->setze_schrift(s);
        EXPECT_EQ(g->text_breite(std::string(120, 'x')), 120 * g->masse().zeichen_breite) << hoehe;
    }
}

// The text view clears each line's strip before drawing it: any ink below the
// cell (the low line of "_" in particular) would be wiped by the next line.
TEST_F(QtTest, UnterstrichBleibtInDerZelle) {
    // The image is three requested heights tall, so ink below the cell still lands in the image
    // and is counted.
    for (int hoehe = 8; hoehe <= 40; ++hoehe) {
        QImage ziel(40, 3 * hoehe, QImage::Format_RGB32);
        ziel.fill(Qt::white);
        // Declared outside the inner block so the cell height outlives the device, which is
        // destroyed at the block's end before the pixels are read.
        int zelle = 0;
        {
            QtGeraet g(&ziel);
            schrift_wahl s;
            s.hoehe = hoehe;
            g.setze_schrift(s);
            zelle = g.masse().hoehe;
            g.setze_textfarbe(farbe{0, 0, 0});
            g.text_aus(0, 0, "_");
        }
        // ASSERT ends this height's check when the cell is taller than requested.
        ASSERT_LE(zelle, hoehe);
        // Ends as the lowest row holding a pixel darker than gray 200, or -1 when nothing was
        // drawn.
        int unterste = -1;
        for (int y = 0; y < ziel.height(); ++y)
            for (int x = 0; x < ziel.width(); ++x)
                if (qGray(ziel.pixel(x, y)) < 200) unterste = y;
        EXPECT_GE(unterste, 0) << hoehe;  // the low line is drawn at all
        // The low line must end within rows 0 to zelle - 1, the first cell.
        EXPECT_LT(unterste, zelle) << hoehe;
    }
}

TEST_F(QtTest, GeraetZeichnetBildUndAusschnitt) {
    QImage ziel(40, 40, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    {
        QtGeraet g(&ziel);
        // A 2x2 image given row by row as ARGB: red and green on the first row, blue and black on
        // the second, placed with its top left at (5,5).
        bild b{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000}};
        g.zeichne_bild(5, 5, b);
        // The clip covers 20 to 29 on both axes. The black fill over the whole image reaches only
        // those pixels, as the checks at (19,19) and (30,30) show. ausschnitt_aus lifts the clip
        // before the outline is drawn.
        g.setze_ausschnitt(20, 20, 30, 30);
        g.fuelle_rechteck(0, 0, 40, 40, farbe{0, 0, 0});
        g.ausschnitt_aus();
        g.setze_stift(farbe{255, 0, 0}, 1, linien_art::durchgezogen);
        g.kein_pinsel();
        // With right 8 and bottom 40 the outline spans x 0 to 7. Pixel 7 turns red, 8 stays white,
        // and the inside at (3,35) keeps white because kein_pinsel leaves the shape unfilled.
        g.rechteck_zeichnen(0, 32, 8, 40);
    }
    EXPECT_EQ(QColor(ziel.pixel(5, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(ziel.pixel(6, 5)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(ziel.pixel(5, 6)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(ziel.pixel(25, 25)), QColor(0, 0, 0));
    EXPECT_EQ(QColor(ziel.pixel(19, 19)), QColor(Qt::white));  // outside the clip
    EXPECT_EQ(QColor(ziel.pixel(30, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(ziel.pixel(7, 32)), QColor(255, 0, 0));   // outline ends at right - 1
    EXPECT_EQ(QColor(ziel.pixel(8, 32)), QColor(Qt::white));
    EXPECT_EQ(QColor(ziel.pixel(3, 35)), QColor(Qt::white));  // no brush: hollow
}
