// The test environment of runs: the real frame started headless in a fresh
// base folder, an engine in ZEBO_RSC (a recording script or the stand-in
// engine), and helpers to write program and result files.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "plattform/kopflos/kopflos.h"
#include "tests/gemeinsam/zeilen_dateien.h"
#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "resources/ids_lauf.h"
#include "runs/lauf.h"
#include "runs/lauf_zustand.h"
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "shell/programm.h"
#include "shell/rahmen.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::test {

namespace fs = std::filesystem;
namespace kopflos = plattform::kopflos;

// The text of line i of window id (up to letztpos).
inline std::string zeilen_text(int id, std::int64_t i) {
    std::string s;
    for (std::int32_t k = 0; k <= letztpos_von(id, i); ++k) s.push_back(zeichen_an(id, i, k));
    return s;
}

class LaufTest : public ::testing::Test {
protected:
    void SetUp() override {
        kopflos::installiere();
        rahmen_zuruecksetzen();
        alt_ = fs::current_path();
        basis_ = fs::temp_directory_path() /
                 ("zebo_lauf_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(basis_);
        for (const char* o : {"ZEBO_RSC", "PROGS", "ZWISCH", "ZEBO_MSK"}) fs::create_directories(basis_ / o);
        schreibe_zeilen(basis_ / "ZEBO_RSC" / "NONAME.RSC", {"#ZebP neues Programm"});
        fs::current_path(basis_);
        rahmen_ = starte_rahmen();
        kopflos::pumpe();
        kopflos::boxen_leeren();
    }

    void TearDown() override {
        if (plattform::ist_fenster(rahmen_)) plattform::zerstoere_fenster(rahmen_);
        rahmen_zuruecksetzen();
        fs::current_path(alt_);
        fs::remove_all(basis_);
    }

    std::string pfad(const std::string& relativ) const { return (basis_ / relativ).string(); }

    // An engine that records its command line in ZEBO_RSC/aufruf.txt.
    void protokoll_engine() {
        const fs::path engine = basis_ / "ZEBO_RSC" / "QZEBOG.EXE";
        std::ofstream(engine) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/aufruf.txt.neu\"\n"
                                 "mv \"$(dirname \"$0\")/aufruf.txt.neu\" \"$(dirname \"$0\")/aufruf.txt\"\n";
        ::chmod(engine.c_str(), 0755);
    }

    // Waits (pumping messages) until the condition holds; false after 5 seconds.
    static bool warte_bis(const std::function<bool()>& bedingung) {
        for (int i = 0; i < 250; ++i) {
            kopflos::pumpe();
            if (bedingung()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::string aufruf() {
        const fs::path datei = basis_ / "ZEBO_RSC" / "aufruf.txt";
        if (!warte_bis([&] { return fs::exists(datei); })) return {};
        const auto z = lies_zeilen(datei);
        return z.empty() ? std::string() : z[0];
    }

    // Opens a program file in a window (written first).
    int oeffne_programm(const std::string& relativ, const std::vector<std::string>& zeilen) {
        schreibe_zeilen(basis_ / relativ, zeilen);
        const int id = oeffne_datei_fenster(pfad(relativ));
        kopflos::pumpe();
        return id;
    }

    // Dialogs 610 and 585 answered with OK; a non-empty name replaces the field first.
    static void bestaetige_namen(const std::string& programm = "", const std::string& ergebnis = "") {
        kopflos::skript_dialog(IDD_PROGRAMM_NAME, [programm](plattform::hwnd dlg) {
            if (!programm.empty()) kopflos::tippe_text(dlg, IDC_PROGRAMM_PFAD, programm);
            kopflos::klicke(dlg, IDC_PROGRAMM_OK);
        });
        kopflos::skript_dialog(IDD_ERGEBNIS_NAME, [ergebnis](plattform::hwnd dlg) {
            if (!ergebnis.empty()) kopflos::tippe_text(dlg, IDC_ERGEBNIS_PFAD, ergebnis);
            kopflos::klicke(dlg, IDC_ERGEBNIS_OK);
        });
    }

    static void befehl(int b) { lauf_rahmen_befehl(b); kopflos::pumpe(); }

    static bool box_gezeigt(const std::string& text) {
        for (const auto& b : kopflos::boxen())
            if (b.text == text) return true;
        return false;
    }

    // A result file as the engine writes it: line 10 carries the program's header.
    void schreibe_ergebnis(const std::string& relativ, const std::string& kopf, const std::vector<std::string>& rest,
                           const std::string& zeile_4 = "Klick: Sprung zu Ergebnis  " + std::string(40, '-')) {
        std::vector<std::string> z{" Ergebnis", "ZEBO-Ergebnisdatei *", " Programm", zeile_4, "", "", "", "", "", kopf};
        z.insert(z.end(), rest.begin(), rest.end());
        schreibe_zeilen(basis_ / relativ, z);
    }

    // A pending run of these files, as if it had been started.
    static int offener_lauf_mit(const std::string& programm, const std::string& ergebnis, bool gestartet = true) {
        LaufZustand& z = lauf_zustand();
        offener_lauf l;
        l.nummer = z.naechste_nummer++;
        l.programm = programm;
        l.ergebnis = ergebnis;
        l.gestartet = gestartet;
        z.laeufe.push_back(l);
        return l.nummer;
    }

    static int fenster_mit_titel(const std::string& dateiname) {
        for (int i = 0; i < static_cast<int>(tabelle().slots.size()); ++i)
            if (tabelle().slots[i].benutzt == 1 && tabelle().slots[i].dateiname == dateiname) return i;
        return -1;
    }

    fs::path alt_, basis_;
    plattform::hwnd rahmen_ = 0;
};

}  // namespace zebo::test
