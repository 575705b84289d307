// The test set-up of the window table: the headless platform, a plain frame
// (with the real menu, so that menu states can be checked) and tables of
// N = 8 windows with lines of L = 120 characters.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"
#include "resources/resourcen.h"
#include "shell/rahmen.h"
#include "shell/rahmen_zustand.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace zebo::test {

// Reads the whole file in binary mode, so line ends and other bytes come back unchanged; a file
// that cannot be opened gives an empty string.
inline std::string lies_datei(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// A fresh folder under /tmp, removed with everything in it.
class TempOrdner {
public:
    TempOrdner() {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable array and not
        // a string literal.
        char vorlage[] = "/tmp/zebo-textwin-XXXXXX";
        pfad_ = ::mkdtemp(vorlage);
    }
    // remove_all deletes the folder with every file and subfolder in it.
    ~TempOrdner() { std::filesystem::remove_all(pfad_); }
    const std::string& pfad() const { return pfad_; }
    std::string datei(const std::string& name) const { return pfad_ + "/" + name; }
    // Counts only the direct entries of the folder, not those in subfolders.
    std::size_t anzahl() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(pfad_),
                                                      std::filesystem::directory_iterator()));
    }

private:
    std::string pfad_;
};

// One list for the whole process, held in a function-local static: the capture-free frame
// procedure can reach it, and SetUp clears it before each test.
inline std::vector<int>& rahmen_befehle() {
    static std::vector<int> befehle;
    return befehle;
}

class Umgebung : public ::testing::Test {
protected:
    static constexpr int N = 8;
    static constexpr int L = 120;

    // The order matters: the headless platform is installed and the frame reset before any class
    // is registered, and the frame must exist and be set before baue_tabellen builds the tables of
    // N windows with L columns.
    void SetUp() override {
        plattform::kopflos::installiere();
        rahmen_zuruecksetzen();
        rahmen_befehle().clear();
        plattform::fenster_klasse k;
        k.name = "ZEBO";
        k.art = plattform::fenster_art::rahmen;
        // Records the low word of wparam for each N_BEFEHL message, then hands every message on to
        // the standard procedure.
        k.prozedur = [](plattform::hwnd h, unsigned msg, plattform::wparam wp, plattform::lparam lp) {
            if (msg == plattform::N_BEFEHL) rahmen_befehle().push_back(plattform::lo_wort(wp));
            return plattform::standard_prozedur(h, msg, wp, lp);
        };
        ASSERT_TRUE(plattform::registriere_klasse(k));
        ASSERT_TRUE(plattform::registriere_klasse(text_fenster_klasse()));
        const int pos = plattform::STANDARD_POS;
        rahmen = plattform::erzeuge_fenster("ZEBO", "ZEBO V15", plattform::WS_STANDARD,
                                            {pos, pos, pos, pos}, 0);
        ASSERT_NE(rahmen, 0);
        plattform::setze_menue(rahmen, res::menue(1));
        setze_rahmen_fenster(rahmen);
        // An ASSERT inside SetUp ends the test before its body runs.
        ASSERT_EQ(baue_tabellen(N, L), 1);
    }

    void TearDown() override { rahmen_zuruecksetzen(); }

    // Opens a window and appends the given lines.
    int fenster_mit(const std::string& name, const std::vector<std::string>& zeilen) {
        // EXPECT rather than ASSERT: gtest's ASSERT macros work only in functions returning void.
        const int id = oeffne_fenster(name);
        EXPECT_GE(id, 0);
        for (const std::string& text : zeilen) {
            const auto i = haenge_zeile_an(id);
            EXPECT_GE(i, 0);
            schreibe_an(id, i, 0, text);
        }
        return id;
    }

    // The text of line i up to letztpos.
    static std::string text_von(int id, std::int64_t i) {
        std::string s;
        // Reads columns 0 to letztpos inclusive, so a line with letztpos -1 gives an empty string.
        for (std::int32_t k = 0; k <= letztpos_von(id, i); ++k) s.push_back(zeichen_an(id, i, k));
        return s;
    }

    static std::string letzte_box() { return plattform::kopflos::letzte_box_text(); }
    static std::size_t box_zahl() { return plattform::kopflos::boxen().size(); }

    static bool tabellen_heil() {
        std::string fehler;
        // Also reports the checker's error text through gtest, so a broken table explains itself.
        const int gut = pruefe_tabellen(fehler);
        EXPECT_EQ(gut, 1) << fehler;
        return gut == 1;
    }

    // Stays 0 until SetUp has created the frame window.
    plattform::hwnd rahmen = 0;
};

}  // namespace zebo::test
