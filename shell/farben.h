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
// The frame's pens; the frame and background pens follow the scheme.
std::array<stift, 9> rahmen_stifte();

}  // namespace zebo::farben
