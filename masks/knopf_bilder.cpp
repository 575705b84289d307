/*
 * Draws the mask button bitmaps in code and caches them by id and size. knopf_bild clamps the size
 * and looks in the cache; on a miss, zeichne tells a pressed id from a normal one, fills the face
 * grey, draws the bevel with kante and the symbol with bildchen. A pressed image gets the inverted
 * bevel, and its symbol moves one pixel right and down. The cache is a function-local static that
 * is never emptied, so each id and size is drawn once.
 */
#include "masks/knopf_bilder.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

#include "resources/raster.h"

namespace zebo::masken {

namespace {

using res::argb;
using res::farbe_argb;
using res::Leinwand;

constexpr argb flaeche = farbe_argb(0xC0, 0xC0, 0xC0);
constexpr argb hell = farbe_argb(0xFF, 0xFF, 0xFF);
constexpr argb dunkel = farbe_argb(0x80, 0x80, 0x80);
constexpr argb schwarz = farbe_argb(0, 0, 0);
constexpr argb blau = farbe_argb(0x00, 0x00, 0x80);
constexpr argb gelb = farbe_argb(0xE8, 0xC8, 0x40);
constexpr argb rot = farbe_argb(0xC0, 0x20, 0x20);

// Raised: light top and left, black bottom and right, and a dark inner line one pixel in; pressed:
// dark top and left, light bottom and right, with no inner line, so the face looks sunken.
void kante(Leinwand& l, int b, int h, bool gedrueckt) {
    const argb oben = gedrueckt ? dunkel : hell, unten = gedrueckt ? hell : schwarz;
    l.linie(0, 0, b - 1, 0, oben);
    l.linie(0, 0, 0, h - 1, oben);
    l.linie(0, h - 1, b - 1, h - 1, unten);
    l.linie(b - 1, 0, b - 1, h - 1, unten);
    if (!gedrueckt) {
        l.linie(1, h - 2, b - 2, h - 2, dunkel);
        l.linie(b - 2, 1, b - 2, h - 2, dunkel);
    }
}

// A filled triangle pointing up (richtung -1) or down (+1) around (mx, my).
void dreieck(Leinwand& l, int mx, int my, int r, int richtung, argb f) {
    // Rows k = 0..r run down from my - r/2. Pointing up, the half width grows with k; pointing
    // down, it shrinks. For example, r = 4 gives rows my-2..my+2 with half widths 0..4 (up) or
    // 4..0 (down).
    for (int k = 0; k <= r; ++k) {
        const int y = my + k - r / 2;  // from the top row down: the apex on top points up
        const int halb = richtung < 0 ? k : r - k;
        l.linie(mx - halb, y, mx + halb, y, f);
    }
}

// The head has its tip at x1 and opens over r columns; the shaft runs from x1 + r to x2 with a
// half thickness of r / 3, but at least one pixel.
void pfeil_links(Leinwand& l, int x1, int x2, int my, int r, argb f) {
    for (int k = 0; k <= r; ++k) l.linie(x1 + k, my - k, x1 + k, my + k, f);
    l.fuelle(x1 + r, my - std::max(1, r / 3), x2, my + std::max(1, r / 3), f);
}

void pfeil_rechts(Leinwand& l, int x1, int x2, int my, int r, argb f) {
    for (int k = 0; k <= r; ++k) l.linie(x2 - k, my - k, x2 - k, my + k, f);
    l.fuelle(x1, my - std::max(1, r / 3), x2 - r, my + std::max(1, r / 3), f);
}

// v is 1 for the pressed image and 0 otherwise; r = max(2, h / 3), so a cell 16 pixels high gives
// r = 5.
void bildchen(Leinwand& l, int id, int b, int h, int v) {
    const int mx = b / 2 + v, my = h / 2 + v, r = std::max(2, h / 3);
    switch (id) {
        case 845:  // double arrow
            pfeil_links(l, 3 + v, mx - 1, my, r, blau);
            pfeil_rechts(l, mx + 1, b - 4 + v, my, r, blau);
            break;
        case 862:  // folder with arrow
            l.fuelle(3 + v, my - r + 1, mx + v, my + r, gelb);
            l.rahmen(3 + v, my - r + 1, mx + v, my + r, schwarz);
            pfeil_rechts(l, mx + 2, b - 4 + v, my, r, blau);
            break;
        case 868:  // entry field with a small button
            l.fuelle(3 + v, my - r, b - 4 + v, my + r, hell);
            l.rahmen(3 + v, my - r, b - 4 + v, my + r, dunkel);
            l.fuelle(b - 4 - 2 * r + v, my - r + 1, b - 5 + v, my + r - 1, flaeche);
            dreieck(l, b - 4 - r + v, my, r / 2 + 1, 1, schwarz);
            break;
        case 870:  // two boxes
            l.rahmen(3 + v, my - r, mx - 2 + v, my + r, blau);
            l.fuelle(mx + 2 + v, my - r, b - 4 + v, my + r, blau);
            break;
        case 874: pfeil_links(l, 3 + v, b - 4 + v, my, r, blau); break;
        case 876:  // bracketed field
            l.linie(4 + v, my - r, 4 + v, my + r, schwarz, 2);
            l.linie(4 + v, my - r, 7 + v, my - r, schwarz);
            l.linie(4 + v, my + r, 7 + v, my + r, schwarz);
            l.linie(b - 5 + v, my - r, b - 5 + v, my + r, schwarz, 2);
            l.linie(b - 8 + v, my - r, b - 5 + v, my - r, schwarz);
            l.linie(b - 8 + v, my + r, b - 5 + v, my + r, schwarz);
            break;
        case 1360: dreieck(l, mx, my, r, -1, blau); break;
        case 1362: dreieck(l, mx, my, r, 1, blau); break;
        case 1370:
            dreieck(l, mx - r, my, r, -1, blau);
            dreieck(l, mx + r, my, r, 1, blau);
            break;
        case 1415:  // cross
            l.linie(mx - r, my - r, mx + r, my + r, rot, 2);
            l.linie(mx - r, my + r, mx + r, my - r, rot, 2);
            break;
        default: dreieck(l, mx, my, r, 1, schwarz); break;  // 17: down arrow
    }
}

constexpr int normale[] = {17, 845, 862, 868, 870, 874, 876, 1360, 1362, 1370, 1415};

bool ist_normal(int id) { return std::find(std::begin(normale), std::end(normale), id) != std::end(normale); }

plattform::bild zeichne(int id, int b, int h) {
    // An id counts as pressed only when it is not itself in normale and id - 1 is: 863 draws 862
    // pressed. An id that neither is listed nor follows a listed one is drawn as a normal button
    // with the default black triangle.
    const bool gedrueckt = !ist_normal(id) && ist_normal(id - 1);
    const int grund = gedrueckt ? id - 1 : id;
    Leinwand l(b, h, flaeche);
    kante(l, b, h, gedrueckt);
    bildchen(l, grund, b, h, gedrueckt ? 1 : 0);
    return l.nimm();
}

}  // namespace

// The size is clamped to 4..512 by 4..256 before the lookup, so out-of-range sizes share the entry
// of the clamped size. The returned reference points into the std::map and stays valid as later
// entries are added.
const plattform::bild& knopf_bild(int id, int breite, int hoehe) {
    static std::map<std::tuple<int, int, int>, plattform::bild> zwischenspeicher;
    breite = std::clamp(breite, 4, 512);
    hoehe = std::clamp(hoehe, 4, 256);
    const auto schluessel = std::make_tuple(id, breite, hoehe);
    auto it = zwischenspeicher.find(schluessel);
    if (it == zwischenspeicher.end()) it = zwischenspeicher.emplace(schluessel, zeichne(id, breite, hoehe)).first;
    return it->second;
}

}  // namespace zebo::masken
