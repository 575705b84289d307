// A tiny raster painter over a device-independent bitmap, enough to draw the
// workbench's bitmaps in code: filled and framed rectangles, lines, discs,
// and vertical colour gradients. Colours are 0xAARRGGBB; every write is
// clipped to the picture.
#pragma once

#include <cstdint>
#include <utility>

#include "plattform/geraet.h"

namespace zebo::res {

using argb = std::uint32_t;

constexpr argb farbe_argb(int r, int g, int b, int a = 255) {
    return (static_cast<argb>(a) << 24) | (static_cast<argb>(r) << 16) | (static_cast<argb>(g) << 8) |
           static_cast<argb>(b);
}
// Mixes a and b: t = 0 gives a, t = 1 gives b.
argb mische(argb a, argb b, double t);

class Leinwand {
public:
    Leinwand(int breite, int hoehe, argb grund);

    void punkt(int x, int y, argb f);
    // Rectangles include both corners (x1, y1) and (x2, y2).
    void fuelle(int x1, int y1, int x2, int y2, argb f);
    void rahmen(int x1, int y1, int x2, int y2, argb f);
    void verlauf(int x1, int y1, int x2, int y2, argb oben, argb unten);
    void linie(int x1, int y1, int x2, int y2, argb f, int dicke = 1);
    void scheibe(int mx, int my, int radius, argb f);
    // A small window pictogram: frame, title bar, white client area.
    void fenster(int x1, int y1, int x2, int y2, argb titel, argb rand);

    const plattform::bild& bild() const { return bild_; }
    plattform::bild nimm() { return std::move(bild_); }

private:
    plattform::bild bild_;
};

}  // namespace zebo::res
