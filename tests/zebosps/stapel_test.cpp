// zebosps from the shell: the real program, started with no display in its
// environment, converts the converter's fixtures to the same bytes as the
// dialogs do, and reports through its exit status and standard error.
#include "converter/kommandozeile/stapel.h"

#include <chrono>
#include <sstream>

#include "converter/fortschritts_melder.h"

#include "tests/gemeinsam/programm_lauf.h"
#include "tests/zebosps/umgebung.h"

namespace zebo::zebosps::test {
namespace {

using konverter_test::daten_ordner;
using konverter_test::lies;

using lauf = zebo::test::programm_lauf;

// Runs the built zebosps binary with the given arguments and returns its exit status, standard
// output and standard error as a lauf.
lauf starte_zebosps(const std::vector<std::string>& argumente) {
    return zebo::test::starte_programm(ZEBOSPS_PROGRAMM, argumente);
}

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class StapelTest : public ZebospsTest {};

// Runs three conversions in one working folder and compares each result with the same expected
// files that the dialog tests use.
TEST_F(StapelTest, FixturesGiveTheSameBytesAsTheDialogs) {
    ordner_.hole("tabelle.txt");
    ordner_.hole("spss11.txt");
    ordner_.hole("spss11.dat");
    ordner_.hole("spss12.txt");
    konverter_test::schreibe("spss12.dat", "1 2\r\n");

    lauf l = starte_zebosps({"--excel", "tabelle.txt", "--namen-erste-zeile", "ja", "--variablenzahl", "10"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(lies("tabelle.zeb"), lies(daten_ordner() / "tabelle_erwartet.zeb"));
    EXPECT_EQ(lies("tabelle.DAT"), lies(daten_ordner() / "tabelle_erwartet.DAT"));
    // The shell user gets the files written, not the window's instructions.
    EXPECT_EQ(l.aus, "tabelle.zeb\ntabelle.DAT\n");
    EXPECT_EQ(l.fehler, "");

    // Here --daten comes before --spss, so the order of the options must not matter.
    l = starte_zebosps({"--daten", "spss11.dat", "--spss", "spss11.txt", "--variablenzahl", "10", "--namen", "labels"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(l.aus, "spss11.zeb\nspss11.dat\n");
    EXPECT_EQ(lies("spss11.zeb"), lies(daten_ordner() / "spss11_erwartet.zeb"));
    EXPECT_EQ(lies("spss11.dat"), lies(daten_ordner() / "spss11_erwartet.dat"));
    // The .@@@ file holds the bytes of the fixture data file, while spss11.dat now holds the
    // converted data.
    EXPECT_EQ(lies("spss11.@@@"), lies(daten_ordner() / "spss11.dat"));

    // Mixes the "--option=value" form with the separate-word form in one call.
    l = starte_zebosps({"--spss", "spss12.txt", "--daten=spss12.dat", "--variablenzahl=20", "--namenslaenge", "8",
                        "--version", "12", "--anpassung", "uebernehmen", "--daten-ausgabe", "fix"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(lies("spss12.zeb"), lies(daten_ordner() / "spss12_erwartet.zeb"));
}

// Lists three inputs after one --excel. The missing middle file does not stop the others, and the
// status is 1, the worst of the three. Output names replace only the last extension, so
// b.daten.txt gives b.daten.zeb and b.daten.DAT.
TEST_F(StapelTest, SeveralInputsEachWithItsOwnNamesAndTheWorstStatus) {
    ordner_.hole("tabelle.txt", "a.txt");
    ordner_.hole("tabelle.txt", "b.daten.txt");
    const lauf l = starte_zebosps({"--excel", "a.txt", "fehlt.txt", "b.daten.txt"});
    EXPECT_EQ(l.status, 1);
    EXPECT_TRUE(fs::exists("a.zeb") && fs::exists("a.DAT"));
    EXPECT_TRUE(fs::exists("b.daten.zeb") && fs::exists("b.daten.DAT"));
    EXPECT_EQ(l.fehler, "FEHLER: EXCEL-Txt-Datei kann nicht geoeffnet werden\n");
    EXPECT_EQ(l.aus, "a.zeb\na.DAT\nb.daten.zeb\nb.daten.DAT\n");
}

TEST_F(StapelTest, MissingInputGivesThePartsMessageAndStatusOne) {
    konverter_test::schreibe("d.dat", "1\r\n");
    const lauf l = starte_zebosps({"--spss", "fehlt.txt", "--daten", "d.dat"});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.fehler, "FEHLER: SPSS-Dictionary kann nicht geoeffnet werden\n");
}

// Each argument set is rejected with status 2 and the usage on standard error; "rueckfrage" is
// refused as an --anpassung value in batch mode. --help, by contrast, prints the usage to standard
// output with status 0.
TEST_F(StapelTest, WrongArgumentsGiveStatusTwoAndTheUsage) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--excel"}, {"--spss", "l.txt"}, {"--excel", "a.txt", "--anpassung", "rueckfrage"}, {"--bunt"}}) {
        const lauf l = starte_zebosps(args);
        EXPECT_EQ(l.status, 2) << args[0];
        EXPECT_TRUE(enthaelt(l.fehler, "Aufruf:\n  zebosps")) << l.fehler;
    }
    const lauf hilfe = starte_zebosps({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(enthaelt(hilfe.aus, "--daten-ausgabe nein|direkt+frei|frei|fix"));
    EXPECT_EQ(hilfe.fehler, "");
}

// The batch mode never touches the shared block, even when zebo has one open.
TEST_F(StapelTest, TheBlockStaysAsItWas) {
    ordner_.hole("tabelle.txt");
    lege_block_an();
    std::ostringstream aus, fehler;
    EXPECT_EQ(zebosps_kommandozeile({"--excel", "tabelle.txt"}, aus, fehler), 0);
    EXPECT_EQ(block_inhalt(), programmordner_.string());
    EXPECT_TRUE(fs::exists("tabelle.zeb"));
}

// A path that does not fit the 256-byte record is refused, not cut.
TEST_F(StapelTest, TooLongNamesAreRefused) {
    // The name is 300 "a" plus ".txt", 304 characters, over the 255 limit, so the call returns 1
    // instead of converting.
    std::ostringstream aus, fehler;
    const std::string lang(300, 'a');
    EXPECT_EQ(zebosps_kommandozeile({"--excel", lang + ".txt"}, aus, fehler), 1);
    EXPECT_EQ(fehler.str(), std::string("FEHLER: ") + "Der Dateiname ist zu lang (mehr als 255 Zeichen)\n");
}

// A long conversion shows a progress line on standard error only when that is
// a terminal; the files written go to standard output either way.
TEST_F(StapelTest, ProgressLineOnlyOnATerminal) {
    // Builds a table of about 10 MB so the conversion runs long enough to report progress. The
    // delay is set to 0 so that a progress line appears at once.
    std::string tabelle = "a\tb\tc\r\n";
    const std::string zeile = "12,5\tText mit Blanks\t-3\r\n";
    while (tabelle.size() < 10'000'000) tabelle += zeile;
    konverter_test::schreibe("gross.txt", tabelle);
    konverter::fortschritts_melder::setze_verzoegerung(std::chrono::milliseconds(0));
    // The fourth argument tells the batch entry whether standard error counts as a terminal.
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "terminal" : "no terminal");
        std::ostringstream aus, fehler;
        EXPECT_EQ(zebosps_kommandozeile({"--excel", "gross.txt", "--namen-erste-zeile", "ja"}, aus, fehler, terminal),
                  0);
        EXPECT_EQ(aus.str(), "gross.zeb\ngross.DAT\n");
        if (!terminal) {
            EXPECT_EQ(fehler.str(), "");
            continue;
        }
        // On a terminal, the progress output starts with "\r" and the input name, is redrawn at
        // least once after a percentage, and ends with a newline.
        EXPECT_EQ(fehler.str().rfind("\rzebosps: gross.txt: ", 0), 0u) << fehler.str();
        EXPECT_TRUE(enthaelt(fehler.str(), " %\rzebosps: gross.txt: ")) << "redrawn at least once";
        EXPECT_EQ(fehler.str().back(), '\n');
    }
    // The delay is set through the class, not through an object, so it is set back to 500 ms after
    // both rounds.
    konverter::fortschritts_melder::setze_verzoegerung(std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace zebo::zebosps::test
