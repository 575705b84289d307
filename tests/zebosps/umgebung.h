// The surroundings of the converter window tests: the headless backend, a
// shared block of this test run's own name holding the program folder (with
// its "zebo_sps/zebosps.hlp"), and a temporary working folder with the
// fixtures of the converter tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "converter/fenster/hauptfenster.h"
#include "converter/spss_block.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/os.h"
#include "tests/converter/hilfen.h"

namespace zebo::zebosps::test {

namespace fs = std::filesystem;
namespace kopflos = plattform::kopflos;

class ZebospsTest : public ::testing::Test {
protected:
    void SetUp() override {
        kopflos::installiere();
        block_name() = "/ZEBOSPSS-test-" + std::to_string(getpid());
        programmordner_ = ordner_.pfad() / "Programm";
        fs::create_directories(programmordner_ / "Zebo_sps");
    }
    void TearDown() override {
        block_.entferne();
        block_name() = "/ZEBOSPSS";
    }

    // zebo's part: the block with the program folder.
    void lege_block_an(const std::string& inhalt) {
        ASSERT_TRUE(block_.erzeuge(block_name(), block_groesse));
        ASSERT_TRUE(schreibe_block(block_.daten(), inhalt));
    }
    void lege_block_an() { lege_block_an(programmordner_.string()); }
    std::string block_inhalt() const { return lies_block(block_.daten()).value_or("<ohne NUL>"); }

    void schreibe_hilfe(const std::string& inhalt) {
        konverter_test::schreibe(programmordner_ / "Zebo_sps" / "ZEBOSPS.HLP", inhalt);
    }

    plattform::hwnd starte() {
        const plattform::hwnd h = starte_hauptfenster();
        EXPECT_NE(h, 0);
        return h;
    }
    // The message loop after the last command: the program's exit code.
    int ende() { return plattform::nachrichten_schleife(); }

    // The next file dialog chooses `pfad` (an empty path: it is cancelled).
    static void waehle_als_naechstes(const std::string& pfad) {
        kopflos::skript_datei_dialog([pfad](plattform::datei_dialog_wahl& w) {
            if (pfad.empty()) return false;
            w.name = pfad;
            return true;
        });
    }

    konverter_test::arbeitsordner ordner_;
    fs::path programmordner_;
    plattform::geteilter_speicher block_;
};

}  // namespace zebo::zebosps::test
