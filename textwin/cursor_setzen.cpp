// The one cursor setter of the text view.
#include <algorithm>

#include "textwin/ansicht.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace zebo {

namespace {

// The lines a window's client area shows, from its stored size.
std::int32_t sichtbare_zeilen_von(const WindowSlot& s) {
    // Height below the top margin divided by line height, with at least one line and a zero line
    // height counted as 1; e.g. client_hoehe 400, oberer_rand 4, zeilen_hoehe 16 give 396 / 16 =
    // 24 lines.
    const auto& t = tabelle();
    return std::max(1, (s.client_hoehe - t.oberer_rand) / std::max(1, t.zeilen_hoehe));
}

bool ausser_sicht(std::int32_t zeile, std::int32_t oberste, std::int32_t zeilen) {
    // The visible range is oberste up to oberste + zeilen - 1, with zeilen below 1 counted as 1;
    // e.g. oberste 10 and 24 lines show 10..33, so 34 is out of sight.
    return zeile < oberste || zeile >= oberste + std::max(1, zeilen);
}

// A window that is not active keeps the values until it becomes active again.
void setze_in_slot(WindowSlot& w, std::int32_t zeile, std::int32_t spalte, const sicht& s) {
    w.crs_zeile = zeile;
    w.crs_spalte = spalte;
    // The inactive window only has its stored top line adjusted here; folgt puts an out-of-sight
    // line at the top, abstand puts it s.wert lines below the top (zeile 50, wert 5 gives 45),
    // clamped at 0.
    switch (s.zeilen) {
        case sicht::art::bleibt: break;
        case sicht::art::folgt:
        case sicht::art::abstand:
            if (ausser_sicht(zeile, w.oberste_zeile, sichtbare_zeilen_von(w)))
                w.oberste_zeile = std::max(0, zeile - (s.zeilen == sicht::art::abstand ? s.wert : 0));
            break;
        case sicht::art::oberste: w.oberste_zeile = std::max(0, s.wert); break;
    }
    if (w.fenster_hwnd) plattform::invalidiere(w.fenster_hwnd);
}

void setze_im_aktiven(std::int32_t zeile, std::int32_t spalte, const sicht& s) {
    AktuelleWerte& a = tabelle().akt;
    a.crs_zeile = zeile;
    a.crs_spalte = spalte;
    // The active window works on the current values in akt; abstand and oberste repaint everything
    // because the top line changed.
    switch (s.zeilen) {
        case sicht::art::bleibt: break;
        case sicht::art::folgt: ansicht::zeige_cursor_zeile(); break;
        case sicht::art::abstand:
            if (ausser_sicht(zeile, a.oberste_zeile, a.sichtbare_zeilen)) {
                a.oberste_zeile = std::max(0, zeile - s.wert);
                ansicht::alles_neu();
            }
            break;
        case sicht::art::oberste:
            a.oberste_zeile = std::max(0, s.wert);
            ansicht::alles_neu();
            break;
    }
    if (s.spalte_folgt) ansicht::zeige_cursor_spalte();
    // Comes last so that the caret, scroll bars and position display read the values just set.
    ansicht::cursor_bewegt();
}

}  // namespace

void setze_cursor(int id, std::int64_t zeile, std::int32_t spalte, sicht s) {
    auto& t = tabelle();
    if (!t.gebaut || !ist_offen(id)) return;
    // The line is clamped into the line table and narrowed to 32 bits; the column goes to
    // -1..zeilen_laenge-2 (78 for 80), and max(-1, ...) keeps the upper bound at or above the
    // lower one, as std::clamp requires.
    const auto z = static_cast<std::int32_t>(std::clamp<std::int64_t>(zeile, 0, max_zeilen_index - 1));
    const std::int32_t k = std::clamp(spalte, -1, std::max(-1, t.zeilen_laenge - 2));
    if (id == t.aktives_fenster) setze_im_aktiven(z, k, s);
    else setze_in_slot(t.slots[id], z, k, s);
}

}  // namespace zebo
