// Scrolling: the view follows the cursor. A move of one line scrolls the
// window contents by one line height and paints only the uncovered line;
// larger moves repaint the visible lines. Scroll bars and the wheel act
// through the cursor keys.
#include <algorithm>

#include "plattform/plattform.h"
#include "textwin/ansicht.h"
#include "textwin/text_fenster.h"

namespace zebo::ansicht {

using namespace plattform;

namespace {

constexpr int rad_schritt = 40;  // wheel units per line (a notch of 120 = three lines)

AktuelleWerte& akt() { return tabelle().akt; }

// richtung +1: the view moves one line down the text (the contents move up).
void scrolle_eine_zeile(int richtung) {
    const hwnd h = aktives_hwnd();
    auto& t = tabelle();
    AktuelleWerte& a = akt();
    a.oberste_zeile += richtung;
    berechne_abgeleitete_werte();
    const rechteck bereich{0, t.oberer_rand, a.client_breite, t.oberer_rand + a.sichtbare_zeilen * t.zeilen_hoehe};
    scrolle_fenster(h, 0, -richtung * t.zeilen_hoehe, bereich);
    const std::int64_t neu = richtung > 0 ? a.letzte_sichtbare_zeile : a.oberste_zeile;
    zeilen_maler(aktive_id(), neu, neu);
}

void setze_oberste_zeile(std::int64_t zeile) {
    akt().oberste_zeile = static_cast<std::int32_t>(std::max<std::int64_t>(0, zeile));
    alles_neu();
}

}  // namespace

Zustand& zustand() {
    static Zustand z;
    return z;
}

int aktive_id() {
    const auto& t = tabelle();
    return t.gebaut && ist_offen(t.aktives_fenster) ? t.aktives_fenster : -1;
}

hwnd aktives_hwnd() {
    const int id = aktive_id();
    return id < 0 ? 0 : tabelle().slots[id].fenster_hwnd;
}

void alles_neu() {
    berechne_abgeleitete_werte();
    const hwnd h = aktives_hwnd();
    if (!h) return;
    invalidiere(h);
}

void zeige_zeile(std::int32_t zeile) {
    const AktuelleWerte& a = akt();
    if (a.sichtbare_zeilen <= 0) {
        if (zeile != a.oberste_zeile) setze_oberste_zeile(zeile);
        return;
    }
    if (zeile < a.oberste_zeile) setze_oberste_zeile(zeile);
    else if (zeile > a.letzte_sichtbare_zeile) setze_oberste_zeile(static_cast<std::int64_t>(zeile) - a.sichtbare_zeilen + 1);
}

void zeige_cursor_zeile() {
    const AktuelleWerte& a = akt();
    if (a.sichtbare_zeilen > 0 && a.crs_zeile == a.oberste_zeile - 1) scrolle_eine_zeile(-1);
    else if (a.sichtbare_zeilen > 0 && a.crs_zeile == a.letzte_sichtbare_zeile + 1) scrolle_eine_zeile(+1);
    else zeige_zeile(a.crs_zeile);
}

void zeige_cursor_spalte() {
    AktuelleWerte& a = akt();
    const std::int32_t spalten = std::min(a.sichtbare_spalten, tabelle().zeilen_laenge);
    std::int32_t links = a.linke_spalte;
    // The caret may stand from before the first visible column to before the last one.
    if (a.crs_spalte < links - 1) links = a.crs_spalte + 1;
    else if (spalten > 0 && a.crs_spalte > links + spalten - 2) links = a.crs_spalte - spalten + 2;
    links = std::max(0, links);
    if (links == a.linke_spalte) return;
    a.linke_spalte = links;
    alles_neu();
}

void vscroll(int code, int pos) {
    if (aktive_id() < 0) return;
    AktuelleWerte& a = akt();
    switch (code) {
        // The arrows move the cursor one line beyond the view, and the view follows.
        case SB_ZEILE_HOCH: setze_cursor(aktive_id(), std::max(0, a.oberste_zeile - 1), a.crs_spalte); return;
        case SB_ZEILE_RUNTER:
            setze_cursor(aktive_id(), static_cast<std::int64_t>(std::max(a.oberste_zeile, a.letzte_sichtbare_zeile)) + 1,
                         a.crs_spalte);
            return;
        case SB_SEITE_HOCH: bild_hoch(); return;
        case SB_SEITE_RUNTER: bild_runter(); return;
        case SB_ANFANG: erste_zeile(); return;
        case SB_ENDE: letzte_zeile(); return;
        case SB_DAUMEN_POSITION:
        case SB_DAUMEN_ZIEHEN: {
            // The cursor goes to the thumb and keeps its distance from the top of the view.
            const std::int32_t abstand = a.crs_zeile - a.oberste_zeile;
            const std::int32_t zeile = std::clamp(pos, 0, std::max(0, a.letzte_zeile));
            std::int64_t oben = static_cast<std::int64_t>(zeile) - abstand;
            oben = std::min<std::int64_t>(oben, static_cast<std::int64_t>(a.letzte_zeile) - a.sichtbare_zeilen + 1);
            oben = std::min<std::int64_t>(std::max<std::int64_t>(oben, 0), zeile);
            setze_cursor(aktive_id(), zeile, a.crs_spalte, sicht::oberste_zeile(static_cast<std::int32_t>(oben)));
            return;
        }
        default: return;
    }
}

void hscroll(int code, int pos) {
    if (aktive_id() < 0) return;
    const AktuelleWerte& a = akt();
    const std::int32_t l = tabelle().zeilen_laenge;
    std::int32_t spalte = a.crs_spalte;
    switch (code) {
        case SB_ZEILE_HOCH: links(); return;
        case SB_ZEILE_RUNTER: rechts(); return;
        case SB_SEITE_HOCH: spalte = a.crs_spalte - std::max(1, a.sichtbare_spalten); break;
        case SB_SEITE_RUNTER: spalte = a.crs_spalte + std::max(1, a.sichtbare_spalten); break;
        case SB_ANFANG: spalte = -1; break;
        case SB_ENDE: spalte = l - 2; break;
        case SB_DAUMEN_POSITION:
        case SB_DAUMEN_ZIEHEN: spalte = pos - 1; break;
        default: return;
    }
    setze_cursor(aktive_id(), a.crs_zeile, spalte, sicht::bleibt(true));
}

void rad(hwnd h, int delta) {
    int& rest = zustand().rad_rest;
    rest += delta;
    for (; rest >= rad_schritt; rest -= rad_schritt) sende(h, N_VSCROLL, SB_ZEILE_HOCH, 0);
    for (; rest <= -rad_schritt; rest += rad_schritt) sende(h, N_VSCROLL, SB_ZEILE_RUNTER, 0);
}

}  // namespace zebo::ansicht
