// Removing and inserting lines: only pointers move (in the slot's table and,
// for the active window, in px_mat); letztpos moves in step.
#include <algorithm>
#include <new>
#include <vector>

#include "dienste/meldungen.h"
#include "textwin/bearbeitung.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/tabelle_intern.h"

namespace zebo {

namespace {

// px_mat takes the slot's pointers of lines von..bis (the active window only).
void spiegele_bereich(int id, std::int64_t von, std::int64_t bis) {
    auto& t = tabelle();
    if (id != t.aktives_fenster) return;
    const WindowSlot& s = t.slots[id];
    bis = std::min<std::int64_t>(bis, static_cast<std::int64_t>(t.px_mat.size()) - 1);
    for (std::int64_t k = von; k <= bis; ++k) t.px_mat[k] = s.px_cub[k];
}

// n fresh lines, or an empty vector when memory runs out (nothing is kept then).
std::vector<zeile> neue_zeilen(WindowSlot& s, std::int64_t n) {
    std::vector<zeile> neu;
    try {
        neu.reserve(static_cast<std::size_t>(n));
    } catch (const std::exception&) {
        return {};
    }
    for (std::int64_t k = 0; k < n; ++k) {
        zeile z = intern::neue_zeile(s);
        if (z == nullptr) {
            for (zeile x : neu) intern::gib_zeile_frei(s, x);
            return {};
        }
        neu.push_back(z);
    }
    return neu;
}

}  // namespace

void entferne_zeilen(int id, std::int64_t a, std::int64_t b) {
    if (!ist_offen(id)) return;
    const std::int64_t letzte = letzte_zeile_von(id);
    a = std::max<std::int64_t>(a, 0);
    b = std::min(b, letzte);
    if (a > b) return;
    WindowSlot& s = tabelle().slots[id];
    const std::int64_t n = b - a + 1;
    for (std::int64_t k = a; k <= b; ++k) intern::gib_zeile_frei(s, s.px_cub[k]);
    std::copy(s.px_cub.begin() + b + 1, s.px_cub.begin() + letzte + 1, s.px_cub.begin() + a);
    std::copy(s.letztpos.begin() + b + 1, s.letztpos.begin() + letzte + 1, s.letztpos.begin() + a);
    std::fill(s.px_cub.begin() + letzte - n + 1, s.px_cub.begin() + letzte + 1, nullptr);
    std::fill(s.letztpos.begin() + letzte - n + 1, s.letztpos.begin() + letzte + 1, -1);
    spiegele_bereich(id, a, letzte);
    setze_letzte_zeile(id, static_cast<std::int32_t>(letzte - n));
    melde_zeilen_geaendert({id, a, n, 0});
    // A text never ends up without a line 0 (later reads of line 0 and 1 expect one).
    if (letzte - n < 0) haenge_zeile_an(id);
}

int fuege_zeilen_ein(int id, std::int64_t vor, std::int64_t anzahl) {
    if (!ist_offen(id)) return 0;
    const std::int64_t letzte = letzte_zeile_von(id);
    if (anzahl <= 0 || vor < 0 || vor > letzte + 1) return anzahl == 0 ? 1 : 0;
    const std::int64_t neu_letzte = letzte + anzahl;
    if (!intern::sichere_kapazitaet(id, neu_letzte)) return 0;
    std::vector<zeile> neu = neue_zeilen(tabelle().slots[id], anzahl);
    if (neu.empty()) {
        warnung("nicht genuegend Speicher fuer Editor");
        return 0;
    }
    WindowSlot& s = tabelle().slots[id];
    std::copy_backward(s.px_cub.begin() + vor, s.px_cub.begin() + letzte + 1,
                       s.px_cub.begin() + neu_letzte + 1);
    std::copy_backward(s.letztpos.begin() + vor, s.letztpos.begin() + letzte + 1,
                       s.letztpos.begin() + neu_letzte + 1);
    std::copy(neu.begin(), neu.end(), s.px_cub.begin() + vor);
    std::fill(s.letztpos.begin() + vor, s.letztpos.begin() + vor + anzahl, -1);
    spiegele_bereich(id, vor, neu_letzte);
    setze_letzte_zeile(id, static_cast<std::int32_t>(neu_letzte));
    melde_zeilen_geaendert({id, vor, 0, anzahl});
    return 1;
}

}  // namespace zebo
