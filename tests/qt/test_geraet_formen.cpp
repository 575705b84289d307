// The Qt device's later drawing calls, checked on the pixels: arcs and pies
// between two rays, hatched brushes, text alignment and the device's size.
#include <QImage>

#include <cmath>

#include "plattform/qt/qt_geraet.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using plattform::qt::QtGeraet;
using qt_test::QtTest;

namespace {

// Untouched pixels of the white test images compare against this.
const QColor WEISS(Qt::white);

// Each test image starts all white, so any drawn pixel differs from WEISS.
QImage weisses_bild(int b, int h) {
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

// A point at `radius` from c in the direction `grad` (counter-clockwise, y upwards).
QPoint strahl(QPoint c, double grad, double radius) {
    // Degrees become radians, and y is subtracted because image rows grow downwards. Both
    // coordinates are rounded to the nearest pixel.
    const double w = grad * M_PI / 180;
    return QPoint(c.x() + static_cast<int>(std::lround(radius * std::cos(w))),
                  c.y() - static_cast<int>(std::lround(radius * std::sin(w))));
}

}  // namespace

// On a wide ellipse the ray through (150, 0) runs at 45 degrees; the pie must end
// there, not at the ellipse parameter of 45 degrees (which lies at about 27).
TEST_F(QtTest, TorteEndetAmStrahlDurchDenEndpunkt) {
    // With the bounding box 0,0,201,101 the centre is (100,50), with half-axes of 100 and 50.
    QImage bild = weisses_bild(201, 101);
    {
        QtGeraet g(&bild);
        // No pen, so only the red brush marks pixels.
        g.setze_stift(farbe{255, 0, 0}, 1, linien_art::keine);
        g.setze_pinsel(farbe{255, 0, 0});
        // The start point (200,50) lies at 0 degrees. The end point (150,0) is 50 right and 50 up
        // from the centre, so its ray runs at 45 degrees, and the pie covers 0 to 45
        // counter-clockwise.
        g.torte(0, 0, 201, 101, {200, 50}, {150, 0});
    }
    const QPoint c(100, 50);
    EXPECT_EQ(QColor(bild.pixel(strahl(c, 10, 40))), QColor(255, 0, 0));
    EXPECT_EQ(QColor(bild.pixel(strahl(c, 40, 38))), QColor(255, 0, 0));
    EXPECT_EQ(QColor(bild.pixel(strahl(c, 50, 38))), WEISS);
    EXPECT_EQ(QColor(bild.pixel(strahl(c, 120, 30))), WEISS);
    EXPECT_EQ(QColor(bild.pixel(strahl(c, -10, 40))), WEISS);  // below the start ray
}

TEST_F(QtTest, BogenLaeuftGegenDenUhrzeigersinnUndGleicheStrahlenSindDieGanzeEllipse) {
    QImage bild = weisses_bild(101, 101);
    {
        QtGeraet g(&bild);
        g.setze_stift(farbe{0, 0, 0}, 1, linien_art::durchgezogen);
        g.setze_pinsel(farbe{0, 255, 0});  // an arc is never filled
        // Starting at the top (90 degrees) and ending at the right (0 degrees), the arc runs
        // counter-clockwise through 180 and 270 back to 360.
        g.bogen(0, 0, 101, 101, {50, 0}, {100, 50});  // from the top round the left to the right
    }
    // Checks a 5 by 5 neighbourhood, since a rounded ellipse point can miss the one-pixel line by
    // a step; points outside the image are skipped.
    auto schwarz_nahe = [&](QPoint p) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (bild.valid(p + QPoint(dx, dy)) && qGray(bild.pixel(p + QPoint(dx, dy))) < 100) return true;
        return false;
    };
    const QPoint c(50, 50);
    EXPECT_TRUE(schwarz_nahe(strahl(c, 180, 50)));
    EXPECT_TRUE(schwarz_nahe(strahl(c, 270, 50)));
    EXPECT_FALSE(schwarz_nahe(strahl(c, 45, 50)));  // the quarter from the right to the top stays open
    // The centre stays white, so the green brush is ignored for an arc.
    EXPECT_EQ(QColor(bild.pixel(50, 50)), WEISS);

    QImage voll = weisses_bild(101, 101);
    {
        QtGeraet g(&voll);
        g.setze_stift(farbe{0, 0, 0}, 1, linien_art::keine);
        g.setze_pinsel(farbe{0, 0, 255});
        // Equal start and end rays give the whole ellipse, checked at radius 40 in four
        // directions.
        g.torte(0, 0, 101, 101, {100, 20}, {100, 20});
    }
    for (double grad : {0.0, 90.0, 180.0, 270.0})
        EXPECT_EQ(QColor(voll.pixel(strahl(c, grad, 40))), QColor(0, 0, 255)) << grad;
}

TEST_F(QtTest, SchraffurLinienLaufenInIhrerRichtung) {
    struct fall {
        schraffur_art art;
        QPoint richtung, zweite;  // zweite: the other direction of a cross, else (0, 0)
    };
    const fall faelle[] = {
        {schraffur_art::waagrecht, {1, 0}, {}},          {schraffur_art::senkrecht, {0, 1}, {}},
        {schraffur_art::diagonal_fallend, {1, 1}, {}},   {schraffur_art::diagonal_steigend, {1, -1}, {}},
        {schraffur_art::kreuz, {1, 0}, {0, 1}},          {schraffur_art::diagonal_kreuz, {1, 1}, {1, -1}},
    };
    for (const auto& f : faelle) {
        QImage bild = weisses_bild(32, 32);
        {
            QtGeraet g(&bild);
            g.setze_stift(farbe{0, 0, 0}, 1, linien_art::keine);
            g.setze_schraffur(farbe{0, 0, 255}, f.art);
            // Fills the whole 32 by 32 square with the hatch; the pen is off.
            g.rechteck_zeichnen(0, 0, 32, 32);
        }
        const QColor blau(0, 0, 255);
        auto ist_blau = [&](QPoint p) { return QColor(bild.pixel(p)) == blau; };
        int blaue = 0, weisse = 0;
        bool folgt_erster = true, folgt_zweiter = true, folgt_einer = true;
        for (int y = 1; y < 30; ++y)  // the fill covers 0..30; neighbours stay inside
            for (int x = 1; x < 30; ++x) {
                const QPoint p(x, y);
                if (!ist_blau(p)) {
                    weisse += QColor(bild.pixel(p)) == WEISS;
                    continue;
                }
                ++blaue;
                // A blue pixel follows a direction when both its neighbours along that direction
                // are blue. Every blue pixel must follow the first direction or the second.
                const bool erste = ist_blau(p + f.richtung) && ist_blau(p - f.richtung);
                const bool zweite = !f.zweite.isNull() && ist_blau(p + f.zweite) && ist_blau(p - f.zweite);
                folgt_erster &= erste;
                folgt_zweiter &= zweite;
                folgt_einer &= erste || zweite;
            }
        const int art = static_cast<int>(f.art);
        EXPECT_GT(blaue, 0) << art;
        EXPECT_GT(weisse, 0) << art;  // the gaps stay as they were
        EXPECT_TRUE(folgt_einer) << art;
        if (!f.zweite.isNull()) {
            // For crosses, neither direction alone explains every blue pixel, so both sets of
            // lines are drawn.
            EXPECT_FALSE(folgt_erster) << art;  // both directions of a cross are there
            EXPECT_FALSE(folgt_zweiter) << art;
        }
    }
}

TEST_F(QtTest, TextausrichtungSetztDenBezugspunkt) {
    struct fall {
        text_waagrecht w;
        text_senkrecht s;
    };
    const fall faelle[] = {
        {text_waagrecht::links, text_senkrecht::oben},
        {text_waagrecht::mitte, text_senkrecht::grundlinie},
        {text_waagrecht::rechts, text_senkrecht::unten},
    };
    // The reference point sits in the middle of the 300 by 120 image.
    const int x = 150, y = 60;
    for (const auto& f : faelle) {
        QImage bild = weisses_bild(300, 120);
        schrift_masse sm;
        {
            QtGeraet g(&bild);
            g.setze_schrift(schrift_wahl{"Terminal", 24});
            g.setze_text_hintergrund(farbe{255, 255, 255}, false);
            g.setze_textfarbe(farbe{0, 0, 0});
            g.setze_text_ausrichtung(f.w, f.s);
            g.text_aus(x, y, "HÖHE");  // capitals: the ink ends on the baseline
            sm = g.masse();
        }
        // Bounding box of the dark pixels; the ASSERT below stops the case when nothing was drawn.
        int links = 300, rechts = -1, oben = 120, unten = -1;
        for (int py = 0; py < 120; ++py)
            for (int px = 0; px < 300; ++px)
                if (qGray(bild.pixel(px, py)) < 128) {
                    links = std::min(links, px);
                    rechts = std::max(rechts, px);
                    oben = std::min(oben, py);
                    unten = std::max(unten, py);
                }
        ASSERT_GE(rechts, 0);
        // Combines both alignments into one number, which labels the failing case.
        const int art = static_cast<int>(f.w) * 10 + static_cast<int>(f.s);
        switch (f.w) {
            // Left aligned ink starts about 2 pixels right of x, within 3; right aligned ink ends
            // about 2 pixels left of it.
            case text_waagrecht::links: EXPECT_NEAR(links, x + 2, 3) << art; break;
            case text_waagrecht::mitte: EXPECT_NEAR((links + rechts) / 2, x, 3) << art; break;
            case text_waagrecht::rechts: EXPECT_NEAR(rechts, x - 2, 3) << art; break;
        }
        if (f.s == text_senkrecht::oben) {
            EXPECT_GE(oben, y) << art;
            // Top aligned ink starts at y or below and ends by y + ascent.
            EXPECT_LT(unten, y + sm.aufstieg + 1) << art;
        }
        if (f.s == text_senkrecht::grundlinie) {
            // On the baseline the capitals' lowest ink row is y - 1, the row just above the
            // reference point.
            EXPECT_NEAR(unten, y - 1, 1) << art;
        }
        if (f.s == text_senkrecht::unten) {
            // Bottom aligned text puts the baseline a descent (hoehe - aufstieg) above y. For
            // example, height 24 with ascent 19 gives descent 5, so with y 60 the last ink row
            // must lie between 53 and 55.
            EXPECT_LT(unten, y - (sm.hoehe - sm.aufstieg) + 1) << art;
            EXPECT_GE(unten, y - (sm.hoehe - sm.aufstieg) - 2) << art;
        }
    }
}

TEST_F(QtTest, GeraetKenntGroesseAufloesungUndArt) {
    QImage bild(300, 200, QImage::Format_RGB32);
    bild.setDotsPerMeterX(11811);  // 300 dpi
    bild.setDotsPerMeterY(11811);
    // The device kind given here is reported back by abmessungen, along with the image's size and
    // resolution.
    QtGeraet g(&bild, geraete_art::datei);
    const geraete_masse m = g.abmessungen();
    EXPECT_EQ(m.breite, 300);
    EXPECT_EQ(m.hoehe, 200);
    EXPECT_EQ(m.dpi_x, 300);
    EXPECT_EQ(m.dpi_y, 300);
    EXPECT_EQ(m.art, geraete_art::datei);
    g.seite_anfang();  // an image has one page: nothing happens
    g.seite_ende();
    // The page calls leave the device's size unchanged.
    EXPECT_EQ(g.abmessungen().breite, 300);
}
