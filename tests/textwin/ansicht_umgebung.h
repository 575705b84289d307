// The text view's test set-up: one window of 80 columns and 10 rows
// (headless cells are 8 x 16 pixels) and short ways to press keys and type.
#pragma once

#include <string>
#include <vector>

#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "dienste/einstellungen.h"
#include "shell/werkzeugleiste.h"
#include "tests/gemeinsam/zeilen_dateien.h"
#include "textwin/datei.h"
#include "tests/textwin/umgebung.h"

namespace zebo::test {

class AnsichtUmgebung : public Umgebung {
protected:
    static constexpr int spalten = 80, zeilen = 10;

    int oeffne(const std::vector<std::string>& text, const std::string& name = "a.zeb") {
        if (!plattform::kopflos::hat_werkzeugleiste(rahmen)) erzeuge_leiste(rahmen);
        return zeige(fenster_mit(name, text));
    }
    // The text written to a file and loaded from it, as "Laden" loads it.
    int lade(const std::vector<std::string>& text) {
        if (!plattform::kopflos::hat_werkzeugleiste(rahmen)) erzeuge_leiste(rahmen);
        const TempOrdner ordner;
        schreibe_zeilen(ordner.datei("a.zeb"), text);
        return zeige(oeffne_datei_fenster(ordner.datei("a.zeb")));
    }
    // Window `neu` becomes the test's window, sized to the test's rows and columns.
    int zeige(int neu) {
        id = neu;
        if (id < 0) {
            ADD_FAILURE() << "kein Fenster";
            return id;
        }
        h = tabelle().slots[id].fenster_hwnd;
        plattform::sende(h, plattform::N_GROESSE, 0, plattform::mache_lparam(4 + spalten * 8, zeilen * 16));
        plattform::kopflos::pumpe();
        return id;
    }

    void taste(int t, int mods = 0) { plattform::kopflos::tippe_taste(h, t, mods); }
    void tippe(const std::string& text) {
        for (unsigned char c : text) plattform::kopflos::tippe_zeichen(h, c);
    }
    void cursor(std::int32_t zeile, std::int32_t spalte) {
        tabelle().akt.crs_zeile = zeile;
        tabelle().akt.crs_spalte = spalte;
    }
    static const AktuelleWerte& akt() { return tabelle().akt; }
    // "Zeile 0", "Zeile 1", ...: a text whose lines tell where the view stands.
    static std::vector<std::string> nummerierte_zeilen(int n) {
        std::vector<std::string> z;
        for (int k = 0; k < n; ++k) z.push_back("Zeile " + std::to_string(k));
        return z;
    }
    static int pieps() { return plattform::kopflos::piep_zahl(); }
    std::string zeile(std::int64_t i) const { return text_von(id, i); }
    std::string anzeige() const {
        const auto* k = plattform::kopflos::finde_knopf(rahmen, IDM_KNOPF_CURSOR_ANZEIGE);
        return k ? k->text : "";
    }

    int id = -1;
    plattform::hwnd h = 0;
};

}  // namespace zebo::test
