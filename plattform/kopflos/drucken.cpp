// The headless printer: every device made is a job whose drawing is recorded.
#include <algorithm>

#include "plattform/kopflos/aufzeichner.h"
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {

std::unique_ptr<Geraet> KopflosBackend::drucker_geraet(const druck_wahl& wahl) {
    auto zeilen = std::make_shared<std::vector<std::string>>();
    z().auftraege.emplace_back(wahl, zeilen);
    geraete_masse seite{DRUCK_BREITE, DRUCK_HOEHE, DRUCK_DPI, DRUCK_DPI, geraete_art::drucker};
    if (wahl.quer) std::swap(seite.breite, seite.hoehe);
    return std::make_unique<Aufzeichner>(zeilen, seite);
}

// ------------------------------------------------------------ test queries
std::vector<druckauftrag> druckauftraege() {
    std::vector<druckauftrag> r;
    for (const auto& [wahl, zeilen] : z().auftraege) {
        const int seiten = static_cast<int>(std::count(zeilen->begin(), zeilen->end(), "seite_ende"));
        r.push_back(druckauftrag{wahl, *zeilen, seiten});
    }
    return r;
}

}  // namespace plattform::kopflos
