/*
 * Checks the converter's file names: names derived from an input path, the 255-character limit,
 * the extension case kept in the block, and the detection of an output that is the input file. It
 * also checks how a number field of the settings dialog is read.
 */
#include "converter/dateinamen.h"

#include <gtest/gtest.h>

#include "converter/einstellungen.h"
#include "hilfen.h"

namespace zebo::konverter {
namespace {

struct namensfall {
    std::string pfad, programm, dat, endgueltig;
};

// The extension is always the part after the last "." of the last path
// component; a "." in a folder name does not count.
TEST(Dateinamen, AbgeleiteteNamen) {
    const namensfall faelle[] = {
        {"/daten/umfrage.txt", "/daten/umfrage.zeb", "/daten/umfrage.DAT", "/daten/umfrage.ZEB"},
        {"/daten.neu/umfrage.zeb", "/daten.neu/umfrage.zeb", "/daten.neu/umfrage.DAT", "/daten.neu/umfrage.ZEB"},
        {"/daten.neu/umfrage", "/daten.neu/umfrage.zeb", "/daten.neu/umfrageDAT", "/daten.neu/umfrage.ZEB"},
        {"/a/b.c.d", "/a/b.c.zeb", "/a/b.c.DAT", "/a/b.c.ZEB"},
        {"umfrage.", "umfrage.zeb", "umfrage.DAT", "umfrage.ZEB"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EXPECT_EQ(programm_name(f.pfad), f.programm);
        EXPECT_EQ(mit_endung(f.pfad, "DAT"), f.dat);
        EXPECT_EQ(endgueltiger_name(f.programm), f.endgueltig);
    }
}

TEST(Dateinamen, ZuLangeNamenWerdenAbgelehntNichtGekuerzt) {
    // The folder part is 1 + 239 + 1 = 241 characters.
    const std::string ordner = "/" + std::string(239, 'o') + "/";
    // 241 + 14 = 255; ".txt" becomes ".zeb" at the same length.
    EXPECT_TRUE(programm_name(ordner + "abcdefghij.txt").has_value());     // 255 characters
    EXPECT_FALSE(programm_name(ordner + "abcdefghijk.txt").has_value());   // would be 256
    // 241 + 13 = 254, but adding ".zeb" makes 258.
    EXPECT_FALSE(programm_name(ordner + "abcdefghijklm").has_value());     // no ".", gets longer
    std::string feld = "alt";
    // A rejected path leaves the field as it was.
    EXPECT_FALSE(setze_pfad(feld, std::string(256, 'x')));
    EXPECT_EQ(feld, "alt");
    EXPECT_TRUE(setze_pfad(feld, std::string(255, 'x')));
}

TEST(Dateinamen, BlockErhaeltDieSchreibweiseAufDerPlatte) {
    EXPECT_EQ(block_inhalt("/d/umfrage.zeb"), "/d/umfrage.zeb");
    EXPECT_EQ(block_inhalt("/d/umfrage.ZeB"), "/d/umfrage.ZeB");
    // Any other extension becomes ".ZEB" in capitals.
    EXPECT_EQ(block_inhalt("/d/umfrage.prg"), "/d/umfrage.ZEB");
}

TEST(Dateinamen, AusgabeUeberschreibtEingabe) {
    konverter_test::arbeitsordner ordner;
    konverter_test::schreibe("umfrage.zeb", "x");
    // The link is relative and is made in the temporary working folder.
    std::filesystem::create_symlink("umfrage.zeb", "verweis.txt");
    EXPECT_TRUE(ueberschreibt("umfrage.zeb", "umfrage.zeb"));
    EXPECT_TRUE(ueberschreibt("./umfrage.zeb", (ordner.pfad() / "umfrage.zeb").string()));
    EXPECT_TRUE(ueberschreibt("umfrage.ZEB", "umfrage.zeb"));  // a case-insensitive look-up would match
    EXPECT_TRUE(ueberschreibt("umfrage.zeb", "verweis.txt"));
    EXPECT_FALSE(ueberschreibt("umfrage.DAT", "umfrage.zeb"));
    EXPECT_FALSE(ueberschreibt("neu.zeb", "umfrage.zeb"));
}

TEST(Einstellungen, ZahlenfelderUnterEinsHaltenDenDialogOffen) {
    // A five-digit input yields 1234, " 7x" yields 7, and zero, negatives, letters and empty input
    // yield no value.
    const std::pair<const char*, std::optional<int>> faelle[] = {
        {"500", 500}, {"16", 16}, {"12345", 1234}, {"0", std::nullopt},
        {"-999", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {" 7x", 7},
    };
    for (const auto& [feld, wert] : faelle) EXPECT_EQ(lies_zahlenfeld(feld), wert) << feld;
}

}  // namespace
}  // namespace zebo::konverter
