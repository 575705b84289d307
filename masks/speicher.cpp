/*
 * Keeps the stores of all windows in one map keyed by window id. Writes create a window's entry
 * through operator[]; reads use find and so never create one. Every access first checks
 * hat_speicher and the index range, and leere_speicher or speicher_zuruecksetzen drop entries.
 */
#include "masks/speicher.h"

#include <array>
#include <map>

#include "dienste/meldungen.h"
#include "masks/knopf.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

// The stores of one window, allocated when first used.
struct FensterSpeicher {
    // An empty optional means nothing is saved, which differs from a saved empty string.
    std::array<std::optional<std::string>, raus_rein_nummern> raus_rein;
    std::array<std::optional<std::vector<std::string>>, boxen_je_fenster> boxen;
};

std::map<int, FensterSpeicher>& alle() {
    // Function-local static, built on the first call.
    static std::map<int, FensterSpeicher> s;
    return s;
}

bool nummer_ok(int n) { return n >= 0 && n < raus_rein_nummern; }

}  // namespace

// With fenster_zahl 10, windows 0 to 4 have stores and 5 to 9 have none.
bool hat_speicher(int id) { return id >= 0 && id < tabelle().fenster_zahl / 2; }

bool merke_raus_rein(int id, int n, std::string_view text) {
    if (!hat_speicher(id) || !nummer_ok(n)) return false;
    // The first store creates the window's entry; a text longer than 193 characters keeps only its
    // first 193.
    alle()[id].raus_rein[static_cast<std::size_t>(n)] = std::string(text.substr(0, raus_rein_laenge));
    return true;
}

std::optional<std::string> raus_rein_text(int id, int n) {
    if (!hat_speicher(id) || !nummer_ok(n)) return std::nullopt;
    const auto it = alle().find(id);
    if (it == alle().end()) return std::nullopt;
    return it->second.raus_rein[static_cast<std::size_t>(n)];
}

void vergiss_raus_rein(int id, int n) {
    const auto it = alle().find(id);
    // No hat_speicher check is needed here, because an id without stores never has an entry.
    if (it != alle().end() && nummer_ok(n)) it->second.raus_rein[static_cast<std::size_t>(n)].reset();
}

bool raus_rein_nummern_gueltig(int art, int n) {
    // Kind 8 also uses n + 1, so n = 255 is refused for it but accepted for kind 5.
    const bool ok = nummer_ok(n) && (art != art_raus_rein_2 || nummer_ok(n + 1));
    if (!ok) warnung("Zebo-interner Fehler bei Rein-Raus-Knopf\nOstrow informieren");
    return ok;
}

bool merke_box(int id, int box, const std::vector<std::string>& felder) {
    if (!hat_speicher(id) || box < 0 || box >= boxen_je_fenster) return false;
    // Only the first 24 texts are kept; a shorter list is stored as it is.
    std::vector<std::string> teil(felder.begin(), felder.begin() + static_cast<std::ptrdiff_t>(
                                                                       std::min(felder.size(), felder_je_box)));
    alle()[id].boxen[static_cast<std::size_t>(box)] = std::move(teil);
    return true;
}

std::optional<std::vector<std::string>> box_inhalt(int id, int box) {
    if (!hat_speicher(id) || box < 0 || box >= boxen_je_fenster) return std::nullopt;
    const auto it = alle().find(id);
    if (it == alle().end()) return std::nullopt;
    // Nothing is returned both for a box never stored and for a window that has no entry yet.
    return it->second.boxen[static_cast<std::size_t>(box)];
}

void leere_speicher(int id) { alle().erase(id); }

void speicher_zuruecksetzen() { alle().clear(); }

}  // namespace zebo::masken
