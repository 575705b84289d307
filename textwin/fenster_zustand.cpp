// Saving and loading the view state of a window: the current values of the
// active window, the mirror px_mat, and the derived view values.
#include <algorithm>

#include "dienste/meldungen.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/tabelle_intern.h"

namespace zebo {

namespace {

// Makes px_mat the mirror of the slot's lines 0..letzte_zeile.
void spiegele_in_px_mat(const WindowSlot& s) {
    auto& t = tabelle();
    const std::int64_t noetig = std::max<std::int64_t>(s.kapazitaet, s.letzte_zeile) + 1;
    if (static_cast<std::int64_t>(t.px_mat.size()) < noetig) {
        try {
            t.px_mat.resize(static_cast<std::size_t>(noetig), nullptr);
        } catch (const std::bad_alloc&) {
            warnung("nicht genuegend Speicher vorhanden\n" + std::to_string(noetig) +
                    " Zeilen fuer px_mat");
        }
    }
    const std::int64_t n = std::min<std::int64_t>(s.letzte_zeile + 1, t.px_mat.size());
    std::copy_n(s.px_cub.begin(), std::max<std::int64_t>(n, 0), t.px_mat.begin());
}

// Keeps the caret inside the visible area; the lower bounds win when the
// area is empty.
void klemme_cursor(AktuelleWerte& a) {
    a.crs_spalte = std::min(a.crs_spalte, a.letzte_sichtbare_spalte - 1);
    a.crs_spalte = std::max(a.crs_spalte, a.linke_spalte - 1);
    a.crs_zeile = std::min(a.crs_zeile, a.letzte_sichtbare_zeile);
    a.crs_zeile = std::max(a.crs_zeile, a.oberste_zeile);
}

}  // namespace

void berechne_abgeleitete_werte() {
    auto& t = tabelle();
    auto& a = t.akt;
    const int breite = std::max(1, t.zeichen_breite);
    const int hoehe = std::max(1, t.zeilen_hoehe);
    a.sichtbare_spalten = std::max(0, (a.client_breite - t.linker_rand) / breite);
    a.sichtbare_zeilen = std::max(0, (a.client_hoehe - t.oberer_rand) / hoehe);
    a.letzte_sichtbare_zeile = a.oberste_zeile + a.sichtbare_zeilen - 1;
    a.letzte_sichtbare_spalte = std::min(a.sichtbare_spalten, t.zeilen_laenge) + a.linke_spalte - 1;
}

void lade_fenster_zustand(int id) {
    if (!ist_offen(id)) return;
    auto& t = tabelle();
    WindowSlot& s = t.slots[id];
    t.aktives_fenster = id;
    // A caret below the text goes to line 1, column 1 (only when the text has
    // lines: a window whose lines are still being loaded keeps 0 / -1).
    if (s.letzte_zeile >= 0 && s.crs_zeile > s.letzte_zeile) {
        s.crs_zeile = 1;
        s.crs_spalte = 1;
    }
    auto& a = t.akt;
    static_cast<AnsichtsWerte&>(a) = s;
    spiegele_in_px_mat(s);
    berechne_abgeleitete_werte();
    klemme_cursor(a);
    s.crs_zeile = a.crs_zeile;
    s.crs_spalte = a.crs_spalte;
}

void sichere_fenster_zustand(int id) {
    auto& t = tabelle();
    // The current values belong to the active window only.
    if (id < 0 || id > t.hoechste_id || id != t.aktives_fenster || !ist_offen(id)) return;
    WindowSlot& s = t.slots[id];
    static_cast<AnsichtsWerte&>(s) = t.akt;
}

}  // namespace zebo
