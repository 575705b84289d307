// A started frame with an entry mask of eight variables loaded from
// ZEBO_EMK: five 1..5 ratings (missing-value code 9), an age and a free text,
// with the skip rules 3 = 2 → V4..V6 = 0 and 2 = 0 → V3 = 9.
#pragma once

#include "dataentry/anlegen.h"
#include "dataentry/fenster_maske.h"
#include "dataentry/zustand.h"
#include "resources/befehle.h"
#include "tests/shell/rahmen_umgebung.h"

namespace zebo::test {

class EingabeTest : public RahmenTest {
protected:
    void SetUp() override {
        RahmenTest::SetUp();
        // A short base folder: the mask's header names its files in lines of 120 characters.
        static int zaehler = 0;
        const fs::path lang = basis_;
        basis_ = fs::temp_directory_path() / ("zde_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
        fs::remove_all(basis_);
        fs::create_directories(basis_ / "ZEBO_RSC");
        fs::create_directories(basis_ / "PROGS");
        fs::current_path(basis_);
        fs::remove_all(lang);
        fs::create_directories(basis_ / "ZEBO_EMK");
        starte();
    }

    dateneingabe::eingabe_maske maske() const {
        using namespace dateneingabe;
        eingabe_maske m;
        m.variablen_zahl = 8;
        m.datensatz_zahl = 50;
        m.datendatei = (basis_ / "ZEBO_EMK" / "noten.fre").string();
        m.zeboprogramm = (basis_ / "ZEBO_EMK" / "noten.zeb").string();
        m.variablen.assign(10, variablen_def{1, 5, 9, 1, zahl_mit_pruefung});
        m.var(7) = {1, 99, 0, 2, zahl_mit_pruefung};
        m.var(8) = {0, 0, 0, 20, zeichen_variable};
        m.regeln = {{3, 2, 4, 6, 0}, {2, 0, 3, 3, 9}};
        return m;
    }

    // Writes the mask (and its program and empty data file) and loads it.
    bool lade() {
        pfad = (basis_ / "ZEBO_EMK" / "noten.emk").string();
        if (!dateneingabe::schreibe_neue_maske(pfad, maske(), 5)) return false;
        const bool gut = dateneingabe::lade_maske_aus(pfad);
        kopflos::pumpe();
        id = tabelle().eingabemasken_slot;
        return gut && id >= 0;
    }

    void tippe(const std::string& text) {
        for (char c : text) kopflos::tippe_zeichen(hwnd_von(id), static_cast<unsigned char>(c));
        kopflos::pumpe();
    }
    void eingabe() { tippe("\r"); }
    void zeile_eingeben(const std::vector<std::string>& werte) {
        for (const std::string& w : werte) {
            tippe(w);
            eingabe();
        }
    }

    // The field the caret stands in (0..), -1 when none.
    int feld() const { return dateneingabe::feld_am_cursor(); }
    bool am_feldanfang(int k) const {
        const auto& f = dateneingabe::zustand().felder[static_cast<std::size_t>(k)];
        return tabelle().akt.crs_zeile == f.zeile && tabelle().akt.crs_spalte == f.spalte;
    }
    std::string daten() const { return lies(basis_ / "ZEBO_EMK" / "noten.fre"); }
    static std::string lies(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::string pfad;
    int id = -1;
};

}  // namespace zebo::test
