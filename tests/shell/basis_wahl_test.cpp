// The base folder of an installed zebo and the files of its command line.
#include "shell/basis_wahl.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/gemeinsam/zeilen_dateien.h"

namespace zebo {
namespace {

namespace fs = std::filesystem;
using zebo::test::lies_ganz;

// Creates any missing parent folders, then writes in binary mode so that the "\r\n" endings reach
// the file unchanged.
void schreibe(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A prefix as `cmake --install` lays it out: bin/, share/zebo/basis, lib/zebo.
class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrently running test processes apart;
        // removing it first clears leftovers from an aborted run.
        wurzel_ = fs::temp_directory_path() / ("zebo_installation_" + std::to_string(::getpid()));
        fs::remove_all(wurzel_);
        const fs::path basis = wurzel_ / "usr/share/zebo/basis";
        schreibe(basis / "PROGS/DEMO1.ZEB", "LIES DATEN\r\n");
        schreibe(basis / "ZEBO_RSC/HILFE1.HLP", "Hilfe\r\n");
        schreibe(basis / "Zebo_sps/zebosps.hlp", "Konverter\r\n");
        schreibe(wurzel_ / "usr/bin/zebosps", "neuer Konverter");
        schreibe(wurzel_ / "usr/lib/zebo/qzebo_ersatz", "neue Engine");
    }
    void TearDown() override { fs::remove_all(wurzel_); }

    // Looks up the installation from the prefix's bin folder, as a program started from there
    // would.
    installation von() const { return installation_von((wurzel_ / "usr/bin").string()); }

    fs::path wurzel_;
};

TEST_F(Installation, WirdNebenDemProgrammordnerGefunden) {
    const installation i = von();
    // The base folder is found at share/zebo/basis beside the bin folder, and the engine at
    // lib/zebo.
    EXPECT_EQ(i.basis, (wurzel_ / "usr/share/zebo/basis").string());
    EXPECT_EQ(i.ersatz, (wurzel_ / "usr/lib/zebo/qzebo_ersatz").string());
    // The build folder's bin/ has no share/ beside it.
    EXPECT_EQ(installation_von((wurzel_ / "bau/bin").string()).basis, "");
    EXPECT_EQ(installation_von("").basis, "");
}

TEST_F(Installation, ErsterStartKopiertDenMitgeliefertenBasisordner) {
    const fs::path ziel = wurzel_ / "heim/.local/share/zebo";
    std::string fehler;
    ASSERT_TRUE(bereite_basis_vor(ziel.string(), von(), fehler)) << fehler;
    EXPECT_EQ(lies_ganz(ziel / "PROGS/DEMO1.ZEB"), "LIES DATEN\r\n");
    // The installed converter and engine are copied under the file names the base folder uses, not
    // their installed names.
    EXPECT_EQ(lies_ganz(ziel / "Zebo_sps/Zebosps.exe"), "neuer Konverter");
    EXPECT_EQ(lies_ganz(ziel / "ZEBO_RSC/QZEBOG.EXE"), "neue Engine");
    // No "zebo.neu" sibling is left behind, so the copy must be finished or cleared away when it
    // succeeds.
    EXPECT_FALSE(fs::exists(wurzel_ / "heim/.local/share/zebo.neu"));
}

TEST_F(Installation, VorhandenerBasisordnerBehaeltDieDateienDesBenutzers) {
    const fs::path ziel = wurzel_ / "arbeit";
    // The user's changed program, settings and old program files are put in place before preparing
    // an existing base folder.
    schreibe(ziel / "PROGS/DEMO1.ZEB", "vom Benutzer geaendert\r\n");
    schreibe(ziel / "ZEBO_RSC/ZEBO.INI2", "Einstellungen");
    schreibe(ziel / "ZEBO_RSC/QZEBOG.EXE", "alte Engine");
    schreibe(ziel / "Zebo_sps/Zebosps.exe", "alter Konverter");
    std::string fehler;
    ASSERT_TRUE(bereite_basis_vor(ziel.string(), von(), fehler)) << fehler;
    EXPECT_EQ(lies_ganz(ziel / "PROGS/DEMO1.ZEB"), "vom Benutzer geaendert\r\n");
    EXPECT_EQ(lies_ganz(ziel / "ZEBO_RSC/ZEBO.INI2"), "Einstellungen");
    // The programs are the installation's; missing help files are added.
    EXPECT_EQ(lies_ganz(ziel / "ZEBO_RSC/QZEBOG.EXE"), "neue Engine");
    EXPECT_EQ(lies_ganz(ziel / "Zebo_sps/Zebosps.exe"), "neuer Konverter");
    EXPECT_EQ(lies_ganz(ziel / "ZEBO_RSC/HILFE1.HLP"), "Hilfe\r\n");
    EXPECT_EQ(lies_ganz(ziel / "Zebo_sps/zebosps.hlp"), "Konverter\r\n");
}

// A target that is a plain file is refused with a message that names it.
TEST_F(Installation, UnbrauchbaresZielMeldetUndHinterlaesstNichts) {
    schreibe(wurzel_ / "datei", "kein Ordner");
    std::string fehler;
    EXPECT_FALSE(bereite_basis_vor((wurzel_ / "datei").string(), von(), fehler));
    EXPECT_EQ(fehler, "Der Basisordner " + (wurzel_ / "datei").string() + " ist kein Ordner.");

    // Below a file no folder can be made: the message names the folder.
    fehler.clear();
    const fs::path darunter = wurzel_ / "datei/zebo";
    EXPECT_FALSE(bereite_basis_vor(darunter.string(), von(), fehler));
    // Only the start of the message is fixed; checking rfind(..., 0) == 0 tests for that prefix
    // while allowing any system reason after it.
    EXPECT_EQ(fehler.rfind("Der Basisordner " + darunter.string() + " kann nicht angelegt werden: ", 0), 0u)
        << fehler;
    // A failed preparation must not leave a half-built "zebo.neu" folder behind.
    EXPECT_FALSE(fs::exists(wurzel_ / "datei/zebo.neu"));
}

TEST(Befehlszeile, DateienWerdenAbsolutUndQtsOptionenBleibenDraussen) {
    struct fall {
        std::vector<std::string> argumente;
        std::vector<std::string> dateien;
    };
    // Relative paths are resolved against "/arbeit", and "../b.erg" normalises to "/b.erg".
    // Toolkit options are dropped along with their values, whether given as "--style=fusion" or as
    // "-style fusion". A "--" ends the options, so "-x.zeb" is taken as a file.
    const std::vector<fall> faelle = {
        {{}, {}},
        {{"PROGS/DEMO1.ZEB"}, {"/arbeit/PROGS/DEMO1.ZEB"}},
        {{"/tmp/a.zeb", "../b.erg"}, {"/tmp/a.zeb", "/b.erg"}},
        {{"-platform", "offscreen", "c.msk"}, {"/arbeit/c.msk"}},
        {{"--style=fusion", "-style", "fusion", "d.emk"}, {"/arbeit/d.emk"}},
        {{"--", "-x.zeb"}, {"/arbeit/-x.zeb"}},
    };
    for (const fall& f : faelle) {
        // The program name goes first, as in a real argv, so that the function can skip it.
        std::vector<std::string> alle{"zebo"};
        alle.insert(alle.end(), f.argumente.begin(), f.argumente.end());
        std::vector<char*> argv;
        // data() gives the writable char pointers an argv needs; they point into alle, which lives
        // until after the call.
        for (auto& a : alle) argv.push_back(a.data());
        EXPECT_EQ(dateien_der_befehlszeile(static_cast<int>(argv.size()), argv.data(), "/arbeit"), f.dateien)
            << ::testing::PrintToString(f.argumente);
    }
}

}  // namespace
}  // namespace zebo
