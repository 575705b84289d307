/*
 * Keeps the one run state in a function-local static and offers lookups on its list of pending
 * runs. Runs are appended in start order, so back() is always the newest. The returned pointers
 * point into the vector and are invalidated by entferne_lauf, lauf_zuruecksetzen or a later
 * push_back.
 */
#include "runs/lauf_zustand.h"

#include <algorithm>

namespace zebo {

LaufZustand& lauf_zustand() {
    // Created on the first call and kept until the program ends.
    static LaufZustand z;
    return z;
}

// Replaces the whole state, which also resets naechste_nummer to 1 and clears all switches.
void lauf_zuruecksetzen() { lauf_zustand() = LaufZustand{}; }

bool lauf_offen() { return !lauf_zustand().laeufe.empty(); }

offener_lauf* finde_lauf(int nummer) {
    auto& l = lauf_zustand().laeufe;
    if (l.empty()) return nullptr;
    // An exact match wins; otherwise the newest run is returned, for example number 9 with runs 3
    // and 4 pending gives run 4.
    if (offener_lauf* genau = finde_lauf_genau(nummer)) return genau;
    return &l.back();
}

offener_lauf* finde_lauf_genau(int nummer) {
    for (auto& lauf : lauf_zustand().laeufe)
        if (lauf.nummer == nummer) return &lauf;
    return nullptr;
}

void entferne_lauf(int nummer) {
    auto& l = lauf_zustand().laeufe;
    // Removes every entry with that number; an unknown number leaves the list unchanged.
    l.erase(std::remove_if(l.begin(), l.end(), [&](const offener_lauf& x) { return x.nummer == nummer; }),
            l.end());
}

bool datei_in_laufendem_lauf(const std::string& pfad) {
    const auto& l = lauf_zustand().laeufe;
    return std::any_of(l.begin(), l.end(), [&](const offener_lauf& x) {
        // Runs that never started, or that already received a nonzero code, do not block their
        // files.
        return x.gestartet && x.code == 0 && (x.programm == pfad || x.ergebnis == pfad);
    });
}

std::string aktueller_ergebnis_pfad() {
    const auto& l = lauf_zustand().laeufe;
    return l.empty() ? std::string() : l.back().ergebnis;
}

}  // namespace zebo
