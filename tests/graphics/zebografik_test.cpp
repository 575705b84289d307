// The zebografik command, run as the built program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/gemeinsam/zeilen_dateien.h"

namespace zebo::grafik::test {

namespace fs = std::filesystem;
using zebo::test::lies_ganz;

namespace {

// Holds one run of the program: its exit code (still -1 if popen failed or the program did not
// exit normally), everything it wrote to standard output, and the text it wrote to standard error.
struct lauf {
    int status = -1;
    std::string aus, fehler;
};

}  // namespace

// Each test gets its own temporary folder with an empty ZEBO_RSC folder and the input file e.erg,
// and starte runs the built program inside that folder.
class Zebografik : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrent test processes apart, and remove_all
        // clears anything left behind by an earlier run that had the same id.
        ordner_ = fs::temp_directory_path() / ("zebografik_test_" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_ / "ZEBO_RSC");
        const std::string m(1, '\xF6');
        // The file is written in binary mode so the CRLF line ends and the raw title bytes reach
        // the program unchanged. The same title bytes are expected back as "Größe, " in the JSON
        // of the first test.
        std::ofstream(ordner_ / "e.erg", std::ios::binary)
            << "Ergebnis\r\n" << m << "1-----\r\n4711\r\n11 1 1 1 2 3 0 0 0 3 0 0 0 0 0 0 0 0\r\n\"Gr\x94\xe1" "e, \"\r\n"
            << "\"x\" \"y1\" \"y\"\r\n\"a\" 1 2 3\r\n\"b\" -1e37 5.5 6\r\n" << m << "2-----\r\n";
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // The arguments are pasted into a shell command without quotes, so they split on blanks. The
    // program path comes from the ZEBOGRAFIK_PROGRAMM macro, and standard error goes to
    // fehler.txt, which is read back once the program has ended.
    lauf starte(const std::string& argumente) {
        const std::string fehler = (ordner_ / "fehler.txt").string();
        const std::string befehl = "cd '" + ordner_.string() + "' && '" ZEBOGRAFIK_PROGRAMM "' " + argumente + " 2>'" + fehler + "'";
        lauf l;
        if (std::FILE* p = ::popen(befehl.c_str(), "r")) {
            char puffer[4096];
            std::size_t n;
            while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) l.aus.append(puffer, n);
            const int s = ::pclose(p);
            // If the program was killed by a signal, WIFEXITED is false and the status stays -1,
            // which no test expects.
            l.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        }
        l.fehler = lies_ganz(fehler);
        return l;
    }

    fs::path ordner_;
};

TEST_F(Zebografik, LesenAlsJsonUndCsv) {
    const lauf j = starte("lesen e.erg");
    ASSERT_EQ(j.status, 0) << j.fehler;
    EXPECT_NE(j.aus.find("\"grafik_kopf\":{\"grafik_typ\":11,\"titel_zahl\":1,"), std::string::npos) << j.aus;
    EXPECT_NE(j.aus.find("\"y_spalte\":2"), std::string::npos);  // the dependent variable moved to column 2
    EXPECT_NE(j.aus.find("\"titel\":[\"Größe, \"]"), std::string::npos) << j.aus;
    // Input row "a 1 2 3" under columns x y1 y comes out as [1,3,2] because y moves to the second
    // place. The -1e37 in row b is the missing value and is printed as null.
    EXPECT_NE(j.aus.find("\"werte\":[[1,3,2],[null,6,5.5]]"), std::string::npos) << j.aus;
    EXPECT_NE(j.aus.find("\"spalten_namen\":[\"x\",\"y\",\"y1\"]"), std::string::npos);
    const lauf c = starte("lesen e.erg --zeile 2 --csv");
    ASSERT_EQ(c.status, 0) << c.fehler;
    // The CSV header starts with an empty cell for the row labels, and the missing value becomes
    // an empty cell.
    EXPECT_EQ(c.aus, ",x,y,y1\na,1,3,2\nb,,6,5.5\n");
}

TEST_F(Zebografik, SchreibenInJedemModusUndWiederLesen) {
    ASSERT_EQ(starte("schreiben e.erg --art 0 --aus neu0 --zeilenlaenge 60").status, 0);
    // rfind with position 0 is a starts-with check on the written file.
    EXPECT_EQ(lies_ganz(ordner_ / "neu0.grf").rfind("#ZebP\r\n", 0), 0u);
    // Written, the graph carries its view state; written again it stays the same.
    const std::string geschrieben = starte("lesen neu0.grf").aus;
    EXPECT_NE(geschrieben.find("\"werte\":[[1,3,2],[null,6,5.5]]"), std::string::npos);
    EXPECT_NE(geschrieben.find("\"optionen_zahl\":96"), std::string::npos);
    const lauf drei = starte("schreiben neu0.grf --art 3 --aus neu3");
    ASSERT_EQ(drei.status, 0) << drei.fehler;
    EXPECT_NE(drei.aus.find("Zebo speichert in folgende zwei Dateien"), std::string::npos);
    EXPECT_TRUE(fs::exists(ordner_ / "neu3.mat"));
    // Comparing the whole JSON output shows that modes 3 and 2 write back the same graph as mode
    // 0. Mode 3 also writes a .mat file next to the .grf file.
    EXPECT_TRUE(starte("lesen neu3.grf").aus == geschrieben);
    ASSERT_EQ(starte("schreiben neu0.grf --art 2 --aus grafdat.grf").status, 0);
    EXPECT_TRUE(starte("lesen grafdat.grf").aus == geschrieben);
    ASSERT_EQ(starte("schreiben e.erg --art 1 --aus block.grf").status, 0);
    // A mode 1 file starts with two empty lines and then 4711, the number from the third line of
    // e.erg.
    EXPECT_EQ(lies_ganz(ordner_ / "block.grf").rfind("\r\n\r\n4711\r\n", 0), 0u);
}

TEST_F(Zebografik, FehlerUndFalscheArgumente) {
    const std::string m(1, '\xF6');
    std::ofstream(ordner_ / "leer.erg") << "nichts\n";
    const struct {
        std::string argumente;
        int status;
        std::string fehler;
    } faelle[] = {
        {"lesen leer.erg", 1, "Finde nicht die Grafikdaten !\n"},
        {"lesen fehlt.erg", 1, "Finde nicht Datei fehlt.erg\n"},
        {"schreiben e.erg --art 0 --aus fehlt/ziel", 1,
         "Datei kann nicht geöffnet werden\n\nfehlt/ziel.grf\n\nVielleicht nicht vorhandenes Verzeichnis "
         "angegeben\nDatei nicht gespeichert\n"},
        {"", 2, ""},
        {"zeigen e.erg", 2, ""},
        {"lesen e.erg --zeile 0", 2, ""},
        {"lesen e.erg --zeile x", 2, ""},
        {"lesen e.erg --modus utf8", 2, ""},
        {"schreiben e.erg --art 4 --aus z", 2, ""},
        {"schreiben e.erg --art 1", 2, ""},
        {"schreiben e.erg --art 0 --aus z --zeilenlaenge 0", 2, ""},
        {"lesen e.erg --art 0", 2, ""},
    };
    for (const auto& f : faelle) {
        const lauf l = starte(f.argumente);
        EXPECT_EQ(l.status, f.status) << f.argumente;
        // For usage errors (status 2) only the "Aufruf:" prefix of standard error is checked.
        // Other failures are checked for their exact message.
        if (f.status == 2)
            EXPECT_EQ(l.fehler.rfind("Aufruf:", 0), 0u) << f.argumente;
        else
            EXPECT_EQ(l.fehler, f.fehler) << f.argumente;
        // A failing run must print nothing on standard output.
        EXPECT_TRUE(f.status == 0 || l.aus.empty()) << f.argumente;
    }
}

}  // namespace zebo::grafik::test
