// The consistency check of the window table that the frame's heap check runs.
#include <string>

#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

// Checks one used slot and stops at the first problem: it writes a message naming the window into
// fehler and gives false.
bool pruefe_slot(int id, std::string& fehler) {
    const auto& t = tabelle();
    const WindowSlot& s = t.slots[id];
    const std::string name = "Fenster " + std::to_string(id) + ": ";
    const std::int64_t letzte = letzte_zeile_von(id);
    // The tables are indexed 0..kapazitaet, so they need kapazitaet + 1 entries. With kapazitaet
    // 99, each must hold at least 100, and the last line index may be at most 99.
    if (static_cast<std::int64_t>(s.px_cub.size()) < s.kapazitaet + 1LL ||
        static_cast<std::int64_t>(s.letztpos.size()) < s.kapazitaet + 1LL || letzte > s.kapazitaet) {
        fehler = name + "Zeilentabelle kleiner als ihre Kapazitaet";
        return false;
    }
    const bool aktiv = id == t.aktives_fenster;
    // px_mat mirrors the line pointers of the active window only, so the mirror checks apply just
    // to that slot.
    if (aktiv && static_cast<std::int64_t>(t.px_mat.size()) < letzte + 1) {
        fehler = name + "px_mat zu kurz";
        return false;
    }
    for (std::int64_t i = 0; i <= letzte; ++i) {
        if (s.px_cub[i] == nullptr) {
            fehler = name + "Zeile " + std::to_string(i) + " fehlt";
            return false;
        }
        // A letztpos must lie from -1 up to the last column of a line.
        if (s.letztpos[i] < -1 || s.letztpos[i] > t.zeilen_laenge - 1) {
            fehler = name + "letztpos der Zeile " + std::to_string(i) + " ausserhalb der Zeile";
            return false;
        }
        if (aktiv && t.px_mat[i] != s.px_cub[i]) {
            fehler = name + "px_mat weicht in Zeile " + std::to_string(i) + " ab";
            return false;
        }
    }
    return true;
}

}  // namespace

// Gives 1 when every used slot passes and their count equals offene_fenster, else 0 with fehler
// set. Slots after the first failing one are left unchecked.
int pruefe_tabellen(std::string& fehler) {
    const auto& t = tabelle();
    int benutzt = 0;
    for (int id = 0; id < static_cast<int>(t.slots.size()); ++id) {
        if (t.slots[id].benutzt != 1) continue;
        ++benutzt;
        if (!pruefe_slot(id, fehler)) return 0;
    }
    if (benutzt != t.offene_fenster) {
        fehler = "offene_fenster = " + std::to_string(t.offene_fenster) + ", belegt sind " +
                 std::to_string(benutzt);
        return 0;
    }
    return 1;
}

}  // namespace zebo
