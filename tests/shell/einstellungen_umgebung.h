// Helpers of the settings tests: the INI file of the temporary base folder
// and text windows of a given kind.
#pragma once

#include <string>

#include "plattform/os.h"
#include "dienste/einstellungen.h"
#include "tests/shell/rahmen_umgebung.h"

namespace zebo::test {

class EinstellungsTest : public RahmenTest {
protected:
    fs::path ini() const { return basis_ / "ZEBO_RSC" / "ZEBO.INI2"; }

    // An INI file with another section around the settings line.
    void schreibe_ini(const std::string& zeile) {
        schreibe_zeilen(ini(), {"[Andere]", "Schluessel=bleibt", "[ZEBO]", "ZEBO4711=" + zeile});
    }

    std::string ini_zeile() const {
        return plattform::hole_profil_string(ini().string(), "ZEBO", "ZEBO4711", "<fehlt>");
    }

    // Starts the frame as a second run of the program would: all state forgotten first.
    void neu_starten() {
        if (plattform::ist_fenster(rahmen_)) plattform::zerstoere_fenster(rahmen_);
        rahmen_zuruecksetzen();
        kopflos::installiere();
        starte();
    }

    // A text window whose first line makes it a text of the given kind ("#KrzPrg", "#ZebPrg").
    int oeffne_art(const std::string& name, const std::string& kopf) {
        const int id = oeffne(name);
        schreibe_an(id, 0, 0, kopf);
        return id;
    }
};

}  // namespace zebo::test
