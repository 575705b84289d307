// The workbench's bitmaps, drawn in code: the program icon, the three
// arrangement buttons of the tool bar (normal and pressed) and the picture
// the frame shows while no text window is open.
#include <cmath>
#include <map>

#include "resources/befehle.h"
#include "resources/raster.h"
#include "resources/resourcen.h"

namespace zebo::res {
namespace {

constexpr argb SCHWARZ = farbe_argb(0, 0, 0);
constexpr argb WEISS = farbe_argb(255, 255, 255);
constexpr argb HELLGRAU = farbe_argb(0xC0, 0xC0, 0xC0);
constexpr argb GRAU = farbe_argb(0x80, 0x80, 0x80);
constexpr argb DUNKELBLAU = farbe_argb(0, 0, 0x80);
constexpr argb BLAU = farbe_argb(0x2F, 0x6E, 0xBA);
constexpr argb ROT = farbe_argb(0xC8, 0x28, 0x28);
// All four channels are zero; it serves as the icon's background and cuts pixels out again.
constexpr argb DURCHSICHTIG = 0x00000000;

// ----------------------------------------------------------- program icon
plattform::bild icon() {
    // The gradient covers 1..30, which leaves a one-pixel transparent border around the 32×32
    // icon.
    Leinwand l(32, 32, DURCHSICHTIG);
    l.verlauf(1, 1, 30, 30, farbe_argb(0x2F, 0x76, 0xC8), farbe_argb(0x1A, 0x40, 0x80));
    // Resetting the corner pixels (1,1), (1,30), (30,1) and (30,30) of the gradient to transparent
    // rounds its corners.
    for (int x : {1, 30})  // rounded corners
        for (int y : {1, 30}) l.punkt(x, y, DURCHSICHTIG);
    // The white plot area is inset four pixels from the gradient; the two grey lines below form
    // its axes, meeting at (7,24).
    l.fuelle(5, 5, 26, 26, WEISS);
    l.linie(7, 24, 24, 24, GRAU);
    l.linie(7, 7, 7, 24, GRAU);
    // Four bars with left edges at 9, 13, 17 and 21 stand on row 23 just above the axis. For k =
    // 2, the height is 15, so the top is at 8.
    const int hoehen[] = {6, 11, 15, 9};
    for (int k = 0; k < 4; ++k) l.fuelle(9 + 4 * k, 23 - hoehen[k], 11 + 4 * k, 23, BLAU);
    // Three segments of width 2 form one red line, each starting where the previous one ended.
    l.linie(8, 20, 13, 11, ROT, 2);
    l.linie(13, 11, 18, 8, ROT, 2);
    l.linie(18, 8, 24, 14, ROT, 2);
    return l.nimm();
}

// ------------------------------------------------------- arrangement buttons
enum class anordnung { ueberlappend, nebeneinander, untereinander };

// v moves both windows by v pixels: 0 for the normal button and 1 for the pressed one.
void pictogramm(Leinwand& l, anordnung a, int v) {
    const argb rand = farbe_argb(0x20, 0x20, 0x20);
    switch (a) {
        case anordnung::ueberlappend:
            // The blue window is drawn second, so it lies on top of the grey one.
            l.fenster(2 + v, 2 + v, 10 + v, 9 + v, GRAU, rand);
            l.fenster(5 + v, 5 + v, 13 + v, 12 + v, DUNKELBLAU, rand);
            break;
        case anordnung::nebeneinander:
            l.fenster(2 + v, 3 + v, 7 + v, 12 + v, DUNKELBLAU, rand);
            l.fenster(8 + v, 3 + v, 13 + v, 12 + v, GRAU, rand);
            break;
        case anordnung::untereinander:
            l.fenster(2 + v, 2 + v, 13 + v, 7 + v, DUNKELBLAU, rand);
            l.fenster(2 + v, 8 + v, 13 + v, 13 + v, GRAU, rand);
            break;
    }
}

// Normal: a raised button. Pressed: sunken with a darker frame and the
// pictogram shifted by one pixel to the lower right.
plattform::bild anordnungs_knopf(anordnung a, bool gedrueckt) {
    // The pressed button gets a darker grey ground (0xB0) than the normal one.
    Leinwand l(16, 16, gedrueckt ? farbe_argb(0xB0, 0xB0, 0xB0) : HELLGRAU);
    if (gedrueckt) {
        // Pressed: a black outer frame with grey lines inside the top and left edges makes it look
        // sunken.
        l.rahmen(0, 0, 15, 15, SCHWARZ);
        l.linie(1, 1, 14, 1, GRAU);
        l.linie(1, 1, 1, 14, GRAU);
    } else {
        // Normal: white top and left edges, and black plus inner grey bottom and right edges, make
        // it look raised.
        l.linie(0, 0, 15, 0, WEISS);
        l.linie(0, 0, 0, 15, WEISS);
        l.linie(0, 15, 15, 15, SCHWARZ);
        l.linie(15, 0, 15, 15, SCHWARZ);
        l.linie(1, 14, 14, 14, GRAU);
        l.linie(14, 1, 14, 14, GRAU);
    }
    pictogramm(l, a, gedrueckt ? 1 : 0);
    return l.nimm();
}

// ------------------------------------------------------ the frame's picture
void diagramm_flaeche(Leinwand& l) {
    // The gradient fills the whole 300×200 picture. A shadow offset four pixels right and down is
    // drawn before the white card, so the card covers all of it except that offset.
    l.verlauf(0, 0, 299, 199, farbe_argb(0xEE, 0xF2, 0xF8), farbe_argb(0xC4, 0xD2, 0xE6));
    l.fuelle(24, 24, 283, 183, farbe_argb(0x9A, 0xA8, 0xBC));  // shadow
    l.fuelle(20, 20, 279, 179, WEISS);
    l.rahmen(20, 20, 279, 179, farbe_argb(0x70, 0x80, 0x98));
    // Five grid lines, at y = 50, 75, 100, 125 and 150.
    for (int y = 50; y <= 150; y += 25) l.linie(50, y, 265, y, farbe_argb(0xE2, 0xE6, 0xEE));
    l.linie(50, 40, 50, 160, farbe_argb(0x40, 0x40, 0x40));
    l.linie(50, 160, 265, 160, farbe_argb(0x40, 0x40, 0x40));
}

void balken(Leinwand& l) {
    // Seven bars, 28 apart from x = 62 and 18 pixels wide, stand on row 159 above the axis at 160.
    // For example, k = 3 is 104 high, so its top is at 55.
    const int hoehen[] = {38, 62, 90, 104, 82, 55, 30};
    for (int k = 0; k < 7; ++k) {
        const int x = 62 + 28 * k;
        l.verlauf(x, 159 - hoehen[k], x + 17, 159, farbe_argb(0x5C, 0x9C, 0xE0), farbe_argb(0x1E, 0x4E, 0x96));
        l.rahmen(x, 159 - hoehen[k], x + 17, 159, farbe_argb(0x16, 0x3A, 0x70));
    }
}

// A bell curve over the bars with the observed points on it.
void kurve(Leinwand& l) {
    // A bell shape centred at x = 155 with width 48 and peak at y = 158 − 112 = 46. For x = 203, z
    // = 1, and exp(−0.5) ≈ 0.607 gives 158 − 68 = 90. Far from the centre it approaches 158.
    auto y_von = [](double x) {
        const double z = (x - 155.0) / 48.0;
        return static_cast<int>(std::lround(158.0 - 112.0 * std::exp(-0.5 * z * z)));
    };
    // Joining each x to x + 1 with a short segment of width 2 keeps the curve closed where it
    // falls steeply.
    for (int x = 52; x < 264; ++x) l.linie(x, y_von(x), x + 1, y_von(x + 1), ROT, 2);
    for (int k = 0; k < 7; ++k) {
        // x = 70 + 28k lies near the middle of bar k (62 + 28k .. 79 + 28k). Each point is a dark
        // disc of radius 3 with a white core of radius 1.
        const int x = 70 + 28 * k;
        l.scheibe(x, y_von(x), 3, farbe_argb(0x90, 0x10, 0x10));
        l.scheibe(x, y_von(x), 1, WEISS);
    }
}

// The logo: a ring holding three rising bars.
void logo(Leinwand& l) {
    // The white disc of radius 14 over the dark one of radius 17 leaves a ring 3 pixels wide. All
    // three bars end at my + 8 and rise to the right.
    const int mx = 250, my = 46;
    l.scheibe(mx, my, 17, farbe_argb(0x1A, 0x40, 0x80));
    l.scheibe(mx, my, 14, WEISS);
    l.fuelle(mx - 9, my + 1, mx - 5, my + 8, BLAU);
    l.fuelle(mx - 2, my - 5, mx + 2, my + 8, BLAU);
    l.fuelle(mx + 5, my - 10, mx + 9, my + 8, ROT);
}

// The drawing order matters: background and frame first, the logo last, so that it lies over the
// card.
plattform::bild rahmen_bild() {
    Leinwand l(300, 200, WEISS);
    diagramm_flaeche(l);
    balken(l);
    kurve(l);
    logo(l);
    return l.nimm();
}

// Every bitmap is drawn once, on the first call, and kept for the rest of the program.
const std::map<int, plattform::bild>& bilder() {
    static const std::map<int, plattform::bild> t = {
        {BMP_ICON, icon()},
        {BMP_UEBERLAPPEND, anordnungs_knopf(anordnung::ueberlappend, false)},
        {BMP_NEBENEINANDER, anordnungs_knopf(anordnung::nebeneinander, false)},
        {BMP_UNTEREINANDER, anordnungs_knopf(anordnung::untereinander, false)},
        {BMP_UEBERLAPPEND_GEDRUECKT, anordnungs_knopf(anordnung::ueberlappend, true)},
        {BMP_NEBENEINANDER_GEDRUECKT, anordnungs_knopf(anordnung::nebeneinander, true)},
        {BMP_UNTEREINANDER_GEDRUECKT, anordnungs_knopf(anordnung::untereinander, true)},
        {BMP_RAHMEN_BILD, rahmen_bild()},
    };
    return t;
}

}  // namespace

// An unknown id gets a shared empty image instead of an error.
const plattform::bild& bitmap(int id) {
    static const plattform::bild leer{};
    const auto& t = bilder();
    const auto it = t.find(id);
    return it == t.end() ? leer : it->second;
}

}  // namespace zebo::res
