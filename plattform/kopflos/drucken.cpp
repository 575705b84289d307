// The headless printer: every device made is a job whose drawing is recorded.
#include <algorithm>

#include "plattform/kopflos/aufzeichner.h"
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {

// The job entry and the device share one line vector, so lines stay readable through
// druckauftraege after the device is destroyed. A landscape choice swaps the page's width and
// height.
std::unique_ptr<Geraet> KopflosBackend::drucker_geraet(const druck_wahl& wahl) {
    auto zeilen = std::make_shared<std::vector<std::string>>();
    z().auftraege.emplace_back(wahl, zeilen);
    geraete_masse seite{DRUCK_BREITE, DRUCK_HOEHE, DRUCK_DPI, DRUCK_DPI, geraete_art::drucker};
    if (wahl.quer) std::swap(seite.breite, seite.hoehe);
    return std::make_unique<Aufzeichner>(zeilen, seite);
}

// The abort dialog: recorded; its button is pressed when a test says so.
void KopflosBackend::oeffne_druck_abbruch(hwnd besitzer, const std::string& titel, const std::string& text) {
    druck_abbruch_zustand& a = z().druck_abbruch;
    // Each opening resets the query count and the pressed flag, while the opening count carries
    // over and grows by one.
    a = druck_abbruch_zustand{true, a.geoeffnet + 1, titel, text, besitzer, 0, false};
}

// Every query while the dialog is open is counted, and once the count reaches a positive
// druck_abbruch_nach the button stays pressed. Example: n = 3 gives false, false, true, true. A
// closed dialog answers false without counting.
bool KopflosBackend::druck_abgebrochen() {
    druck_abbruch_zustand& a = z().druck_abbruch;
    if (!a.offen) return false;
    ++a.abfragen;
    if (z().druck_abbruch_nach > 0 && a.abfragen >= z().druck_abbruch_nach) a.gedrueckt = true;
    return a.gedrueckt;
}

void KopflosBackend::schliesse_druck_abbruch() { z().druck_abbruch.offen = false; }

// ------------------------------------------------------------ test queries
const druck_abbruch_zustand& druck_abbruch() { return z().druck_abbruch; }
void druecke_druck_abbruch_nach(int n) { z().druck_abbruch_nach = n; }

std::vector<druckauftrag> druckauftraege() {
    std::vector<druckauftrag> r;
    for (const auto& [wahl, zeilen] : z().auftraege) {
        // Pages are the lines exactly equal to "seite_ende"; the job counts as abandoned when any
        // line is "verwerfen".
        const int seiten = static_cast<int>(std::count(zeilen->begin(), zeilen->end(), "seite_ende"));
        const bool verworfen = std::find(zeilen->begin(), zeilen->end(), "verwerfen") != zeilen->end();
        r.push_back(druckauftrag{wahl, *zeilen, seiten, verworfen});
    }
    return r;
}

}  // namespace plattform::kopflos
