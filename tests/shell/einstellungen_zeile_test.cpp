// The settings line of the INI file: parsing field by field, formatting, and
// the faulty lines that must fall back to the defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dienste/einstellungen.h"

namespace zebo::test {

namespace {

const std::string standard_zeile = "8 120 0 0 0 0 0 3 3 0 0 0 0 9 400 Terminal";

}  // namespace

TEST(EinstellungsZeile, StandardLineReadsAsTheDefaultsAndWritesBackUnchanged) {
    const zeilen_lesung l = lies_einstellungs_zeile(standard_zeile);
    EXPECT_TRUE(l.fehler_felder.empty());
    EXPECT_TRUE(l.groesse_aus_zeile);
    const Einstellungen& e = l.werte;
    EXPECT_EQ(e.fenster_zahl, 8);
    EXPECT_EQ(e.zeilen_laenge, 120);
    EXPECT_TRUE(e.einfuegemodus);
    EXPECT_FALSE(e.ansi_modus);
    EXPECT_EQ(e.farb_schema, 0);  // white
    EXPECT_TRUE(e.maske_sandfarben);
    EXPECT_EQ(e.schrift, "Terminal");
    EXPECT_EQ(formatiere_einstellungs_zeile(e), standard_zeile);
    // The defaults format to that very line.
    EXPECT_EQ(formatiere_einstellungs_zeile(Einstellungen{}), standard_zeile);
}

TEST(EinstellungsZeile, EveryFieldLandsWhereItBelongsAndRoundTrips) {
    const std::string zeile = "12 250 1 1 3 2 1 4 5 1 2 1 1 14 700 Courier New Bold";
    const zeilen_lesung l = lies_einstellungs_zeile(zeile);
    ASSERT_TRUE(l.fehler_felder.empty());
    const Einstellungen& e = l.werte;
    EXPECT_EQ(e.fenster_zahl, 12);
    EXPECT_EQ(e.zeilen_laenge, 250);
    EXPECT_FALSE(e.einfuegemodus);
    EXPECT_TRUE(e.ansi_modus);
    EXPECT_EQ(e.schrift_art, 3);
    EXPECT_EQ(e.farb_schema, 2);
    EXPECT_EQ(e.tab_effekt, 1);
    EXPECT_EQ(e.tab_weite, 4);
    EXPECT_EQ(e.kompress_tab_weite, 5);
    EXPECT_FALSE(e.maske_sandfarben);
    EXPECT_EQ(e.masken_wahl_1, 2);
    EXPECT_TRUE(e.start_dialog_aus);
    EXPECT_EQ(e.masken_wahl_2, 1);
    EXPECT_EQ(e.schrift_groesse, 14);
    EXPECT_EQ(e.schrift_gewicht, 700);
    // The name is everything after the fifteenth blank, blanks included.
    EXPECT_EQ(e.schrift, "Courier New Bold");
    EXPECT_EQ(formatiere_einstellungs_zeile(e), zeile);
}

TEST(EinstellungsZeile, ExtraBlanksBetweenNumbersAreForgiven) {
    const zeilen_lesung l = lies_einstellungs_zeile("8  120 0 0 0 0 0 3 3 0 0 0 0 9 400 Courier New");
    EXPECT_TRUE(l.fehler_felder.empty());
    EXPECT_EQ(l.werte.zeilen_laenge, 120);
    EXPECT_EQ(l.werte.schrift, "Courier New");
}

TEST(EinstellungsZeile, AnyNonZeroCharacterModeMeansAnsi) {
    EXPECT_TRUE(lies_einstellungs_zeile("8 120 0 7 0 0 0 3 3 0 0 0 0 9 400 Courier").werte.ansi_modus);
    EXPECT_TRUE(lies_einstellungs_zeile("8 120 0 -1 0 0 0 3 3 0 0 0 0 9 400 Courier").werte.ansi_modus);
}

// A faulty field takes its default; the others keep what the line says.
TEST(EinstellungsZeile, FaultyFieldsTakeTheirDefaultsOneByOne) {
    struct fall {
        const char* zeile;
        std::vector<int> fehler;
        bool groesse_aus_zeile;
    };
    const fall faelle[] = {
        {"0 120 1 0 0 0 0 3 3 0 0 0 0 9 400 Terminal", {1}, false},
        {"-4 120 1 0 0 0 0 3 3 0 0 0 0 9 400 Terminal", {1}, false},
        {"8 2000000000 1 0 0 0 0 3 3 0 0 0 0 9 400 Terminal", {2}, false},
        {"8 99999999999 1 0 0 0 0 3 3 0 0 0 0 9 400 Terminal", {2}, false},
        {"8 120 1 0 0 7 0 3 3 0 0 0 0 9 400 Terminal", {6}, true},       // scheme indexes a table of 3
        {"8 120 1 0 0 0 0 0 -2 0 0 0 0 9 400 Terminal", {8, 9}, true},  // tab widths divide
        {"8 120 1 0 9 0 2 3 3 5 3 2 3 0 0 Terminal", {5, 7, 10, 11, 12, 13, 14, 15}, true},
        {"8 120 1 0 0 0 0 3 3 0 0 0 0 9 400 Ein sehr langer Schriftname ohne Ende", {16}, true},
    };
    const Einstellungen standard;
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const zeilen_lesung l = lies_einstellungs_zeile(f.zeile);
        EXPECT_EQ(l.fehler_felder, f.fehler);
        EXPECT_EQ(l.groesse_aus_zeile, f.groesse_aus_zeile);
        const Einstellungen& e = l.werte;
        auto faul = [&](int k) { return std::find(f.fehler.begin(), f.fehler.end(), k) != f.fehler.end(); };
        if (faul(1)) EXPECT_EQ(e.fenster_zahl, standard.fenster_zahl);
        if (faul(2)) EXPECT_EQ(e.zeilen_laenge, standard.zeilen_laenge);
        if (faul(3)) EXPECT_EQ(e.einfuegemodus, standard.einfuegemodus);
        if (faul(6)) EXPECT_EQ(e.farb_schema, standard.farb_schema);
        if (faul(8)) EXPECT_EQ(e.tab_weite, standard.tab_weite);
        if (faul(9)) EXPECT_EQ(e.kompress_tab_weite, standard.kompress_tab_weite);
        if (faul(14)) EXPECT_EQ(e.schrift_groesse, standard.schrift_groesse);
        if (faul(16)) EXPECT_EQ(e.schrift, standard.schrift);
        // Sound fields before the fault are kept (field 3 is 1 = overwrite in these lines).
        if (!faul(3) && !faul(1) && !faul(2)) EXPECT_FALSE(e.einfuegemodus);
    }
}

// A line with fewer than fifteen numbers (cut, or with a word among them) is
// no settings line at all: every field takes its default and the size dialog
// asks for N and L, as when the key is missing.
TEST(EinstellungsZeile, LineWithFewerThanFifteenNumbersCountsAsMissing) {
    const char* const zeilen[] = {
        "8 120 1",                                             // cut line
        "8 120 1 0 0 2 0 3 3 0 0 0 0 9",                       // fourteen numbers
        "8 120 x 0 0 2 0 3 3 0 0 0 0 9 400 Terminal",          // a word among the numbers
        "8 120 1 0 0 2 0 3 3 0 0 0 0 9 400abc Terminal",       // the fifteenth is no number
        "Terminal",
    };
    std::vector<int> alle_felder;
    for (int k = 1; k <= 16; ++k) alle_felder.push_back(k);
    for (const char* zeile : zeilen) {
        SCOPED_TRACE(zeile);
        const zeilen_lesung l = lies_einstellungs_zeile(zeile);
        EXPECT_FALSE(l.groesse_aus_zeile);
        EXPECT_EQ(l.fehler_felder, alle_felder);
        // Not even the sound fields before the fault are taken (insert mode, white).
        EXPECT_EQ(formatiere_einstellungs_zeile(l.werte), formatiere_einstellungs_zeile(Einstellungen{}));
    }
}

TEST(EinstellungsZeile, NameMayBeEmptyButNotLongerThanAFontName) {
    // The INI reader trims a trailing blank: fifteen numbers alone give the empty name.
    const zeilen_lesung ohne = lies_einstellungs_zeile("8 120 0 0 0 0 0 3 3 0 0 0 0 9 400");
    EXPECT_TRUE(ohne.fehler_felder.empty());
    EXPECT_EQ(ohne.werte.schrift, "");
    const std::string laengster(max_schrift_name, 'x');
    EXPECT_EQ(lies_einstellungs_zeile("8 120 0 0 0 0 0 3 3 0 0 0 0 9 400 " + laengster).werte.schrift, laengster);
    EXPECT_EQ(lies_einstellungs_zeile("8 120 0 0 0 0 0 3 3 0 0 0 0 9 400 " + laengster + "x").fehler_felder,
              std::vector<int>{16});
}

TEST(EinstellungsZeile, TextFontFollowsKindAndMode) {
    struct fall {
        int art;
        bool ansi;
        int groesse, gewicht;
        const char* schrift;
        const char* name;
        int erwartetes_gewicht;
    };
    const fall faelle[] = {
        {0, false, 20, 700, "egal", "Terminal", 400}, {0, true, 20, 700, "egal", "Fixedsys", 400},
        {1, false, 11, 400, "Courier New", "Courier New", 400}, {1, false, 12, 400, "Courier New", "Courier New", 700},
        {2, true, 14, 400, "MS LineDraw", "MS LineDraw", 700}, {3, false, 10, 700, "DejaVu Sans Mono", "DejaVu Sans Mono", 700},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        einstellungen_zuruecksetzen();
        Einstellungen& e = einstellungen();
        e.schrift_art = f.art;
        e.ansi_modus = f.ansi;
        e.schrift_groesse = f.groesse;
        e.schrift_gewicht = f.gewicht;
        e.schrift = f.schrift;
        const plattform::schrift_wahl s = text_schrift_wahl();
        EXPECT_EQ(s.name, f.name);
        EXPECT_EQ(s.gewicht, f.erwartetes_gewicht);
        EXPECT_EQ(s.hoehe, (f.art == 0 ? 9 : f.groesse) * 96 / 72);
    }
    einstellungen_zuruecksetzen();
}

}  // namespace zebo::test
