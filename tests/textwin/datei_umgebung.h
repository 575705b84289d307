// Set-up shared by the file tests: a temporary base folder with the template,
// files written byte for byte, the lines of a window as strings.
#pragma once

#include "plattform/kopflos/kopflos.h"
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "textwin/datei.h"
#include "tests/textwin/umgebung.h"

namespace zebo::test {

class DateiUmgebung : public Umgebung {
protected:
    void SetUp() override {
        Umgebung::SetUp();
        std::filesystem::create_directories(temp.datei("ZEBO_RSC"));
        std::filesystem::create_directories(temp.datei("PROGS"));
        schreibe(temp.datei("ZEBO_RSC/NONAME.RSC"), "#ZebPrg\r\n\r\nNeues Programm\r\n");
        setze_basis_ordner(temp.pfad());
    }

    static void schreibe(const std::string& pfad, const std::string& inhalt) {
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }
    std::string datei_mit(const std::string& name, const std::string& inhalt) {
        const std::string pfad = temp.datei(name);
        schreibe(pfad, inhalt);
        return pfad;
    }
    static std::vector<std::string> alle_zeilen(int id) {
        std::vector<std::string> z;
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) z.push_back(text_von(id, i));
        return z;
    }
    // Closes every window without questions.
    static void schliesse_alle() {
        for (int id = 0; id < static_cast<int>(tabelle().slots.size()); ++id)
            if (ist_offen(id)) {
                tabelle().slots[id].geaendert = 0;
                close_window(id);
            }
    }
    // Opens a window on the file (the only one) and loads it; the window's id.
    int lade(const std::string& pfad, lade_anlass anlass = lade_anlass::normal) {
        schliesse_alle();
        const int id = oeffne_fenster(pfad);
        EXPECT_GE(id, 0);
        std::string name = pfad;
        ergebnis = lade_datei(id, name, "", false, anlass);
        return id;
    }
    static long dialog_zahl(int dialog_id) {
        const auto& d = plattform::kopflos::gezeigte_dialoge();
        return static_cast<long>(std::count(d.begin(), d.end(), dialog_id));
    }

    TempOrdner temp;
    int ergebnis = -1;
};

}  // namespace zebo::test
