// The drawing surface ("device context") that the text view, mask painting,
// printing and the chart renderers draw on. One renderer, many devices: the
// screen (a window's backing image), printers, PDF, PNG, metafiles, and a
// recorder for tests. Coordinates are device pixels (logical units after the
// mapping, where a device offers one).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plattform {

struct farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const farbe&) const = default;
};
// From a value of the classic API's colour format 0x00BBGGRR.
constexpr farbe aus_colorref(std::uint32_t c) {
    return farbe{static_cast<std::uint8_t>(c & 0xff), static_cast<std::uint8_t>((c >> 8) & 0xff),
                 static_cast<std::uint8_t>((c >> 16) & 0xff)};
}
constexpr std::uint32_t als_colorref(farbe f) {
    return static_cast<std::uint32_t>(f.r) | (static_cast<std::uint32_t>(f.g) << 8) |
           (static_cast<std::uint32_t>(f.b) << 16);
}

struct punkt {
    int x = 0, y = 0;
    bool operator==(const punkt&) const = default;
};

enum class linien_art { durchgezogen, gestrichelt, gepunktet, strich_punkt, keine };

struct schrift_wahl {
    std::string name = "Terminal";  // mapped to an installed monospace font by the backend
    int hoehe = 12;                  // character cell height in pixels
    int breite = 0;                  // 0 = natural
    int gewicht = 400;               // 400 normal, 700 bold
    bool kursiv = false;
    bool unterstrichen = false;
    bool fest = true;                // fixed pitch wanted
    int winkel = 0;                  // tenths of a degree, counter-clockwise
};

struct schrift_masse {
    int zeichen_breite = 8;    // average character width
    int hoehe = 12;            // ascent + descent
    int aufstieg = 10;
    int externer_abstand = 0;  // external leading
};

// What a device is and how large its drawing area is (pages, for a printer).
enum class geraete_art { bildschirm, drucker, datei };
struct geraete_masse {
    int breite = 0, hoehe = 0;  // drawing area in device pixels
    int dpi_x = 96, dpi_y = 96;
    geraete_art art = geraete_art::bildschirm;
};

// Hatch patterns of a brush, in the order of the classic API's hatch styles.
enum class schraffur_art {
    waagrecht,          // ----
    senkrecht,          // ||||
    diagonal_fallend,   // \\\\ from top left to bottom right
    diagonal_steigend,  // //// from bottom left to top right
    kreuz,              // ++++
    diagonal_kreuz      // xxxx
};

// Where text_aus puts its reference point x, y on the text.
enum class text_waagrecht { links, mitte, rechts };
enum class text_senkrecht { oben, grundlinie, unten };  // top of the cell, baseline, bottom of the cell

// A device-independent bitmap: 32-bit pixels 0xAARRGGBB, row by row from the top.
struct bild {
    int breite = 0, hoehe = 0;
    std::vector<std::uint32_t> pixel;
    bool operator==(const bild&) const = default;
};

class Geraet {
public:
    virtual ~Geraet() = default;
    Geraet() = default;
    Geraet(const Geraet&) = delete;
    Geraet& operator=(const Geraet&) = delete;

    virtual void setze_stift(farbe f, int breite = 1, linien_art art = linien_art::durchgezogen) = 0;
    virtual void setze_pinsel(farbe f) = 0;
    virtual void kein_pinsel() = 0;
    virtual void setze_schrift(const schrift_wahl& s) = 0;
    virtual void setze_textfarbe(farbe f) = 0;
    // Background behind text: deckend = filled with f, else transparent.
    virtual void setze_text_hintergrund(farbe f, bool deckend) = 0;

    virtual void linie(punkt a, punkt b) = 0;
    virtual void polylinie(const std::vector<punkt>& p) = 0;
    virtual void polygon(const std::vector<punkt>& p) = 0;  // outline with the pen, filled with the brush
    virtual void rechteck_zeichnen(int links, int oben, int rechts, int unten) = 0;
    virtual void fuelle_rechteck(int links, int oben, int rechts, int unten, farbe f) = 0;
    virtual void ellipse(int links, int oben, int rechts, int unten) = 0;
    // Arcs of the ellipse in the bounding rectangle, as the classic API draws them:
    // counter-clockwise (as seen on the screen) from where the ray from the centre
    // through `anfang` meets the ellipse to where the ray through `ende` meets it.
    // Equal directions give the whole ellipse. bogen draws the curve with the pen;
    // torte closes it with the two radii, outlined with the pen, filled with the brush.
    virtual void bogen(int links, int oben, int rechts, int unten, punkt anfang, punkt ende) = 0;
    virtual void torte(int links, int oben, int rechts, int unten, punkt anfang, punkt ende) = 0;
    // A hatched brush: lines of colour f, the gaps between them left as they are.
    virtual void setze_schraffur(farbe f, schraffur_art art) = 0;

    // Text in UTF-8 whose reference point (setze_text_ausrichtung; at first the
    // top-left corner of the first cell) is at x, y.
    virtual void text_aus(int x, int y, std::string_view utf8) = 0;
    virtual void setze_text_ausrichtung(text_waagrecht w, text_senkrecht s) = 0;
    virtual int text_breite(std::string_view utf8) = 0;
    virtual schrift_masse masse() = 0;

    virtual void zeichne_bild(int x, int y, const bild& b) = 0;
    // The picture stretched onto the rectangle (right and bottom excluded).
    virtual void zeichne_bild_gestreckt(int links, int oben, int rechts, int unten, const bild& b) = 0;

    virtual void setze_ausschnitt(int links, int oben, int rechts, int unten) = 0;
    virtual void ausschnitt_aus() = 0;

    virtual geraete_masse abmessungen() = 0;
    // A printer's pages: everything between seite_anfang and seite_ende lands on
    // one page. A screen or image has one page only; there they do nothing.
    virtual void seite_anfang() = 0;
    virtual void seite_ende() = 0;
    // A printer's job is abandoned: nothing of it is printed and no output
    // file stays. Other devices have no job; there it does nothing.
    virtual void verwerfen() {}
};

}  // namespace plattform
