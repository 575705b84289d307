// The command line of the batch mode: jobs, options, and the calls that are refused.
#include "converter/kommandozeile/argumente.h"

#include <gtest/gtest.h>

namespace zebo::zebosps {
namespace {

// Each bare file name after a job option becomes its own job of that kind; "--excel=c.txt" gives a
// job with its file attached; a "--daten" file goes to the spss job before it, so four jobs come
// from this line.
TEST(Argumente, JobsAndTheirFiles) {
    const auswertung a = werte_aus({"--excel", "a.txt", "b.txt", "--spss", "l.txt", "--daten", "d.dat",
                                    "--excel=c.txt"});
    ASSERT_EQ(a.fehler, "");
    const auto& j = a.ergebnis.auftraege;
    ASSERT_EQ(j.size(), 4u);
    EXPECT_EQ(j[0].art, auftrag_art::excel);
    EXPECT_EQ(j[1].eingabe, "b.txt");
    EXPECT_EQ(j[2].art, auftrag_art::spss);
    EXPECT_EQ(j[2].eingabe, "l.txt");
    EXPECT_EQ(j[2].daten, "d.dat");
    EXPECT_EQ(j[3].eingabe, "c.txt");
}

// Without options every setting takes the number of the radio button the dialogs preselect, and no
// program file is named.
TEST(Argumente, DefaultsAreTheDialogsInitialChoices) {
    const auswertung a = werte_aus({"--excel", "a.txt"});
    ASSERT_EQ(a.fehler, "");
    const auto& e = a.ergebnis.einstellungen;
    EXPECT_EQ(e.variablenzahl, 500);
    EXPECT_EQ(e.namenslaenge, 16);
    EXPECT_EQ(e.spss_version, 1);
    EXPECT_EQ(e.anpassung, 1);
    EXPECT_EQ(e.datenausgabe, 1);
    EXPECT_EQ(a.ergebnis.spss_namensquelle, 2);
    EXPECT_EQ(a.ergebnis.excel_namensquelle, 2);
    EXPECT_EQ(a.ergebnis.programm, "");
}

// The words map to numbers: "labels" gives source 1 for both SPSS and Excel, version "12" gives 2,
// "uebernehmen" gives 3, and the loop checks "nein", "direkt+frei", "frei" and "fix" as 0 to 3.
TEST(Argumente, OptionsSetTheDialogFields) {
    const auswertung a = werte_aus({"--spss", "l", "--daten", "d", "--variablenzahl", "12", "--namenslaenge=8",
                                    "--namen", "labels", "--namen-erste-zeile", "ja", "--version", "12",
                                    "--anpassung", "uebernehmen", "--daten-ausgabe", "fix", "--programm", "p.zeb"});
    ASSERT_EQ(a.fehler, "");
    const auto& e = a.ergebnis.einstellungen;
    EXPECT_EQ(e.variablenzahl, 12);
    EXPECT_EQ(e.namenslaenge, 8);
    EXPECT_EQ(a.ergebnis.spss_namensquelle, 1);
    EXPECT_EQ(a.ergebnis.excel_namensquelle, 1);
    EXPECT_EQ(e.spss_version, 2);
    EXPECT_EQ(e.anpassung, 3);
    EXPECT_EQ(e.datenausgabe, 3);
    EXPECT_EQ(a.ergebnis.programm, "p.zeb");
    for (auto [wort, wert] : {std::pair{"nein", 0}, {"direkt+frei", 1}, {"frei", 2}, {"fix", 3}})
        EXPECT_EQ(werte_aus({"--excel", "a", "--daten-ausgabe", wort}).ergebnis.einstellungen.datenausgabe, wert);
}

// A shell user may name the data file first when there is one listing.
TEST(Argumente, DataBeforeTheListingBelongsToIt) {
    // The single spss job takes the "--daten" file named before it.
    const auswertung a = werte_aus({"--daten", "d.dat", "--spss", "l.txt", "--version", "12"});
    ASSERT_EQ(a.fehler, "");
    ASSERT_EQ(a.ergebnis.auftraege.size(), 1u);
    EXPECT_EQ(a.ergebnis.auftraege[0].eingabe, "l.txt");
    EXPECT_EQ(a.ergebnis.auftraege[0].daten, "d.dat");
}

// Refused are: no arguments, a file without a job, a job without a file, spss without data, data
// beside an excel job in either order, data named twice, a variable count of 0, below 0 or too
// large, a non-number, unknown words, "--programm" with two files or empty, and an unknown option.
TEST(Argumente, WrongCallsAreRefusedWithAReason) {
    const std::vector<std::vector<std::string>> falsch{
        {},
        {"a.txt"},
        {"--excel"},
        {"--spss", "l.txt"},
        {"--excel", "a", "--daten", "d.dat"},
        {"--daten", "d.dat", "--excel", "a"},
        {"--daten", "d.dat", "--daten", "e.dat", "--spss", "l.txt"},
        {"--excel", "a", "--variablenzahl", "0"},
        {"--excel", "a", "--variablenzahl", "-5"},
        {"--excel", "a", "--variablenzahl", "12345"},
        {"--excel", "a", "--namenslaenge", "x"},
        {"--excel", "a", "--namen", "beides"},
        {"--excel", "a", "--version", "13"},
        {"--excel", "a", "--anpassung", "rueckfrage"},
        {"--excel", "a", "--daten-ausgabe", "binaer"},
        {"--excel", "a", "b", "--programm", "p.zeb"},
        {"--excel", "a", "--programm", ""},
        {"--excel", "a", "--unbekannt"},
    };
    for (const auto& args : falsch) {
        std::string zeile;
        for (const auto& s : args) zeile += s + " ";
        SCOPED_TRACE(zeile);
        EXPECT_NE(werte_aus(args).fehler, "");
    }
    // The refusal for an unknown adjustment word names the words that are accepted.
    EXPECT_NE(werte_aus({"--excel", "a", "--anpassung", "rueckfrage"}).fehler.find("abschneiden oder uebernehmen"),
              std::string::npos);
}

// "--help" alone is accepted even though no job is named.
TEST(Argumente, HelpNeedsNoFiles) {
    const auswertung a = werte_aus({"--help"});
    EXPECT_EQ(a.fehler, "");
    EXPECT_TRUE(a.ergebnis.hilfe);
}

}  // namespace
}  // namespace zebo::zebosps
