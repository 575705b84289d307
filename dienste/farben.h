// The colours of the frame's brushes and pens and the colour schemes of the
// text windows (values written in the classic 0x00BBGGRR format).
#pragma once

#include <array>

#include "plattform/geraet.h"

namespace zebo::farben {

using plattform::aus_colorref;
using plattform::farbe;

// Brushes.
inline constexpr farbe schwarz = aus_colorref(0x000000);
inline constexpr farbe weiss = aus_colorref(0xFFFFFF);
inline constexpr farbe grau = aus_colorref(0x808080);
inline constexpr farbe hellgrau = aus_colorref(0xC0C0C0);
inline constexpr farbe sehr_hellgrau = aus_colorref(0xE0E0E0);
inline constexpr farbe blau = aus_colorref(0xFF0000);
inline constexpr farbe dunkelblau = aus_colorref(0x800000);
inline constexpr farbe rot = aus_colorref(0x0000FF);
inline constexpr farbe gruen = aus_colorref(0x00FF00);
inline constexpr farbe gelb = aus_colorref(0x00FFFF);
inline constexpr farbe dunkelrot = aus_colorref(0x000080);
inline constexpr farbe oliv = aus_colorref(0x008080);
inline constexpr farbe dunkelgruen = aus_colorref(0x008000);
inline constexpr farbe graublau = aus_colorref(0xAFBED2);
inline constexpr farbe hell_graublau = aus_colorref(0xD2D8E1);

// A colour scheme of the text windows (1 white, 2 blue, 3 sand).
struct farb_schema {
    farbe hintergrund, text, cursor_anzeige;
    std::array<farbe, 5> weitere;  // marks and frames
};

inline constexpr std::array<farb_schema, 3> schemata{{
    {aus_colorref(0xFFFFFF), aus_colorref(0x000000), aus_colorref(0x0000FF),
     {aus_colorref(0x00FF00), aus_colorref(0x000080), aus_colorref(0xFF0000), aus_colorref(0x00FFFF),
      aus_colorref(0x808000)}},
    {aus_colorref(0x800000), aus_colorref(0xFFFFFF), aus_colorref(0x0000FF),
     {aus_colorref(0x000080), aus_colorref(0x0000FF), aus_colorref(0xFFFF00), aus_colorref(0xFF0000),
      aus_colorref(0xFFFFFF)}},
    {aus_colorref(0x008080), aus_colorref(0xFFFFFF), aus_colorref(0x0000FF),
     {aus_colorref(0x000080), aus_colorref(0x0000FF), aus_colorref(0xFFFF00), aus_colorref(0xFF0000),
      aus_colorref(0xFFFFFF)}},
}};

// A pen: colour and width.
struct stift {
    farbe f;
    int breite = 1;
};

// The scheme in effect (set at start-up from the settings, 0-based 0..2).
void waehle_schema(int schema_index);
const farb_schema& aktuelles_schema();
int schema_index();  // 0 white, 1 blue, 2 sand
// The order of command 202: white, blue, sand, white, ...
int naechstes_schema(int schema_index);

// The colours of the scheme in effect, as the text view paints them.
inline farbe schema_hintergrund() { return aktuelles_schema().hintergrund; }
inline farbe schema_text() { return aktuelles_schema().text; }
inline farbe schema_cursor_anzeige() { return aktuelles_schema().cursor_anzeige; }

// Program-mask windows (short programs) have their own pair: sand with white
// text or white with black text (settings field 10, command 203).
struct fenster_farben {
    farbe hintergrund, text;
};
inline constexpr fenster_farben maske_sand{aus_colorref(0x008080), aus_colorref(0xFFFFFF)};
inline constexpr fenster_farben maske_weiss{aus_colorref(0xFFFFFF), aus_colorref(0x000000)};
// The pair in effect for program masks.
fenster_farben masken_farben();
// Background and text of a text window: the mask pair for short programs,
// the scheme's colours for every other window.
fenster_farben farben_fuer(bool kurz_programm);
// The frame's pens; the frame and background pens follow the scheme.
std::array<stift, 9> rahmen_stifte();

}  // namespace zebo::farben
