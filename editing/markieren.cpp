// The marking commands. A block's end is tested against the embedded graphs
// of result texts: a graph must lie wholly inside a block, its button line too.
#include "editing/markieren.h"

#include <algorithm>
#include <string>

#include "dienste/meldungen.h"
#include "dienste/teile.h"
#include "editing/grafik_daten.h"
#include "editing/pruefungen.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"

namespace zebo::editieren {

namespace {

// Keeps the cursor line within 0 and the last line; a window whose last line is below 0 gives 0.
std::int32_t cursor_zeile(int id) {
    return std::clamp(tabelle().akt.crs_zeile, 0, std::max(0, letzte_zeile_von(id)));
}

// Mark columns count from 1: cursor column c gives c + 1, and the show commands subtract 1 again
// when they move the cursor there.
std::int32_t cursor_spalte_rechts() { return std::max(0, tabelle().akt.crs_spalte + 1); }

// The graph test of a block end; empty when the block may stand.
std::string grafik_fehler(int id, std::int32_t anfang, std::int32_t ende) {
    const std::int32_t letzte = letzte_zeile_von(id);
    bool knopf_davor = false, ende_danach = false;
    std::int64_t knopf_zeile = -1, ende_zeile = -1;
    for (std::int32_t i = anfang; i <= ende; ++i) {
        if (ist_grafik_anfang(id, i) && i - grafik_knopf_abstand < anfang) {
            knopf_davor = true;
            knopf_zeile = i - grafik_knopf_abstand;
        }
        if (ist_grafik_anfang(id, i)) {
            // Searches down for the next "?2"; one after the block end but within the text means
            // the block cuts the graph off at the bottom. If no "?2" is found, k passes letzte and
            // nothing is reported.
            std::int64_t k = i + 1;
            while (k <= letzte && !ist_grafik_ende(id, k)) ++k;
            if (k > ende && k <= letzte) {
                ende_danach = true;
                ende_zeile = k;
            }
        }
    }
    // A graph end inside the block whose start lies above it.
    for (std::int32_t i = anfang; i <= ende && !ende_danach; ++i) {
        if (!ist_grafik_ende(id, i)) continue;
        std::int64_t k = i - 1;
        while (k >= 0 && !ist_grafik_anfang(id, k)) --k;
        // A "?1" above the block start means the block begins inside a graph; the button line is
        // reported grafik_knopf_abstand lines above that "?1".
        if (k >= 0 && k < anfang) {
            knopf_davor = true;
            knopf_zeile = k - grafik_knopf_abstand;
        }
    }
    // Both faults give one combined message; the other messages show line numbers counted from 1,
    // so index 17 appears as 18.
    if (knopf_davor && ende_danach)
        return "Der Block enthält Grafiken\nDer Grafikknopf muss in den Block mit eingeschlossen werden\n"
               "und das Blockende muss nach dem Grafikende markiert werden\nMarkieren Sie den Block nochmals";
    if (knopf_davor)
        return "Der Block enthält Grafiken\nDer Grafikknopf in Zeile " + std::to_string(knopf_zeile + 1) +
               " muss in den Block mit eingeschlossen werden\nMarkieren Sie den Block nochmals";
    if (ende_danach)
        return "Der Block enthält Grafiken\nDer Block endet jedoch oberhalb des Grafikendes\n"
               "Das Grafikende befindet sich in Zeile " + std::to_string(ende_zeile + 1) +
               "\nMarkieren Sie den Block nochmals";
    return {};
}

void block_anfang(int id) {
    auto& m = markierungen();
    // The end defaults to the last line, so the block is whole even before its end is set.
    m.block = {id, cursor_zeile(id), std::max(0, letzte_zeile_von(id))};
    m.block_anfang_gesetzt = true;
}

void block_ende(int id) {
    auto& m = markierungen();
    // The pending-start flag is cleared first, so after a failed end a new start is needed.
    m.block_anfang_gesetzt = false;
    const std::int32_t zeile = cursor_zeile(id);
    // The raw cursor line, not the clamped one, is compared with the start; an end in another
    // window or above the start clears the block.
    if (m.block.fenster != id || m.block.anfang < 0 || tabelle().akt.crs_zeile < m.block.anfang) {
        m.block = {};
        warnung("Kein Blockanfang vorhanden\noder Blockanfang steht hinter Blockende");
        return;
    }
    m.block.ende = zeile;
    // A picture of a mask must lie wholly inside the block or outside it.
    const std::string fehler = teile::bild_teilweise_im_block(id, m.block.anfang, m.block.ende)
                                   ? "Der Block enthält Grafiken (Bitmaps)\nDas Bitmap ist aber nicht zur Gänze im "
                                     "Block enthalten\nMarkieren Sie den Block nochmals"
                                   : grafik_fehler(id, m.block.anfang, m.block.ende);
    // On any fault the whole block mark is dropped, not only its end.
    if (fehler.empty()) return;
    m.block = {};
    warnung(fehler);
}

void stueck_anfang(int id) {
    auto& m = markierungen();
    const std::int32_t zeile = cursor_zeile(id);
    // Until its end is set, the piece runs from the cursor column to the line's last position, or
    // ends at the cursor column when the line is shorter.
    m.stueck = {id, zeile, cursor_spalte_rechts(), std::max(cursor_spalte_rechts(), letztpos_von(id, zeile))};
    m.stueck_anfang_gesetzt = true;
}

void stueck_ende(int id) {
    auto& m = markierungen();
    m.stueck_anfang_gesetzt = false;
    // An end in another window or on another line drops the piece without a message.
    if (m.stueck.fenster != id || m.stueck.zeile != cursor_zeile(id)) {
        m.stueck = {};
        return;
    }
    // The end is limited to the line's last position, and then the two columns are put in order,
    // so the end may lie left of the start: start 10 with cursor column 4 gives columns 5 to 10.
    const std::int32_t ende = std::min(cursor_spalte_rechts(), std::max(0, letztpos_von(id, m.stueck.zeile)));
    m.stueck.spalte2 = std::max(ende, m.stueck.spalte1);
    m.stueck.spalte1 = std::min(ende, m.stueck.spalte1);
}

void rechteck_anfang(int id) {
    auto& m = markierungen();
    const std::int32_t zeile = cursor_zeile(id);
    m.rechteck = {id, zeile, zeile, cursor_spalte_rechts(), cursor_spalte_rechts()};
    m.rechteck_anfang_gesetzt = true;
}

// The second corner; the corners may be clicked in any order.
void rechteck_ende(int id) {
    auto& m = markierungen();
    m.rechteck_anfang_gesetzt = false;
    // An end in another window drops the rectangle without a message.
    if (m.rechteck.fenster != id) {
        m.rechteck = {};
        return;
    }
    const std::int32_t zeile = cursor_zeile(id), spalte = cursor_spalte_rechts();
    auto& r = m.rechteck;
    // The second value is computed before the first is overwritten, because both use the old first
    // value; the columns are ordered the same way.
    r.zeile2 = std::max(zeile, r.zeile1);
    r.zeile1 = std::min(zeile, r.zeile1);
    r.spalte2 = std::max(spalte, r.spalte1);
    r.spalte1 = std::min(spalte, r.spalte1);
}

void alles_als_rechteck(int id) {
    std::int32_t breiteste = 0;
    // The rectangle is as wide as the longest line.
    for (std::int32_t i = 0; i <= letzte_zeile_von(id); ++i) breiteste = std::max(breiteste, letztpos_von(id, i));
    markierungen().rechteck = {id, 0, std::max(0, letzte_zeile_von(id)), 0, breiteste};
}

void zeige_block(int id) {
    const block_marke b = markierungen().block;
    if (!markierung_pruefen(gueltig(b), name_block) || !anderes_fenster_warnen(b.fenster, id, name_block)) return;
    setze_cursor(id, b.anfang, tabelle().akt.crs_spalte);
}

void zeige_stueck(int id) {
    const stueck_marke s = markierungen().stueck;
    if (!markierung_pruefen(gueltig(s), name_stueck_oder_rechteck) ||
        !anderes_fenster_warnen(s.fenster, id, name_stueck))
        return;
    setze_cursor(id, s.zeile, s.spalte1 - 1, sicht::folgt(true));
}

void zeige_rechteck(int id, bool letzte_ecke) {
    const rechteck_marke r = markierungen().rechteck;
    if (!markierung_pruefen(gueltig(r), name_stueck_oder_rechteck) ||
        !anderes_fenster_warnen(r.fenster, id, name_rechteck))
        return;
    if (letzte_ecke) setze_cursor(id, r.zeile2, r.spalte2 - 1, sicht::folgt(true));
    else setze_cursor(id, r.zeile1, r.spalte1 - 1, sicht::folgt(true));
}

// The commands that set a mark; under the write lock of mask mode and in
// data entry they are taken but do nothing.
bool setz_befehl(int id, int befehl) {
    auto& m = markierungen();
    // The lock is read once for all cases; a locked command still returns true, so no other
    // handler takes it.
    const bool gesperrt = markieren_gesperrt();
    switch (befehl) {
        case IDM_BLOCK_ANFANG:
        case IDM_BLOCK_ANFANG_TASTE: if (!gesperrt) block_anfang(id); return true;
        case IDM_BLOCK_ENDE:
        case IDM_BLOCK_ENDE_TASTE: if (!gesperrt) block_ende(id); return true;
        case IDM_ZEILE_ALS_BLOCK:
        // Sets a one-line block directly, without the graph test that block_ende applies.
        case IDM_ZEILE_ALS_BLOCK_TASTE: if (!gesperrt) m.block = {id, cursor_zeile(id), cursor_zeile(id)}; return true;
        case IDM_ALLES_ALS_BLOCK:
        case IDM_MARKIERE_ALLES: if (!gesperrt) m.block = {id, 0, std::max(0, letzte_zeile_von(id))}; return true;
        case IDM_STUECK_ANFANG: if (!gesperrt) stueck_anfang(id); return true;
        case IDM_STUECK_ENDE: if (!gesperrt) stueck_ende(id); return true;
        case IDM_RECHTECK_ANFANG: if (!gesperrt) rechteck_anfang(id); return true;
        case IDM_RECHTECK_ENDE: if (!gesperrt) rechteck_ende(id); return true;
        case IDM_ALLES_ALS_RECHTECK: if (!gesperrt) alles_als_rechteck(id); return true;
        default: return false;
    }
}

// The commands that remove marks.
bool weg_befehl(int befehl) {
    auto& m = markierungen();
    switch (befehl) {
        case IDM_BLOCK_MARKIERUNG_WEG:
        case IDM_BLOCK_MARKIERUNG_WEG_TASTE: m.block = {}; return true;
        case IDM_STUECK_MARKIERUNG_WEG: m.stueck = {}; return true;
        case IDM_RECHTECK_MARKIERUNG_WEG: m.rechteck = {}; return true;
        case IDM_ALLE_MARKIERUNGEN_WEG: markierungen_zuruecksetzen(); return true;
        default: return false;
    }
}

}  // namespace

void zeige_markierungen_neu() {
    // Invalidates every window in use, so each one redraws its marks.
    for (const WindowSlot& s : tabelle().slots)
        if (s.benutzt && s.fenster_hwnd) plattform::invalidiere(s.fenster_hwnd);
}

bool markier_befehl(int id, int befehl) {
    switch (befehl) {
        case IDM_BLOCK_ZEIGEN: zeige_block(id); return true;
        case IDM_STUECK_ZEIGEN: zeige_stueck(id); return true;
        case IDM_RECHTECK_ZEIGEN: zeige_rechteck(id, false); return true;
        case IDM_RECHTECK_ENDE_ZEIGEN: zeige_rechteck(id, true); return true;
        default: break;
    }
    // Setting or removing a mark repaints all windows, because the replaced mark may have belonged
    // to any of them; the show commands only move the cursor.
    if (!setz_befehl(id, befehl) && !weg_befehl(befehl)) return false;
    zeige_markierungen_neu();
    return true;
}

void marke_klick(int id, bool strg, bool alt) {
    if (markieren_gesperrt()) return;
    auto& m = markierungen();
    // Ctrl+Alt works on the rectangle, Ctrl on the block and Alt on the piece. A click ends the
    // mark if its start is pending in this window and starts a new one otherwise; a plain click
    // only repaints.
    if (strg && alt) {
        if (m.rechteck_anfang_gesetzt && m.rechteck.fenster == id) rechteck_ende(id);
        else rechteck_anfang(id);
    } else if (strg) {
        if (m.block_anfang_gesetzt && m.block.fenster == id) block_ende(id);
        else block_anfang(id);
    } else if (alt) {
        if (m.stueck_anfang_gesetzt && m.stueck.fenster == id) stueck_ende(id);
        else stueck_anfang(id);
    }
    zeige_markierungen_neu();
}

void zeilen_markieren(int id, std::int64_t von, std::int64_t bis) {
    const std::int32_t letzte = std::max(0, letzte_zeile_von(id));
    // Both ends are clamped into the text, and the pending-start flag is cleared, so the next Ctrl
    // click starts a new block.
    markierungen().block = {id, static_cast<std::int32_t>(std::clamp<std::int64_t>(von, 0, letzte)),
                            static_cast<std::int32_t>(std::clamp<std::int64_t>(bis, 0, letzte))};
    markierungen().block_anfang_gesetzt = false;
    zeige_markierungen_neu();
}

void alle_markierungen_entfernen() {
    markierungen_zuruecksetzen();
    zeige_markierungen_neu();
}

}  // namespace zebo::editieren
