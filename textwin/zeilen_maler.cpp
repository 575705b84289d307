// The line painter: each line is a strip of one line height that is cleared
// in the background colour and gets the visible part of its code-page bytes
// in the text font. Only visible lines are ever touched, so painting costs
// the same in a text of a hundred lines and of a million.
#include <algorithm>
#include <string>

#include "zeichensatz/zeichensatz.h"
#include "dienste/einstellungen.h"
#include "dienste/farben.h"
#include "textwin/ansicht.h"
#include "textwin/bearbeitung.h"
#include "textwin/text_fenster.h"
#include "dienste/teile.h"

namespace zebo {

namespace {

using namespace plattform;

constexpr std::string_view hinweis_anfang = "Mit Doppelklick auf";
constexpr int hinweis_laenge = 72;

struct Farben {
    farbe hintergrund, text;
    farbe hinweis_hintergrund, hinweis_text;
};

// Short programs are painted in the program-mask colours, every other window
// in the scheme in effect. The hint lines stand out in dark red on a light
// colour of the scheme (yellow on white, cyan on blue and sand).
Farben farben_fuer(int id) {
    if (ist_art(id, TextKind::kurz_programm)) {
        if (einstellungen().maske_sandfarben) return {farben::oliv, farben::weiss, aus_colorref(0xFFFF00), farben::dunkelrot};
        return {farben::weiss, farben::schwarz, farben::gelb, farben::dunkelrot};
    }
    const farben::farb_schema& s = farben::aktuelles_schema();
    const farbe hell = s.hintergrund == farben::weiss ? farben::gelb : aus_colorref(0xFFFF00);
    return {s.hintergrund, s.text, hell, farben::dunkelrot};
}

// What a window shows: from the current values for the active window, from
// the slot otherwise.
struct Ausschnitt {
    std::int32_t oberste_zeile, linke_spalte, zeilen, spalten;
    int breite;
};

Ausschnitt ausschnitt_von(int id) {
    const auto& t = tabelle();
    if (id == t.aktives_fenster)
        return {t.akt.oberste_zeile, t.akt.linke_spalte, t.akt.sichtbare_zeilen, t.akt.sichtbare_spalten,
                t.akt.client_breite};
    const WindowSlot& s = t.slots[id];
    return {s.oberste_zeile, s.linke_spalte,
            std::max(0, (s.client_hoehe - t.oberer_rand) / std::max(1, t.zeilen_hoehe)),
            std::max(0, (s.client_breite - t.linker_rand) / std::max(1, t.zeichen_breite)), s.client_breite};
}

bool ist_hinweis_zeile(int id, std::int64_t i) {
    if (letztpos_von(id, i) != hinweis_laenge - 1) return false;
    const zeile z = zeile_von(id, i);
    return std::string_view(z, hinweis_anfang.size()) == hinweis_anfang;
}

// The visible bytes of line i (from the first visible column up to letztpos,
// at most the visible columns).
std::string sichtbare_bytes(int id, std::int64_t i, const Ausschnitt& a) {
    const std::int32_t bis = std::min(letztpos_von(id, i), a.linke_spalte + a.spalten - 1);
    std::string bytes;
    if (bis >= a.linke_spalte) bytes.reserve(static_cast<std::size_t>(bis - a.linke_spalte + 1));
    for (std::int32_t k = a.linke_spalte; k <= bis; ++k) bytes.push_back(zeichen_an(id, i, k));
    return bytes;
}

void male_zeile(int id, std::int64_t i, Geraet& g, const Ausschnitt& a, const Farben& f) {
    const auto& t = tabelle();
    const int y = static_cast<int>(i - a.oberste_zeile) * t.zeilen_hoehe + t.oberer_rand;
    g.fuelle_rechteck(t.linker_rand, y, std::max(a.breite, t.linker_rand), y + t.zeilen_hoehe, f.hintergrund);
    if (i > letzte_zeile_von(id)) return;
    // Mask lines are painted by the masks (fields, buttons, regions), marks go over them.
    if (teile::zeile_malen(id, i, g, y)) {
        teile::zeile_gemalt(id, i, g, y);
        return;
    }
    const std::string bytes = sichtbare_bytes(id, i, a);
    if (bytes.empty()) return;
    const bool hinweis = ist_hinweis_zeile(id, i);
    g.setze_textfarbe(hinweis ? f.hinweis_text : f.text);
    g.setze_text_hintergrund(hinweis ? f.hinweis_hintergrund : f.hintergrund, true);
    g.text_aus(t.linker_rand, y, text_nach_utf8(bytes, einstellungen().ansi_modus));
    teile::zeile_gemalt(id, i, g, y);
}

void male_bereich(int id, Geraet& g, std::int64_t erste, std::int64_t letzte) {
    const Ausschnitt a = ausschnitt_von(id);
    erste = std::max<std::int64_t>(erste, a.oberste_zeile);
    letzte = std::min<std::int64_t>(letzte, static_cast<std::int64_t>(a.oberste_zeile) + a.zeilen - 1);
    if (erste > letzte) return;
    g.setze_schrift(ansicht::text_schrift());
    const Farben f = farben_fuer(id);
    for (std::int64_t i = erste; i <= letzte; ++i) male_zeile(id, i, g, a, f);
}

}  // namespace

void zeilen_maler(int id, std::int64_t erste, std::int64_t letzte) {
    if (!ist_offen(id) || merke_zum_malen(id, erste, letzte)) return;
    std::unique_ptr<Geraet> g = hole_geraet(tabelle().slots[id].fenster_hwnd);
    if (g) male_bereich(id, *g, erste, letzte);
}

namespace ansicht {

// The settings decide the text font (kind, size, weight; the mode's standard font).
schrift_wahl text_schrift() { return text_schrift_wahl(); }

void zeichne_fenster(hwnd h) {
    const int id = fenster_id(h);
    std::unique_ptr<Geraet> g = hole_geraet(h);
    if (!g) return;
    const rechteck r = client_rechteck(h);
    if (!ist_offen(id)) {
        g->fuelle_rechteck(r.links, r.oben, r.rechts, r.unten, farben::weiss);
        return;
    }
    const Farben f = farben_fuer(id);
    // The margin, the part row at the bottom and the strip right of the text.
    g->fuelle_rechteck(r.links, r.oben, r.rechts, r.unten, f.hintergrund);
    const Ausschnitt a = ausschnitt_von(id);
    const std::int64_t bis = std::min<std::int64_t>(letzte_zeile_von(id), static_cast<std::int64_t>(a.oberste_zeile) + a.zeilen - 1);
    male_bereich(id, *g, a.oberste_zeile, bis);
    if (id == tabelle().aktives_fenster) aktualisiere_cursor_anzeige();
}

}  // namespace ansicht

}  // namespace zebo
