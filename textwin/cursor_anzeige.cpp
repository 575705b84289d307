// The caret and the cursor position display in the tool bar: after every
// cursor move the caret, both scroll positions and the display follow.
#include <algorithm>
#include <cstdio>
#include <string>

#include "resources/befehle.h"
#include "dienste/farben.h"
#include "dienste/rahmen_dienste.h"
#include "textwin/ansicht.h"
#include "textwin/text_fenster.h"

namespace zebo {

namespace {

using namespace plattform;

// Line numbers take 5 digits, 6 above 999999 and 7 above 9999999.
int zeilen_stellen(std::int64_t nummer) {
    if (nummer > 9999999) return 7;
    if (nummer > 999999) return 6;
    return 5;
}

std::string rechtsbuendig(std::int64_t zahl, int stellen) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%*lld", stellen, static_cast<long long>(zahl));
    return puffer;
}

struct Anzeige {
    std::string zeile, spalte;  // the two numbers, already right-aligned
};

Anzeige anzeige_fuer(std::int64_t crs_zeile, std::int32_t crs_spalte) {
    const std::int64_t zeile = crs_zeile + 1;
    return {rechtsbuendig(zeile, zeilen_stellen(zeile)), rechtsbuendig(static_cast<std::int64_t>(crs_spalte) + 2, 3)};
}

}  // namespace

std::string cursor_anzeige_text(std::int64_t crs_zeile, std::int32_t crs_spalte) {
    const Anzeige a = anzeige_fuer(crs_zeile, crs_spalte);
    return "Z" + a.zeile + "  S" + a.spalte;
}

void aktualisiere_cursor_anzeige() {
    const hwnd rahmen = rahmen_fenster();
    const int id = ansicht::aktive_id();
    if (!rahmen || id < 0) return;
    const AktuelleWerte& w = tabelle().akt;
    leiste_knopf_text(rahmen, IDM_KNOPF_CURSOR_ANZEIGE, cursor_anzeige_text(w.crs_zeile, w.crs_spalte));
    leiste_knopf_neu_zeichnen(rahmen, IDM_KNOPF_CURSOR_ANZEIGE);
}

// A framed white field; the letters "Z" and "S" in black, the numbers in the
// scheme's display colour, all in the OEM fixed font, centred in the button.
// Without a window (the button is disabled) the field is grey and empty. A
// number that fills its width keeps a gap of one blank to its "Z".
void zeichne_cursor_anzeige(const zeichne_element& e) {
    if (!e.geraet) return;
    Geraet& g = *e.geraet;
    const rechteck& r = e.lage;
    const bool aktiv = ansicht::aktive_id() >= 0 &&
                       leiste_knopf_ist_aktiv(rahmen_fenster(), IDM_KNOPF_CURSOR_ANZEIGE);
    g.fuelle_rechteck(r.links, r.oben, r.rechts, r.unten, aktiv ? farben::weiss : farben::hellgrau);
    g.setze_stift(aktiv ? farben::schwarz : farben::grau);
    g.kein_pinsel();
    g.rechteck_zeichnen(r.links + 1, r.oben + 1, r.rechts - 1, r.unten - 1);
    if (!aktiv) return;
    const Anzeige a = anzeige_fuer(tabelle().akt.crs_zeile, tabelle().akt.crs_spalte);
    schrift_wahl oem;
    oem.name = "Terminal";
    g.setze_schrift(oem);
    const schrift_masse m = g.masse();
    const std::string teile[4] = {a.zeile[0] == ' ' ? "Z" : "Z ", a.zeile, "  S", a.spalte};
    int breite = 0;
    for (const std::string& t : teile) breite += g.text_breite(t);
    int x = r.links + std::max(2, (r.breite() - breite) / 2);
    const int y = r.oben + std::max(0, (r.hoehe() - m.hoehe) / 2);
    for (int k = 0; k < 4; ++k) {
        g.setze_textfarbe(k % 2 == 0 ? farben::schwarz : farben::aktuelles_schema().cursor_anzeige);
        g.setze_text_hintergrund(farben::weiss, true);
        g.text_aus(x, y, teile[k]);
        x += g.text_breite(teile[k]);
    }
}

namespace ansicht {

void setze_caret() {
    const hwnd h = aktives_hwnd();
    if (!h) return;
    const auto& t = tabelle();
    const AktuelleWerte& a = t.akt;
    setze_caret_pos(h, (a.crs_spalte - a.linke_spalte + 1) * t.zeichen_breite + t.linker_rand,
                    (a.crs_zeile - a.oberste_zeile) * t.zeilen_hoehe + t.oberer_rand);
}

void cursor_bewegt() {
    const hwnd h = aktives_hwnd();
    if (!h) return;
    const AktuelleWerte& a = tabelle().akt;
    setze_caret();
    setze_scroll_bereich(h, ACHSE_V, 0, std::max(0, a.letzte_zeile));
    setze_scroll_pos(h, ACHSE_V, a.crs_zeile);
    setze_scroll_pos(h, ACHSE_H, a.crs_spalte + 1);
    aktualisiere_cursor_anzeige();
}

}  // namespace ansicht

}  // namespace zebo
