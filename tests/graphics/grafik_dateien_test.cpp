// The four writer modes with their files, questions and messages.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/format/grafik_dateien.h"
#include "tests/graphics/beispiel_grafiken.h"
#include "tests/graphics/grafik_hilfen.h"

#include "tests/gemeinsam/zeilen_dateien.h"

namespace zebo::grafik::test {

namespace fs = std::filesystem;
using zebo::test::lies_ganz;

namespace {

// Answers of the graphics window's dialogs, queued by the test.
class dialog_antworten final : public schreib_dialoge {
public:
    // Returned by every dateiname call, so repeated writes reuse one name; nullopt stands for a
    // cancelled file dialog.
    std::optional<std::string> name;
    // Answers for ja, taken from the front, one per question; once the queue is empty, every
    // further question is answered no.
    std::vector<bool> ja_antworten;
    // Each dialog call records its argument here, so a test can check which titles, questions and
    // messages appeared and in what order.
    std::vector<std::string> fragen, titel, meldungen;

    std::optional<std::string> dateiname(const std::string& t) override {
        titel.push_back(t);
        return name;
    }
    bool ja(const std::string& frage) override {
        fragen.push_back(frage);
        // The front is read before it is erased; an empty queue gives false and nothing is erased.
        const bool a = !ja_antworten.empty() && ja_antworten.front();
        if (!ja_antworten.empty()) ja_antworten.erase(ja_antworten.begin());
        return a;
    }
    void meldung(const std::string& text) override { meldungen.push_back(text); }
};

}  // namespace

class Schreiben : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running at the same time from
        // sharing one folder.
        ordner_ = fs::temp_directory_path() / ("zebo_grafik_schreiben_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id left, so every test starts from an
        // empty folder.
        fs::remove_all(ordner_);
        // The intermediate file lives in the subfolder ZWISCH; OeffnungsfehlerMelden deletes this
        // folder to make opening that file fail.
        fs::create_directories(ordner_ / "ZWISCH");
        u_.zwischen_datei = (ordner_ / "ZWISCH" / "Grafdat.grf").string();
    }
    void TearDown() override { fs::remove_all(ordner_); }

    fs::path ordner_;
    schreib_umgebung u_;
    dialog_antworten d_;
    // Each test starts from the sample graph of type 2.
    grafik g_ = beispiel(2);
};

TEST_F(Schreiben, GrafikDateiBekommtGrfUndZeigtGrafikErzeugen) {
    // The name has no extension, so the writer adds .grf, which the read of umsatz.grf below
    // relies on.
    d_.name = (ordner_ / "umsatz").string();
    // 1 means a file was written; 0 means none was written (cancel, a declined question or an
    // error).
    ASSERT_EQ(grafik_schreiben(g_, schreib_art::grafik_datei, u_, d_), 1);
    EXPECT_EQ(d_.titel, std::vector<std::string>{"Grafik im Zebo-Format speichern"});
    const std::string text = lies_ganz(ordner_ / "umsatz.grf");
    // rfind(..., 0) == 0 checks that the text begins with the header line and the quoted title,
    // both ending in CRLF.
    EXPECT_EQ(text.rfind("#ZebP\r\n\"Umsatz nach Regionen\"\r\n", 0), 0u);
    // The button line holds 29 spaces, the label, an asterisk, the shade character and the number
    // 1.
    EXPECT_NE(text.find(std::string(29, ' ') + "Grafik erzeugen --> *" + schattier + "1\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n" + start_zeile + "\r\n"), std::string::npos);
    // The last end_zeile.size() + 4 characters must be CRLF, the end line and CRLF, so the file
    // ends right after the end line.
    EXPECT_EQ(text.substr(text.size() - end_zeile.size() - 4), "\r\n" + end_zeile + "\r\n");
    grafik zurueck;
    EXPECT_TRUE(lies_grafik(zeilen_aus(text), 0, {}, zurueck).ok());
    EXPECT_EQ(zurueck.werte, g_.werte);
    EXPECT_TRUE(d_.meldungen.empty());
}

TEST_F(Schreiben, AbbruchUndNeinAendernNichts) {
    d_.name = std::nullopt;
    EXPECT_EQ(grafik_schreiben(g_, schreib_art::grafik_datei, u_, d_), 0);
    const fs::path ziel = ordner_ / "alt.grf";
    std::ofstream(ziel) << "alter Inhalt";
    d_.name = ziel.string();
    // The target now exists, so the writer asks before overwriting; answering no must leave the
    // old content untouched.
    d_.ja_antworten = {false};
    EXPECT_EQ(grafik_schreiben(g_, schreib_art::grafik_datei, u_, d_), 0);
    EXPECT_EQ(d_.fragen, std::vector<std::string>{"Datei existiert schon\nSoll sie überschrieben werden"});
    EXPECT_EQ(lies_ganz(ziel), "alter Inhalt");
    d_.ja_antworten = {true};
    EXPECT_EQ(grafik_schreiben(g_, schreib_art::grafik_datei, u_, d_), 1);
    EXPECT_NE(lies_ganz(ziel), "alter Inhalt");
}

TEST_F(Schreiben, OeffnungsfehlerMelden) {
    // The parent directory "fehlt" does not exist, so opening fails and the directory hint is
    // shown.
    d_.name = (ordner_ / "fehlt" / "g.grf").string();
    EXPECT_EQ(grafik_schreiben(g_, schreib_art::grafik_datei, u_, d_), 0);
    ASSERT_EQ(d_.meldungen.size(), 1u);
    EXPECT_EQ(d_.meldungen[0], "Datei kann nicht geöffnet werden\n\n" + *d_.name +
                                   "\n\nVielleicht nicht vorhandenes Verzeichnis angegeben\nDatei nicht gespeichert");
    // Without ZWISCH both modes that write the intermediate file fail to open it, and each reports
    // the ZWISCH text instead.
    fs::remove_all(ordner_ / "ZWISCH");
    for (schreib_art art : {schreib_art::einsetzen, schreib_art::pfad_diagramm}) {
        d_.meldungen.clear();
        EXPECT_EQ(grafik_schreiben(g_, art, u_, d_), 0);
        ASSERT_EQ(d_.meldungen.size(), 1u);
        EXPECT_EQ(d_.meldungen[0], "Datei kann nicht geöffnet werden\n\n" + u_.zwischen_datei +
                                       "\n\nVielleicht Verzeichnis ZWISCH nicht vorhanden\nGrafik kann nicht in "
                                       "Ergebnisfenster eingesetzt werden");
    }
}

TEST_F(Schreiben, SchreibfehlerLaesstDieAlteDateiStehen) {
    // A file-size limit makes the write fail part way, as a full disk would.
    const fs::path ziel = ordner_ / "ZWISCH" / "Grafdat.grf";
    std::ofstream(ziel) << "alte Grafik";
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it turns
    // the excess into a failed write. The old handler is kept so it can be restored.
    const auto alt = std::signal(SIGXFSZ, SIG_IGN);
    rlimit vorher{};
    ::getrlimit(RLIMIT_FSIZE, &vorher);
    rlimit klein = vorher;
    // 200 bytes is smaller than the sample graph's text, so the write breaks off partway.
    klein.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    const int ergebnis = grafik_schreiben(g_, schreib_art::einsetzen, u_, d_);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alt);
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(d_.meldungen.size(), 1u);
    EXPECT_EQ(lies_ganz(ziel), "alte Grafik");
    // Exactly one entry stays in ZWISCH, the old file, so no partly written file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_ / "ZWISCH"), fs::directory_iterator()), 1);
}

TEST_F(Schreiben, EinsetzenUndPfaddiagramm) {
    ASSERT_EQ(grafik_schreiben(g_, schreib_art::einsetzen, u_, d_), 1);
    const std::string block = lies_ganz(u_.zwischen_datei);
    // Mode einsetzen writes only the block: two empty lines, then the 4711 mark.
    EXPECT_EQ(block.rfind("\r\n\r\n4711\r\n", 0), 0u);  // the block only
    EXPECT_EQ(block.find(schattier), std::string::npos);  // no start and no end line
    ASSERT_EQ(grafik_schreiben(g_, schreib_art::pfad_diagramm, u_, d_), 1);
    const std::string pfad = lies_ganz(u_.zwischen_datei);
    // pfad_diagramm starts with two empty lines and then the button line, and writes no end line.
    EXPECT_EQ(pfad.rfind("\r\n\r\n" + std::string(29, ' ') + "Grafik erzeugen", 0), 0u);
    EXPECT_EQ(pfad.find(end_zeile), std::string::npos);
}

TEST_F(Schreiben, LadungsmatrixMitDrehung) {
    // With the angle at 90 and row 0 set to (1, 0, 0), the formula below gives x' = 1·0 + 0·1 = 0
    // and y' = 0·0 − 1·1 = −1, the expected first matrix row.
    g_.optionen[77] = 90;
    g_.werte[0] = {1, 0, 0};
    d_.name = (ordner_ / "ladung").string();
    ASSERT_EQ(grafik_schreiben(g_, schreib_art::mit_ladungsmatrix, u_, d_), 1);
    const std::string matrix = lies_ganz(ordner_ / "ladung.mat");
    // x' = x cos a + y sin a, y' = y cos a - x sin a with a = 90 degrees.
    EXPECT_EQ(matrix.rfind("\r\n       Zeile 1     0.0000    -1.0000\r\n", 0), 0u) << matrix;
    // A row with a missing value keeps it missing.
    EXPECT_NE(matrix.find("       Zeile 2      -1e37      -1e37\r\n"), std::string::npos) << matrix;
    ASSERT_EQ(d_.meldungen.size(), 1u);
    // mit_ladungsmatrix writes ladung.mat next to the graph file, and one message names the files.
    EXPECT_EQ(d_.meldungen[0].rfind("Zebo speichert in folgende zwei Dateien\n\n         " + (ordner_ / "ladung.mat").string(), 0), 0u);
    // Declining the loading matrix: the graph file is written, the message not shown.
    d_.meldungen.clear();
    // Two questions are answered, yes and then no; as the comment above says, the no declines the
    // loading matrix.
    d_.ja_antworten = {true, false};
    EXPECT_EQ(grafik_schreiben(g_, schreib_art::mit_ladungsmatrix, u_, d_), 1);
    EXPECT_TRUE(d_.meldungen.empty());
    // Types 1 and 3 pass the coordinates through the current rotation.
    grafik drei = beispiel(3);
    drei.werte[0] = {1, 2, 3};
    drei.optionen[70] = 0;
    // The rotation maps (x, y, z) to (z, x, −y), so the row (1, 2, 3) becomes (3, 1, −2), as
    // expected.
    u_.drehung = [](double x, double y, double z) { return std::array<double, 3>{z, x, -y}; };
    EXPECT_EQ(ladungsmatrix_text(drei, u_.drehung).rfind("\r\n       Zeile 1     3.0000    1.0000   -2.0000 \r\n", 0), 0u);
}

TEST(DateiNamen, EndungenUndLadungsmatrix) {
    // .grf is added only when the file name has no extension; the dot in the directory a.b does
    // not count.
    EXPECT_EQ(mit_grf_endung("/a.b/umsatz"), "/a.b/umsatz.grf");
    EXPECT_EQ(mit_grf_endung("umsatz.dat"), "umsatz.dat");
    // The .grf extension is replaced by .mat; a name without an extension gets .mat appended.
    EXPECT_EQ(ladungsmatrix_name("/a/umsatz.grf"), "/a/umsatz.mat");
    EXPECT_EQ(ladungsmatrix_name("/a.b/umsatz"), "/a.b/umsatz.mat");
}

}  // namespace zebo::grafik::test
