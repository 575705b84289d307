/*
 * Keeps, for each window id, the depth of open edit brackets and the union of the line ranges the
 * painter was asked to paint; the outermost bracket's destructor paints that range once.
 * melde_zeilen_geaendert moves jump marks after a removal, then lets the other marks and the
 * registered parts follow.
 */
#include "textwin/bearbeitung.h"

#include <algorithm>
#include <map>

#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"

namespace zebo {

namespace {

struct offene_klammer {
    int tiefe = 0;
    bool zu_malen = false;
    // letzte starts below erste, so a fresh entry describes an empty range.
    std::int64_t erste = 0, letzte = -1;
};

std::map<int, offene_klammer>& klammern() {
    static std::map<int, offene_klammer> k;
    return k;
}

// Example: a=10 and n=3 give b=12. A mark at 15 moves to 12, a mark at 11 goes to 10, and a mark
// at 9 stays where it is.
void marken_folgen_entfernung(int id, std::int64_t a, std::int64_t n) {
    const std::int64_t b = a + n - 1;
    for (std::int32_t& m : marken_von(id)) {
        if (m > b) m -= static_cast<std::int32_t>(n);
        else if (m >= a) m = static_cast<std::int32_t>(a);
    }
}

}  // namespace

void melde_zeilen_geaendert(const zeilen_aenderung& a) {
    if (a.entfernt > 0) marken_folgen_entfernung(a.id, a.erste, a.entfernt);
    markierungen_folgen(a);
    teile::zeilen_geaendert(a);
}

bearbeitungs_klammer::bearbeitungs_klammer(int id) : id_(id) { ++klammern()[id].tiefe; }

bearbeitungs_klammer::~bearbeitungs_klammer() {
    auto it = klammern().find(id_);
    // Only the destructor that brings the depth to 0 goes on. It copies the entry before erasing
    // it, because the iterator's element dies with the erase.
    if (it == klammern().end() || --it->second.tiefe > 0) return;
    const offene_klammer k = it->second;
    klammern().erase(it);
    if (k.zu_malen) zeilen_maler(id_, k.erste, k.letzte);
}

bool merke_zum_malen(int id, std::int64_t erste, std::int64_t letzte) {
    auto it = klammern().find(id);
    if (it == klammern().end()) return false;
    offene_klammer& k = it->second;
    // An empty range is swallowed but still returns true, so the caller paints nothing now.
    if (erste > letzte) return true;
    // The first noted range is taken as it is, and later ones widen it: 5..7 followed by 2..4
    // gives 2..7.
    k.erste = k.zu_malen ? std::min(k.erste, erste) : erste;
    k.letzte = k.zu_malen ? std::max(k.letzte, letzte) : letzte;
    k.zu_malen = true;
    return true;
}

void bearbeitungen_zuruecksetzen() { klammern().clear(); }

}  // namespace zebo
