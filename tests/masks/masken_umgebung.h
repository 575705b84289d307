// The masks' test set-up: the text view's window (80 columns, 10 rows,
// cells of 8 x 16 pixels) with mask texts loaded as "Laden" loads them, and
// the OEM bytes of the marker characters.
#pragma once

#include <string>
#include <vector>

#include "masks/feld_tabelle.h"
#include "tests/textwin/ansicht_umgebung.h"
#include "textwin/datei.h"

namespace zebo::test {

// OEM marker bytes.
inline const std::string knopf = "\x9D", maskenzeile = "\xAD", bereich_anfang = "\xF8", bereich_ende = "\xA8";

// A mask line: two blanks, the line marker and the rest.
inline std::string maskenzeile_mit(const std::string& rest) { return "  " + maskenzeile + rest; }

class MaskenUmgebung : public AnsichtUmgebung {
protected:
    // A short program with the given lines after its header, loaded from a file.
    int lade_maske(const std::vector<std::string>& zeilen) {
        std::vector<std::string> text{"#KrzPrg"};
        text.insert(text.end(), zeilen.begin(), zeilen.end());
        return lade(text);
    }
    std::vector<eingabe_feld> felder() const { return eingabefelder(); }
    void klicke_zelle(std::int64_t zeile, int spalte) {
        // Cell (zeile, spalte) of the window (view at line 0, column 0).
        const int x = 4 + spalte * 8 + 2, y = static_cast<int>(zeile) * 16 + 2;
        plattform::sende(h, plattform::N_MAUS_LINKS_RUNTER, 0, plattform::mache_lparam(x, y));
        plattform::sende(h, plattform::N_MAUS_LINKS_HOCH, 0, plattform::mache_lparam(x, y));
        plattform::kopflos::pumpe();
    }
};

}  // namespace zebo::test
