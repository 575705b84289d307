/*
 * Keeps the shared input-field list eingabefelder in step with one window's text. baue_feldtabelle
 * scans every line through felder_in_zeile and records the window and its native handle as owner;
 * sorge_fuer_feldtabelle rebuilds whenever either differs, the window is closed or
 * feldtabelle_veraltet cleared the owner. erneuere_feldzeile replaces one line's entries in place.
 * The lookups rely on the list staying in line and column order.
 */
#include "masks/feld_tabelle.h"

#include <algorithm>
#include <vector>

#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

// The window (and its native window, since slots are reused) the table was built for.
struct Besitzer {
    int id = -1;
    plattform::hwnd h = 0;
};
Besitzer& besitzer() {
    static Besitzer b;
    return b;
}

}  // namespace

int baue_feldtabelle(int id) {
    auto& felder = eingabefelder();
    felder.clear();
    if (!ist_offen(id)) return -1;
    const std::int64_t letzte = letzte_zeile_von(id);
    for (std::int64_t i = 0; i <= letzte && felder.size() < max_eingabefelder; ++i)
        felder_in_zeile(zeile_als_text(id, i), static_cast<std::int32_t>(i), felder, max_eingabefelder);
    // The handle is kept because a reused slot with the same id may belong to another window.
    besitzer() = {id, tabelle().slots[id].fenster_hwnd};
    return static_cast<int>(felder.size()) - 1;
}

void sorge_fuer_feldtabelle(int id) {
    const Besitzer& b = besitzer();
    if (b.id != id || !ist_offen(id) || b.h != tabelle().slots[id].fenster_hwnd) baue_feldtabelle(id);
}

void feldtabelle_veraltet(int id) {
    // With -1 the owner is cleared for any window, so the next sorge_fuer_feldtabelle rebuilds.
    if (id < 0 || besitzer().id == id) besitzer() = {};
}

void erneuere_feldzeile(int id, std::int64_t zeile) {
    auto& felder = eingabefelder();
    const auto gleich = [&](const eingabe_feld& f) { return f.zeile == zeile; };
    const auto anfang = std::find_if(felder.begin(), felder.end(), gleich);
    if (anfang == felder.end()) return;
    const auto ende = std::find_if_not(anfang, felder.end(), gleich);
    // The line is read again with its old number of entries as the limit, so the table does not
    // grow past its cap.
    const auto alt = static_cast<std::size_t>(ende - anfang);
    std::vector<eingabe_feld> neu;
    felder_in_zeile(zeile_als_text(id, zeile), static_cast<std::int32_t>(zeile), neu, alt);
    const auto pos = felder.erase(anfang, ende);
    felder.insert(pos, neu.begin(), neu.end());
}

int finde_feld(int, std::int64_t zeile, std::int32_t p, int vorn, int hinten) {
    const auto& felder = eingabefelder();
    int gefunden = -1;
    for (std::size_t k = 0; k < felder.size(); ++k) {
        const eingabe_feld& f = felder[k];
        if (f.zeile < zeile) continue;
        // Entries are in text order, so the scan stops at the first entry of a later line or one
        // that starts too far right; the last match, the nearest start at or before p, wins.
        // Example: fields 3..8 and 12..20, p = 9, hinten = 1: the first matches (9 <= 9) and the
        // scan stops at 12.
        if (f.zeile > zeile || f.erste_spalte - vorn > p) break;
        if (p <= f.letzte_spalte + hinten) gefunden = static_cast<int>(k);
    }
    return gefunden;
}

int naechstes_feld(std::int64_t zeile, std::int32_t p) {
    const auto& felder = eingabefelder();
    for (std::size_t k = 0; k < felder.size(); ++k)
        if (felder[k].zeile > zeile || (felder[k].zeile == zeile && felder[k].erste_spalte > p))
            return static_cast<int>(k);
    return -1;
}

}  // namespace zebo::masken
