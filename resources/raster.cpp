/*
 * Paints into a pixel vector kept in row-major order, one 32-bit ARGB value per pixel. Every shape
 * is built from fuelle(), which in turn writes through punkt(); punkt() drops any pixel outside
 * the picture, so shapes may reach past the edges.
 */
#include "resources/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zebo::res {

// Mixes each 8-bit channel on its own and rounds the result. For example, a channel of 0 against
// 255 at t = 0.5 gives 127.5, which lround turns into 128.
argb mische(argb a, argb b, double t) {
    auto kanal = [&](int schiebe) {
        const double ka = (a >> schiebe) & 0xff, kb = (b >> schiebe) & 0xff;
        return static_cast<argb>(std::lround(ka + (kb - ka) * t)) << schiebe;
    };
    return kanal(24) | kanal(16) | kanal(8) | kanal(0);
}

Leinwand::Leinwand(int breite, int hoehe, argb grund) {
    bild_.breite = breite;
    bild_.hoehe = hoehe;
    bild_.pixel.assign(static_cast<std::size_t>(breite) * hoehe, grund);
}

// Clipping happens here, so every shape built on punkt() may lie partly or wholly outside the
// picture.
void Leinwand::punkt(int x, int y, argb f) {
    if (x < 0 || y < 0 || x >= bild_.breite || y >= bild_.hoehe) return;
    bild_.pixel[static_cast<std::size_t>(y) * bild_.breite + x] = f;
}

// The corners may be given in any order; min and max put them in order.
void Leinwand::fuelle(int x1, int y1, int x2, int y2, argb f) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) punkt(x, y, f);
}

void Leinwand::rahmen(int x1, int y1, int x2, int y2, argb f) {
    fuelle(x1, y1, x2, y1, f);
    fuelle(x1, y2, x2, y2, f);
    fuelle(x1, y1, x1, y2, f);
    fuelle(x2, y1, x2, y2, f);
}

// h is at least 1, so a one-row or reversed range does not divide by zero. Row y1 gets oben, and
// row y2 gets unten.
void Leinwand::verlauf(int x1, int y1, int x2, int y2, argb oben, argb unten) {
    const int h = std::max(1, y2 - y1);
    for (int y = y1; y <= y2; ++y) fuelle(x1, y, x2, y, mische(oben, unten, double(y - y1) / h));
}

void Leinwand::linie(int x1, int y1, int x2, int y2, argb f, int dicke) {
    // Bresenham; a thick line stamps a small square at every step.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // r centres the square on the line. For example, dicke 3 gives r = 1, so each step fills from
    // x-1 to x+1.
    const int r = (dicke - 1) / 2;
    int fehler = dx + dy;
    for (;;) {
        fuelle(x1 - r, y1 - r, x1 - r + dicke - 1, y1 - r + dicke - 1, f);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * fehler;
        if (e2 >= dy) { fehler += dy; x1 += sx; }
        if (e2 <= dx) { fehler += dx; y1 += sy; }
    }
}

// The extra + radius rounds the edge. For radius 2 the limit is 6, so (1,2) is set (1 + 4 = 5) but
// (2,2) is not (8).
void Leinwand::scheibe(int mx, int my, int radius, argb f) {
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius + radius) punkt(mx + x, my + y, f);
}

void Leinwand::fenster(int x1, int y1, int x2, int y2, argb titel, argb rand) {
    fuelle(x1, y1, x2, y2, farbe_argb(255, 255, 255));
    // The title bar is up to three rows high, and shorter if the window is lower than that.
    fuelle(x1, y1, x2, std::min(y2, y1 + 2), titel);
    // The frame is drawn last, so it covers the edges of the title bar and of the white area.
    rahmen(x1, y1, x2, y2, rand);
}

}  // namespace zebo::res
