// The test environment of the frame: a fresh headless platform, a temporary
// base folder as the current directory, and the frame started in it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plattform/kopflos/kopflos.h"
#include "tests/gemeinsam/zeilen_dateien.h"
#include "plattform/plattform.h"
#include "shell/programm.h"
#include "shell/rahmen.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::test {

namespace fs = std::filesystem;
namespace kopflos = plattform::kopflos;

class RahmenTest : public ::testing::Test {
protected:
    void SetUp() override {
        kopflos::installiere();
        rahmen_zuruecksetzen();
        alt_ = fs::current_path();
        basis_ = fs::temp_directory_path() /
                 ("zebo_shell_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(basis_);
        fs::create_directories(basis_ / "ZEBO_RSC");
        fs::create_directories(basis_ / "PROGS");
        fs::current_path(basis_);
    }

    void TearDown() override {
        if (plattform::ist_fenster(rahmen_)) plattform::zerstoere_fenster(rahmen_);
        rahmen_zuruecksetzen();
        fs::current_path(alt_);
        fs::remove_all(basis_);
    }

    // Starts the frame; without a script the size and start dialogs are
    // closed without a choice (defaults).
    plattform::hwnd starte() {
        rahmen_ = starte_rahmen();
        kopflos::pumpe();
        return rahmen_;
    }

    // A text window with a name under PROGS and one line of text.
    int oeffne(const std::string& name) {
        const int id = oeffne_fenster((basis_ / "PROGS" / name).string());
        if (id >= 0 && letzte_zeile_von(id) < 0) haenge_zeile_an(id);
        kopflos::pumpe();
        return id;
    }

    plattform::hwnd hwnd_von(int id) const { return tabelle().slots[id].fenster_hwnd; }

    void befehl(int id, int quelle = plattform::Q_MENUE) {
        plattform::sende(rahmen_, plattform::N_BEFEHL, plattform::befehl_wparam(id, quelle));
        kopflos::pumpe();
    }

    std::vector<std::string> box_texte() const {
        std::vector<std::string> t;
        for (const auto& b : kopflos::boxen()) t.push_back(b.text);
        return t;
    }

    fs::path alt_, basis_;
    plattform::hwnd rahmen_ = 0;
};

}  // namespace zebo::test
