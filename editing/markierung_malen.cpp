/*
 * Paints the marks of a window over one line that is already painted: the block, the rectangle and
 * the line piece, wherever they lie in this window and cover this line. Each mark's columns are
 * clipped to the columns the view shows, filled with a mark colour, and the line's characters are
 * drawn again on top. The visible columns come from the active window's current view data, or from
 * its slot in the window table for any other window. male_markierungen picks the marks, and
 * male_spalten gives other callers the same clipped painting for any column range.
 */
#include "editing/markierung_malen.h"

#include <algorithm>
#include <string>

#include "dienste/einstellungen.h"
#include "dienste/farben.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

namespace {

// A column range inclusive at both ends; the default 0..-1 is empty because von > bis.
struct spalten {
    std::int32_t von = 0, bis = -1;
};

// The columns of window id that the view shows.
spalten sichtbar(int id) {
    const auto& t = tabelle();
    const bool aktiv = id == t.aktives_fenster;
    const std::int32_t links = aktiv ? t.akt.linke_spalte : t.slots[id].linke_spalte;
    const std::int32_t breite = aktiv ? t.akt.client_breite : t.slots[id].client_breite;
    // Counts the whole cells right of the left margin; the divisor is at least 1 and the count at
    // least 0. Example: breite 500, linker_rand 20 and zeichen_breite 8 give 60 columns.
    const std::int32_t anzahl = std::max(0, (breite - t.linker_rand) / std::max(1, t.zeichen_breite));
    // The last visible column stops at the line length: with linke_spalte 10, 60 columns and
    // zeilen_laenge 50, the range is 10..49.
    return {links, std::min(links + anzahl, t.zeilen_laenge) - 1};
}

void male(int id, std::int64_t zeile, plattform::Geraet& g, int y, spalten s, plattform::farbe f) {
    const spalten v = sichtbar(id);
    // No overlap between the mark and the view means nothing is painted.
    const std::int32_t von = std::max(s.von, v.von), bis = std::min(s.bis, v.bis);
    if (von > bis) return;
    const auto& t = tabelle();
    // x counts from the first visible column, not from column 0.
    const int x = t.linker_rand + (von - v.von) * t.zeichen_breite;
    g.fuelle_rechteck(x, y, x + (bis - von + 1) * t.zeichen_breite, y + t.zeilen_hoehe, f);
    std::string bytes;
    // Characters are taken only up to the line's last position, so the fill also covers columns
    // past the text. A mark lying wholly past the text leaves bytes empty and shows only the fill.
    for (std::int32_t k = von; k <= std::min(bis, letztpos_von(id, zeile)); ++k) bytes.push_back(zeichen_an(id, zeile, k));
    if (bytes.empty()) return;
    g.setze_textfarbe(farben::schema_text());
    // The text background is the mark colour, so the glyph cells match the filled rectangle.
    g.setze_text_hintergrund(f, true);
    g.text_aus(x, y, text_nach_utf8(bytes, einstellungen().ansi_modus));
}

}  // namespace

void male_spalten(int id, std::int64_t zeile, plattform::Geraet& g, int y, std::int32_t von, std::int32_t bis,
                  plattform::farbe f) {
    male(id, zeile, g, y, {von, bis}, f);
}

void male_markierungen(int id, std::int64_t zeile, plattform::Geraet& g, int y) {
    const Markierungen& m = markierungen();
    const auto& weitere = farben::aktuelles_schema().weitere;
    // The block covers whole lines, columns 0 to the last, in the scheme's first extra colour.
    if (m.block.fenster == id && zeile >= m.block.anfang && zeile <= m.block.ende)
        male(id, zeile, g, y, {0, tabelle().zeilen_laenge - 1}, weitere[0]);
    const rechteck_marke& r = m.rechteck;
    // The order is block, rectangle, piece, so where marks overlap the later mark's colour ends up
    // on top.
    if (r.fenster == id && zeile >= r.zeile1 && zeile <= r.zeile2) male(id, zeile, g, y, {r.spalte1, r.spalte2}, weitere[1]);
    const stueck_marke& s = m.stueck;
    if (s.fenster == id && zeile == s.zeile) male(id, zeile, g, y, {s.spalte1, s.spalte2}, weitere[2]);
}

}  // namespace zebo::editieren
