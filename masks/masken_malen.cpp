/*
 * Paints one line of a mask window in place of its plain text: region bands and backgrounds, a
 * bevelled title panel, the text with its markers blanked, sunken field frames, the caret field's
 * highlight, buttons and pictures. male_maskenzeile runs these steps in a fixed order per line,
 * reading the window table and the line text; male_knopf repaints one button outside a paint.
 * Shared state sits in function-local statics: the display switch, the last highlighted field, and
 * the picture cache with its reported warnings.
 */
#include "masks/masken_malen.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dienste/einstellungen.h"
#include "dienste/farben.h"
#include "dienste/meldungen.h"
#include "dienste/bild_datei.h"
#include "masks/bild_zeilen.h"
#include "masks/klick.h"
#include "masks/knopf.h"
#include "masks/knopf_bilder.h"
#include "masks/marker.h"
#include "masks/zeilen_text.h"
#include "textwin/ansicht.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

using namespace plattform;

// Regions and bands reach from column 0 to column 72, not to the window edge.
constexpr int band_spalten = 72;
// How far the painter looks up for the start of a region: masks are short,
// and a plain text must not cost more the longer it grows.
constexpr std::int64_t bereich_suche = 400;
// A field's frame and highlight cover at most 192 cells and at least one.
constexpr int max_feld_zellen = 192;

// Switched by setze_masken_anzeige; while it is off, male_maskenzeile returns false and male_knopf
// paints nothing.
bool& anzeige() {
    static bool an = true;
    return an;
}

// The window and line whose field was last drawn in the highlight colours.
struct Hervorgehoben {
    int id = -1;
    std::int64_t zeile = -1;
};
Hervorgehoben& hervorgehoben() {
    static Hervorgehoben h;
    return h;
}

// The view of window id: from the current values when active, the slot otherwise.
struct Sicht {
    std::int32_t oberste, links;
    int breite;
};

// Callers thus get the view of any window without knowing whether it is the active one.
Sicht sicht_von(int id) {
    const auto& t = tabelle();
    if (id == t.aktives_fenster) return {t.akt.oberste_zeile, t.akt.linke_spalte, t.akt.client_breite};
    const WindowSlot& s = t.slots[id];
    return {s.oberste_zeile, s.linke_spalte, s.client_breite};
}

// Columns left of the view give a negative x. For example, with a margin of 4, a cell width of 8
// and a view from column 10, column 12 gives 4 + 2 * 8 = 20.
int x_von(const Sicht& s, int spalte) {
    const auto& t = tabelle();
    return t.linker_rand + (spalte - s.links) * t.zeichen_breite;
}

unsigned char an(std::string_view z, int k) { return byte_an(z, k); }

struct Farben {
    farbe grund, text, bereich, bereich_alt, band, feld_hell, feld_dunkel, cursor_feld, cursor_text;
};

// Only short-program windows are told apart for background and text; the caret field takes the
// scheme's fourth extra colour.
Farben farben_fuer(int id) {
    const farben::fenster_farben f = farben::farben_fuer(ist_art(id, TextKind::kurz_programm));
    const farben::farb_schema& s = farben::aktuelles_schema();
    return {f.hintergrund, f.text, farben::hellgrau, farben::hell_graublau, farben::graublau,
            farben::weiss, farben::grau, s.weitere[3], farben::schwarz};
}

// ------------------------------------------------------------ regions
enum class bereich_art { keiner, normal, alternativ };

// Scans up from the line above for at most 400 lines, and the nearest band line decides. An end
// marker means no region. A start marker means alternative when its column 3 holds the shading
// character, and normal otherwise. With no band line in reach, there is no region.
bereich_art bereich_von(int id, std::int64_t i, const marker_werte& m) {
    for (std::int64_t k = i - 1; k >= 0 && k >= i - bereich_suche; --k) {
        const std::string_view z = zeilen_text(id, k);
        const unsigned char c = byte_an(z, 2);
        if (c == m.bereich_ende_zeichen) return bereich_art::keiner;
        if (c == m.bereich_anfang_zeichen)
            return byte_an(z, 3) == m.schattier_zeichen ? bereich_art::alternativ : bereich_art::normal;
    }
    return bereich_art::keiner;
}

// ------------------------------------------------------------ title box
struct Box {
    std::int64_t oben = 0, unten = 0;
    int links = 0, rechts = 0;
};

std::optional<Box> titel_box(int id) {
    const bool ansi = einstellungen().ansi_modus;
    const unsigned char lo = ansi ? '+' : 218, ro = ansi ? '+' : 191, lu = ansi ? '+' : 192;
    const std::int64_t letzte = std::min<std::int64_t>(letzte_zeile_von(id), bereich_suche);
    for (std::int64_t i = 1; i <= letzte; ++i) {
        const std::string_view z = zeilen_text(id, i);
        const std::size_t k = z.find_first_not_of(' ');
        if (k == std::string_view::npos) continue;
        if (static_cast<unsigned char>(z[k]) != lo) return std::nullopt;
        const std::size_t r = z.find(static_cast<char>(ro), k + 1);
        if (r == std::string_view::npos) return std::nullopt;
        for (std::int64_t u = i + 1; u <= letzte; ++u)
            if (byte_an(zeilen_text(id, u), static_cast<int>(k)) == lu)
                return Box{i, u, static_cast<int>(k), static_cast<int>(r)};
        return std::nullopt;
    }
    return std::nullopt;
}

void male_panel(Geraet& g, const Sicht& s, const Box& b, int y_zeile, std::int64_t i) {
    const auto& t = tabelle();
    const int x1 = x_von(s, b.links), x2 = x_von(s, b.rechts + 1);
    const int y1 = y_zeile - static_cast<int>(i - b.oben) * t.zeilen_hoehe;
    const int y2 = y1 + static_cast<int>(b.unten - b.oben + 1) * t.zeilen_hoehe;
    g.setze_ausschnitt(t.linker_rand, y_zeile, std::max(s.breite, t.linker_rand), y_zeile + t.zeilen_hoehe);
    g.fuelle_rechteck(x1, y1, x2, y2, farben::hellgrau);
    // Four pens from light to dark, two pixels each: an 8-pixel bevel.
    const farbe stifte[4][2] = {{farben::weiss, farben::schwarz},
                                {farben::sehr_hellgrau, farben::grau},
                                {farben::sehr_hellgrau, farben::grau},
                                {farben::weiss, farben::grau}};
    // Pen pair k / 2 draws one-pixel lines k pixels in from each edge, light at the top and left
    // and dark at the bottom and right.
    for (int k = 0; k < 8; ++k) {
        const farbe hell = stifte[k / 2][0], dunkel = stifte[k / 2][1];
        g.fuelle_rechteck(x1 + k, y1 + k, x2 - k, y1 + k + 1, hell);
        g.fuelle_rechteck(x1 + k, y1 + k, x1 + k + 1, y2 - k, hell);
        g.fuelle_rechteck(x1 + k, y2 - k - 1, x2 - k, y2 - k, dunkel);
        g.fuelle_rechteck(x2 - k - 1, y1 + k, x2 - k, y2 - k, dunkel);
    }
    g.ausschnitt_aus();
}

// ------------------------------------------------------------ pictures
struct BildSpeicher {
    // A failed load stays as an empty entry, so a missing file is read only once.
    std::map<std::string, std::optional<bild>> gelesen;
    // Keys already warned about, so each warning shows once; an unnamed picture uses the empty
    // key.
    std::set<std::string> gemeldet;
};
BildSpeicher& bild_speicher() {
    static BildSpeicher b;
    return b;
}

void melde_einmal(const std::string& schluessel, const std::string& text) {
    if (bild_speicher().gemeldet.insert(schluessel).second) warnung(text);
}

// The result points into the map, whose nodes do not move when entries are added;
// bilder_zuruecksetzen empties it.
const bild* bild_fuer(const std::string& name) {
    if (name.empty()) {
        melde_einmal("", "Finde nicht das zu zeichnende Bitmap");
        return nullptr;
    }
    auto& gelesen = bild_speicher().gelesen;
    auto it = gelesen.find(name);
    if (it == gelesen.end()) it = gelesen.emplace(name, lies_dib(bild_pfad(name))).first;
    if (!it->second) {
        melde_einmal(name, "Fehler beim Laden des DIB");
        return nullptr;
    }
    return &*it->second;
}

// The picture starts at line b.anfang; it is shifted up by the lines since then and clipped to
// this row.
void male_bild(Geraet& g, const Sicht& s, const bild_stelle& b, std::int64_t i, int y) {
    const auto& t = tabelle();
    const bild* bld = bild_fuer(b.name);
    if (bld == nullptr) return;
    g.setze_ausschnitt(t.linker_rand, y, std::max(s.breite, t.linker_rand), y + t.zeilen_hoehe);
    g.zeichne_bild(x_von(s, b.spalte), y - static_cast<int>(i - b.anfang) * t.zeilen_hoehe, *bld);
    g.ausschnitt_aus();
}

// ------------------------------------------------------------ text and fields
// The columns shown as blanks: markers, the button cells, a picture's line.
void verberge_zeichen(std::string& z, const marker_werte& mw, const std::vector<eingabe_feld>& felder) {
    auto blank = [&](int k) {
        if (k >= 0 && k < static_cast<int>(z.size())) z[static_cast<std::size_t>(k)] = ' ';
    };
    if (an(z, 2) == mw.maskenzeile_zeichen) {
        // A "." after the mask marker hides the whole line.
        if (an(z, 3) == '.') {
            z.assign(z.size(), ' ');
            return;
        }
        for (int k = 0; k <= 2; ++k) blank(k);
        const int letzte = static_cast<int>(z.size()) - 1;
        // A trailing ";" is hidden only when columns 0 and 1 are blank.
        if (an(z, letzte) == ';' && an(z, 0) == ' ' && an(z, 1) == ' ') blank(letzte);
        // Only the first backslash from two columns past the last field (or from column 0 when
        // there are no fields) is hidden.
        const int ab = felder.empty() ? 0 : felder.back().letzte_spalte + 2;
        const std::size_t schraeg = z.find('\\', static_cast<std::size_t>(std::max(0, ab)));
        if (schraeg != std::string::npos) blank(static_cast<int>(schraeg));
        // Of "#&#" at column 3, only the "&" is hidden.
        if (an(z, 3) == '#' && an(z, 4) == '&' && an(z, 5) == '#') blank(4);
    }
    // The line that ends a picture: "@2" at a button column, at the end of the line.
    const int ende = static_cast<int>(z.size()) - 2;
    // For example, a line of ten characters ending in "@2" at column 8, which is a button column,
    // loses both characters.
    if (ende >= 0 && ist_knopf_spalte(ende) && z.compare(static_cast<std::size_t>(ende), 2, "@2") == 0) {
        blank(ende);
        blank(ende + 1);
    }
    for (int m : knopf_spalten) {
        if (an(z, m) != mw.knopf_zeichen) continue;
        // A picture marker hides everything from the marker to the end of the line; a button hides
        // only its four cells.
        if (an(z, m + 3) == bild_buchstabe) {
            for (int k = m; k < static_cast<int>(z.size()); ++k) blank(k);
        } else {
            for (int k = m; k < m + knopf_breite; ++k) blank(k);
        }
    }
}

void male_text(Geraet& g, const Sicht& s, const std::string& z, int y, farbe text) {
    const auto& t = tabelle();
    if (static_cast<int>(z.size()) <= s.links) return;
    // These are the columns that fit from the margin on, plus one for a partly visible cell: width
    // 804, margin 4 and cell 8 give 101. The text from s.links on starts at the margin.
    const int spalten = std::max(0, (s.breite - t.linker_rand) / std::max(1, t.zeichen_breite) + 1);
    const std::string teil = z.substr(static_cast<std::size_t>(s.links), static_cast<std::size_t>(spalten));
    if (teil.find_first_not_of(' ') == std::string::npos) return;
    g.setze_textfarbe(text);
    g.setze_text_hintergrund(text, false);
    g.text_aus(t.linker_rand, y, text_nach_utf8(teil, einstellungen().ansi_modus));
}

// A field of line i ends in `spalte`: a "]" stands right behind it and a "[" before it on the line.
bool feld_endet_in(int id, std::int64_t i, int spalte, const marker_werte& mw) {
    // The nearest "[" or "]" at or before the column must be "[", so that the column lies inside
    // an open field.
    if (i < 0 || i > letzte_zeile_von(id)) return false;
    const std::string_view z = zeilen_text(id, i);
    if (byte_an(z, 2) != mw.maskenzeile_zeichen || byte_an(z, spalte + 1) != ']') return false;
    const std::size_t auf = z.find_last_of("[]", static_cast<std::size_t>(spalte));
    return auf != std::string_view::npos && z[auf] == '[';
}

// A sunken frame around the cells of each field; a field that ends in the
// same column as one on the line above or below joins its frame.
void male_feldrahmen(Geraet& g, int id, std::int64_t i, const Sicht& s, int y, const std::vector<eingabe_feld>& felder,
                     const Farben& f, const marker_werte& mw) {
    const auto& t = tabelle();
    const int rechts_max = std::max(s.breite, t.linker_rand) - 1;
    struct Rahmen {
        int x1, x2;
        bool oben_offen, unten_offen;
    };
    std::vector<Rahmen> rahmen;
    for (const eingabe_feld& e : felder) {
        const int zellen = std::clamp(e.letzte_spalte - e.erste_spalte + 1, 1, max_feld_zellen);
        const int x1 = x_von(s, e.erste_spalte) - 1;
        const int x2 = std::min(x_von(s, e.erste_spalte + zellen), rechts_max);
        if (x2 > x1)
            rahmen.push_back({x1, x2, feld_endet_in(id, i - 1, e.letzte_spalte, mw),
                              feld_endet_in(id, i + 1, e.letzte_spalte, mw)});
    }
    if (rahmen.empty()) return;
    // Sunken: dark at the left and top, light at the right and bottom; open where it joins.
    const int y2 = y + t.zeilen_hoehe - 1;
    g.setze_stift(f.feld_dunkel);
    for (const Rahmen& r : rahmen) {
        // Where the field above ends in the same column, only the left edge is drawn, down to the
        // row's bottom, so the two frames meet.
        if (r.oben_offen) g.linie({r.x1, y}, {r.x1, y2 + 1});
        else g.polylinie({{r.x1, y2 + 1}, {r.x1, y}, {r.x2, y}});
    }
    g.setze_stift(f.feld_hell);
    for (const Rahmen& r : rahmen) {
        // Likewise, the bottom edge is left out where the field below joins.
        if (r.unten_offen) g.linie({r.x2 - 1, y}, {r.x2 - 1, y2 + 1});
        else g.polylinie({{r.x1, y2}, {r.x2 - 1, y2}, {r.x2 - 1, y}});
    }
}

// The field that holds the caret of the active window: its background in the
// highlight colour; returns it (null when none) so that its text is drawn in
// the highlight text colour.
const eingabe_feld* male_cursor_feld(Geraet& g, int id, std::int64_t i, const Sicht& s, int y,
                                     const std::vector<eingabe_feld>& felder, const Farben& f) {
    const auto& t = tabelle();
    if (id != t.aktives_fenster || i != t.akt.crs_zeile) return nullptr;
    // The caret stands before column crs_spalte + 1. A field matches from its first column to one
    // past its last, so field 10..14 with crs_spalte 14 gives 15 and matches.
    const std::int32_t p = t.akt.crs_spalte + 1;
    for (const eingabe_feld& e : felder) {
        if (p < e.erste_spalte || p > e.letzte_spalte + 1) continue;
        const int zellen = std::clamp(e.letzte_spalte - e.erste_spalte + 1, 1, max_feld_zellen);
        g.fuelle_rechteck(x_von(s, e.erste_spalte), y, x_von(s, e.erste_spalte + zellen), y + t.zeilen_hoehe,
                          f.cursor_feld);
        // Kept so that cursor_feld_veraltet later invalidates only this window.
        hervorgehoben() = {id, i};
        return &e;
    }
    return nullptr;
}

void male_knoepfe(Geraet& g, int id, std::int64_t i, const Sicht& s, int y, std::string_view z,
                  const marker_werte& mw) {
    const auto& t = tabelle();
    const auto& gedrueckt = gedrueckter_knopf();
    for (int m : knopf_spalten) {
        if (!ist_knopf(z, m, mw.knopf_zeichen)) continue;
        const char b = static_cast<char>(an(z, m + 3));
        // The pressed state comes from gedrueckter_knopf and requires the same window, line and
        // marker column.
        const bool unten = gedrueckt && gedrueckt->id == id && gedrueckt->zeile == i && gedrueckt->spalte == m;
        const int x = x_von(s, m);
        // An "r" button has two halves of two cells each: 1360 in front and 1362 behind. A pressed
        // button of kind art_runter presses the back half; any other kind presses the front half.
        if (b == 'r') {
            const int halb = 2 * t.zeichen_breite;
            const bool hinten_unten = unten && gedrueckt->art == art_runter;
            g.zeichne_bild(x, y, knopf_bild(1360 + (unten && !hinten_unten ? 1 : 0), halb, t.zeilen_hoehe));
            g.zeichne_bild(x + halb, y, knopf_bild(1362 + (hinten_unten ? 1 : 0), halb, t.zeilen_hoehe));
        } else {
            const int id_bild = knopf_bitmap(b) + (unten ? 1 : 0);
            g.zeichne_bild(x, y, knopf_bild(id_bild, knopf_breite * t.zeichen_breite, t.zeilen_hoehe));
        }
    }
}

void male_band(Geraet& g, const Sicht& s, int y, farbe f) {
    const auto& t = tabelle();
    const int x1 = x_von(s, 0), x2 = x_von(s, band_spalten);
    // The band fills the middle half of the row, a quarter in from the top and bottom (4 to 12 for
    // a row of 16), with a white top line and a grey bottom line.
    const int oben = y + t.zeilen_hoehe / 4, unten = y + t.zeilen_hoehe - t.zeilen_hoehe / 4;
    g.fuelle_rechteck(x1, oben, x2, unten, f);
    g.fuelle_rechteck(x1, oben, x2, oben + 1, farben::weiss);
    g.fuelle_rechteck(x1, unten - 1, x2, unten, farben::grau);
}

}  // namespace

bool masken_anzeige() { return anzeige(); }
void setze_masken_anzeige(bool an) { anzeige() = an; }

bool ist_masken_fenster(int id) {
    if (!ist_offen(id)) return false;
    const WindowSlot& s = tabelle().slots[id];
    return s.haelt_maske != 0 || s.maskenmodus != 0;
}

// Returns false without painting when the display is off or the window is not a mask window.
// Otherwise it paints background, panel, caret field, text, frames, buttons and picture in that
// order, each over the earlier ones.
bool male_maskenzeile(int id, std::int64_t i, Geraet& g, int y) {
    if (!anzeige() || !ist_masken_fenster(id)) return false;
    const auto& t = tabelle();
    const marker_werte mw = marker();
    const Sicht s = sicht_von(id);
    const Farben f = farben_fuer(id);
    const int rechts = std::max(s.breite, t.linker_rand);
    std::string z(zeilen_text(id, i));
    const unsigned char c2 = an(z, 2);
    // Band lines of a region show no text.
    if (c2 == mw.bereich_anfang_zeichen || c2 == mw.bereich_ende_zeichen) {
        male_band(g, s, y, f.band);
        return true;
    }
    const bereich_art b = bereich_von(id, i, mw);
    // The region background stops at column 72 or at the window's right edge, whichever comes
    // first.
    if (b != bereich_art::keiner)
        g.fuelle_rechteck(x_von(s, 0), y, std::min(rechts, x_von(s, band_spalten)), y + t.zeilen_hoehe,
                          b == bereich_art::alternativ ? f.bereich_alt : f.bereich);
    farbe text = b == bereich_art::keiner ? f.text : farben::schwarz;
    if (const auto box = titel_box(id); box && i >= box->oben && i <= box->unten) {
        male_panel(g, s, *box, y, i);
        text = farben::schwarz;
        // The box characters are covered by the panel.
        for (int k = box->links; k < static_cast<int>(z.size()); ++k)
            if (i == box->oben || i == box->unten || k == box->links || k == box->rechts)
                if (k <= box->rechts) z[static_cast<std::size_t>(k)] = ' ';
    }
    std::vector<eingabe_feld> felder;
    const bool maskenzeile = c2 == mw.maskenzeile_zeichen;
    if (maskenzeile) felder_in_zeile(z, static_cast<std::int32_t>(i), felder, max_eingabefelder);
    // Frames and the caret highlight need mask mode; a window that only holds a mask shows
    // neither.
    const bool rahmen = maskenzeile && t.slots[id].maskenmodus != 0;
    // The fields are found before verberge_zeichen blanks the line, since it needs them to place
    // its backslash search.
    const eingabe_feld* cursor_feld = rahmen ? male_cursor_feld(g, id, i, s, y, felder, f) : nullptr;
    verberge_zeichen(z, mw, felder);
    // The field's characters move into an otherwise blank line drawn in the highlight text colour,
    // and are blanked in z so they are not drawn twice.
    if (cursor_feld && cursor_feld->letzte_spalte >= cursor_feld->erste_spalte &&
        cursor_feld->letzte_spalte < static_cast<std::int32_t>(z.size())) {
        // The field's text in the highlight text colour, the rest of the line as usual.
        std::string nur_feld(z.size(), ' ');
        for (std::int32_t k = cursor_feld->erste_spalte; k <= cursor_feld->letzte_spalte; ++k) {
            nur_feld[static_cast<std::size_t>(k)] = z[static_cast<std::size_t>(k)];
            z[static_cast<std::size_t>(k)] = ' ';
        }
        male_text(g, s, nur_feld, y, f.cursor_text);
    }
    male_text(g, s, z, y, text);
    if (rahmen) male_feldrahmen(g, id, i, s, y, felder, f, mw);
    // The buttons read the unchanged line text, because z has their cells blanked.
    male_knoepfe(g, id, i, s, y, zeilen_text(id, i), mw);
    if (const auto bild = bild_ueber(id, i)) male_bild(g, s, *bild, i, y);
    return true;
}

void male_knopf(int id, std::int64_t i, int spalte, bool gedrueckt, int haelfte) {
    if (!anzeige() || !ist_masken_fenster(id)) return;
    const auto& t = tabelle();
    const Sicht s = sicht_von(id);
    if (i < s.oberste) return;
    const int y = static_cast<int>(i - s.oberste) * t.zeilen_hoehe + t.oberer_rand;
    std::unique_ptr<Geraet> g = hole_geraet(t.slots[id].fenster_hwnd);
    if (!g) return;
    const std::string z = zeile_als_text(id, i);
    const char b = static_cast<char>(an(z, spalte + 3));
    const int x = x_von(s, spalte);
    // haelfte picks which half of an "r" button shows as pressed.
    if (b == 'r') {
        const int halb = 2 * t.zeichen_breite;
        g->zeichne_bild(x, y, knopf_bild(1360 + (gedrueckt && haelfte == 0 ? 1 : 0), halb, t.zeilen_hoehe));
        g->zeichne_bild(x + halb, y, knopf_bild(1362 + (gedrueckt && haelfte == 1 ? 1 : 0), halb, t.zeilen_hoehe));
    } else {
        g->zeichne_bild(x, y, knopf_bild(knopf_bitmap(b) + (gedrueckt ? 1 : 0), knopf_breite * t.zeichen_breite,
                                         t.zeilen_hoehe));
    }
}

// Only the window whose field was highlighted is invalidated, so its next paint drops the stale
// highlight.
void cursor_feld_veraltet(int id) {
    if (hervorgehoben().id != id || !ist_offen(id)) return;
    hervorgehoben() = {};
    invalidiere(tabelle().slots[id].fenster_hwnd);
}

// Pictures and their warnings start afresh, so missing files are read and reported again.
void bilder_zuruecksetzen() {
    bild_speicher() = {};
    hervorgehoben() = {};
}

}  // namespace zebo::masken
