/*
 * Keeps the single program-wide set of marks, reached through a function-local static, in step
 * with the lines of its window. gueltig checks a mark against the current lines of its window.
 * markierungen_folgen maps each mark of the changed window through the removed and inserted range.
 * markierungen_vergessen and markierungen_zuruecksetzen clear marks.
 */
#include "textwin/markierungen.h"

#include <algorithm>

#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

bool zeilen_da(std::int32_t fenster, std::int64_t von, std::int64_t bis) {
    return ist_offen(fenster) && von >= 0 && bis >= von && bis <= letzte_zeile_von(fenster);
}

// A line index after a change: shifted when it lies behind it; -1 when the
// line itself was removed.
std::int64_t verschoben(std::int64_t zeile, const zeilen_aenderung& a) {
    if (zeile < a.erste) return zeile;
    if (zeile < a.erste + a.entfernt) return -1;
    return zeile - a.entfernt + a.eingefuegt;
}

// A line range after a change; false when nothing of it is left.
bool bereich_folgt(std::int32_t& von, std::int32_t& bis, const zeilen_aenderung& a) {
    std::int64_t neu_von = verschoben(von, a), neu_bis = verschoben(bis, a);
    // A removed first line: the range starts where the removed lines were.
    if (neu_von < 0) neu_von = a.erste + a.eingefuegt;
    if (neu_bis < 0) neu_bis = a.erste - 1;
    if (neu_bis < neu_von) return false;
    von = static_cast<std::int32_t>(neu_von);
    bis = static_cast<std::int32_t>(neu_bis);
    return true;
}

}  // namespace

Markierungen& markierungen() {
    static Markierungen m;
    return m;
}

bool gueltig(const block_marke& b) { return zeilen_da(b.fenster, b.anfang, b.ende); }

bool gueltig(const rechteck_marke& r) {
    return zeilen_da(r.fenster, r.zeile1, r.zeile2) && r.spalte1 >= 0 && r.spalte2 >= r.spalte1;
}

bool gueltig(const stueck_marke& s) {
    return zeilen_da(s.fenster, s.zeile, s.zeile) && s.spalte1 >= 0 && s.spalte2 >= s.spalte1;
}

void markierungen_folgen(const zeilen_aenderung& a) {
    Markierungen& m = markierungen();
    // An unset mark holds -1 and is skipped.
    if (m.block.fenster == a.id && m.block.anfang >= 0 && !bereich_folgt(m.block.anfang, m.block.ende, a))
        m.block = {};
    if (m.rechteck.fenster == a.id && m.rechteck.zeile1 >= 0 &&
        !bereich_folgt(m.rechteck.zeile1, m.rechteck.zeile2, a))
        m.rechteck = {};
    if (m.stueck.fenster == a.id && m.stueck.zeile >= 0) {
        const std::int64_t z = verschoben(m.stueck.zeile, a);
        if (z < 0) m.stueck = {};
        else m.stueck.zeile = static_cast<std::int32_t>(z);
    }
}

void markierungen_vergessen(int id) {
    Markierungen& m = markierungen();
    // The pending two-step start is cleared too, so no half-set mark stays tied to the closed
    // window.
    if (m.block.fenster == id) m.block = {}, m.block_anfang_gesetzt = false;
    if (m.rechteck.fenster == id) m.rechteck = {}, m.rechteck_anfang_gesetzt = false;
    if (m.stueck.fenster == id) m.stueck = {}, m.stueck_anfang_gesetzt = false;
}

void markierungen_zuruecksetzen() { markierungen() = Markierungen{}; }

}  // namespace zebo
