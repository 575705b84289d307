// Help and graph buttons of results and putting a graph back.
#include <gtest/gtest.h>

#include "runs/ergebnis.h"
#include "tests/runs/lauf_umgebung.h"

namespace zebo::test {

namespace {

const char schattier = static_cast<char>(246);

// Pads s with spaces to at least n characters and never shortens it; auf("Text", 49) gives "Text"
// plus 45 spaces, so whatever is appended next starts at column 49.
std::string auf(std::string s, std::size_t n) {
    s.resize(std::max(s.size(), n), ' ');
    return s;
}

}  // namespace

// Each boundary is checked from both sides: 40 still gives HILFE2.HLP and 41 gives HILFE3.HLP, and
// every number from 461 up, 999 included, gives HILFE13.HLP.
TEST(HilfeKnopf, DateiTabelleAnDenGrenzen) {
    const std::pair<int, const char*> faelle[] = {
        {0, "HILFE2.HLP"},    {40, "HILFE2.HLP"},   {41, "HILFE3.HLP"},   {45, "HILFE3.HLP"},
        {70, "HILFE3.HLP"},   {71, "HILFE4.HLP"},   {122, "HILFE4.HLP"},  {123, "HILFE5.HLP"},
        {182, "HILFE6.HLP"},  {183, "HILFE7.HLP"},  {280, "HILFE8.HLP"},  {312, "HILFE9.HLP"},
        {358, "HILFE10.HLP"}, {401, "HILFE11.HLP"}, {460, "HILFE12.HLP"}, {461, "HILFE13.HLP"},
        {999, "HILFE13.HLP"}};
    // The number is streamed into the failure message so a wrong case names itself.
    for (const auto& [n, datei] : faelle) EXPECT_EQ(hilfe_datei_fuer(n), datei) << n;
}

using Knoepfe = LaufTest;

// schreibe_ergebnis writes ten header lines (0..9), so the four test lines land at 10..13.
// "**Hilfe 45**" from column 49 gives 45 and "**Hilfo312**" from column 59 gives 312, while a
// non-digit inside the number, a missing closing star, or a line past the end gives -1.
TEST_F(Knoepfe, HilfeKnopfNummernUndKlickbereich) {
    schreibe_ergebnis("PROGS/H.ERG", "#ZebP",
                      {auf("Text", 49) + "**Hilfe 45**", auf("", 59) + "**Hilfo312**", auf("", 49) + "**Hilfe4x5**",
                       auf("", 49) + "**Hilfe 45*"});
    const int id = oeffne_datei_fenster(pfad("PROGS/H.ERG"));
    ASSERT_GE(id, 0);
    EXPECT_EQ(hilfe_knopf_nummer(id, 10), 45);
    EXPECT_EQ(hilfe_knopf_nummer(id, 11), 312);
    EXPECT_EQ(hilfe_knopf_nummer(id, 12), -1);
    EXPECT_EQ(hilfe_knopf_nummer(id, 13), -1);
    EXPECT_EQ(hilfe_knopf_nummer(id, 99), -1);
    // By the table above, help number 45 maps to HILFE3.HLP, so that file gets a "#45" section for
    // the click to show.
    schreibe_zeilen(basis_ / "ZEBO_RSC/HILFE3.HLP", {"#45", "Abschnitt 45", "#46", "weiter"});
    // The marker "**Hilfe 45**" fills columns 49..60, so column 48 misses the button and column
    // 60, its last star, still hits it.
    EXPECT_FALSE(klick_auf_knopf(id, 10, 48));
    const int offen = tabelle().offene_fenster;
    EXPECT_TRUE(klick_auf_knopf(id, 10, 60));
    // The help window only appears after messages are pumped, so the count is taken after that.
    kopflos::pumpe();
    EXPECT_EQ(tabelle().offene_fenster, offen + 1);  // the help shows in a window
}

TEST_F(Knoepfe, GrafikKnopfOhneGrafikfensterSagtEsKlar) {
    schreibe_ergebnis("PROGS/G.ERG", "#ZebP",
                      {auf("", 35) + "Grafik  1" + auf("", 5) + "*" + schattier + "1 Grafik",
                       auf("", 49) + "*" + schattier + "2"});
    const int id = oeffne_datei_fenster(pfad("PROGS/G.ERG"));
    ASSERT_GE(id, 0);
    EXPECT_EQ(grafik_knopf_zeile(id, 10), 10);
    EXPECT_EQ(grafik_knopf_zeile(id, 11), 10);
    EXPECT_EQ(grafik_knopf_zeile(id, 9), -1);
    // Clearing the boxes makes letzte_box_text report only what this click shows.
    kopflos::boxen_leeren();
    // The graph is read first: here its data are missing, and the reader says so.
    EXPECT_TRUE(klick_auf_knopf(id, 11, 55));
    EXPECT_EQ(kopflos::letzte_box_text(), "Finde nicht Grafikdaten\nAbbruch möglich");
    // A failed read leaves grafik_fenster at 0.
    EXPECT_EQ(lauf_zustand().grafik_fenster, 0);
    // With grafik_fenster set to 9, the click ends in the message that no graph window is free,
    // before any graph data are read.
    lauf_zustand().grafik_fenster = 9;
    EXPECT_TRUE(klick_auf_knopf(id, 10, 50));
    EXPECT_EQ(kopflos::letzte_box_text(), "KeinGrafik-Fenster mehr frei");
}

// A whole graph block as the graphics editor writes it: one title, one value.
const std::vector<std::string> neuer_block = {"4711", "6 1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0", "\"neue Daten\"", "2.5"};

using GrafikKnopf = LaufTest;

class GrafikEinsetzen : public LaufTest {
protected:
    // Button at line 1, ten lines of text, label at 13, data 15..16 between
    // the delimiters at 14 and 17.
    int oeffne_grafik_text(bool mit_ende = true) {
        std::vector<std::string> z{
            "Ergebnis",
            auf("", 35) + "Grafik  1" + auf("", 5) + "*" + schattier + "1",
            auf("", 49) + "*" + schattier + "2",
        };
        for (int i = 0; i < 10; ++i) z.push_back("Text " + std::to_string(i));
        z.insert(z.end(), {
            std::string(1, schattier) + "Grafik  1             0",
            std::string(1, schattier) + "1" + std::string(74, '-'),
            "4711 6 alt",
            "\"alte Daten\"",
        });
        if (mit_ende) z.push_back(std::string(1, schattier) + "2" + std::string(74, '-'));
        z.push_back("Schluss");
        schreibe_zeilen(basis_ / "PROGS/E.ERG", z);
        const int id = oeffne_datei_fenster(pfad("PROGS/E.ERG"));
        tabelle().akt.crs_zeile = 1;
        return id;
    }
    std::vector<std::string> text(int id) {
        std::vector<std::string> t;
        // letzte_zeile_von is the last line index, so the loop includes it, and each line is read
        // up to its letztpos through zeilen_text.
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) t.push_back(zeilen_text(id, i));
        return t;
    }
};

// After the ten header lines the button sits at 10, then ten text lines (12..21), the label at 22,
// the opening delimiter at 23, the four block lines at 24..27 and the closing delimiter at 28. The
// report of 1 row and 1 column matches the block's single title and single value.
TEST_F(GrafikKnopf, LiestDieGrafikUndMeldetSie) {
    schreibe_ergebnis("PROGS/G.ERG", "#ZebP",
                    {auf("", 35) + "Grafik  1" + auf("", 5) + "*" + schattier + "1",
                     auf("", 49) + "*" + schattier + "2", "Text", "Text", "Text", "Text", "Text", "Text", "Text", "Text",
                     "Text", "Text", std::string(1, schattier) + "Grafik  1             0",
                     std::string(1, schattier) + "1" + std::string(74, '-'), neuer_block[0], neuer_block[1],
                     neuer_block[2], neuer_block[3], std::string(1, schattier) + "2" + std::string(74, '-')});
    const int id = oeffne_datei_fenster(pfad("PROGS/G.ERG"));
    ASSERT_GE(id, 0);
    kopflos::boxen_leeren();
    EXPECT_TRUE(klick_auf_knopf(id, 10, 55));
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Grafikdaten gelesen (Zeilen: 1, Spalten: 1)\nDas Grafik-Fenster ist in dieser Version noch nicht "
              "vorhanden");
    EXPECT_EQ(lauf_zustand().grafik_fenster, 0);
}

// Traced: the 19-line text grows to 26. Five lines go in at 2..6 (frame from "?1" at 3 to "?2" at
// 6), which pushes the second button line to 7 and the label to 18. The two old data lines are
// replaced by the four block lines (20..23), so the closing delimiter ends up at 24.
TEST_F(GrafikEinsetzen, ErsetztDieDatenUndOeffnetEinenBildRahmen) {
    schreibe_zeilen(basis_ / "ZWISCH/Grafdat.grf", neuer_block);
    const int id = oeffne_grafik_text();
    ASSERT_GE(id, 0);
    setze_grafik_ein(id, 4);
    const auto t = text(id);
    ASSERT_EQ(t.size(), 26u);
    EXPECT_EQ(t[2], "");                  // r = line after the button line
    EXPECT_EQ(t[3].substr(0, 2), "?1");
    EXPECT_EQ(static_cast<unsigned char>(t[3][60]), 157);
    EXPECT_EQ(t[3].substr(61, 19), "99h Grafik loeschen");
    EXPECT_EQ(t[6], "?2");
    EXPECT_EQ(t[7], auf("", 49) + "*" + schattier + "2");
    EXPECT_EQ(t[20], "4711");
    EXPECT_EQ(t[22], "\"neue Daten\"");
    EXPECT_EQ(t[24][1], '2');
    EXPECT_EQ(tabelle().slots[id].geaendert, 98);
    EXPECT_EQ(tabelle().akt.crs_zeile, 3);
}

// Three failing inputs: the closing delimiter is missing, the block file is missing, or the file
// holds only the first two of the block's four lines. Each case expects the text unchanged, the
// same message, and a change mark other than 98.
TEST_F(GrafikEinsetzen, OhneEndlinieOhneDateiOderMitHalberDateiBleibtDerTextUnveraendert) {
    const std::vector<std::string> halb(neuer_block.begin(), neuer_block.begin() + 2);
    const struct {
        bool mit_ende;
        const std::vector<std::string>* datei;
    } faelle[] = {{false, &neuer_block}, {true, nullptr}, {true, &halb}};
    for (const auto& [mit_ende, datei] : faelle) {
        // Reset, file removal and close_window on each pass keep one case's file and window from
        // reaching the next.
        lauf_zuruecksetzen();
        fs::remove(basis_ / "ZWISCH/Grafdat.grf");
        if (datei) schreibe_zeilen(basis_ / "ZWISCH/Grafdat.grf", *datei);
        const int id = oeffne_grafik_text(mit_ende);
        ASSERT_GE(id, 0);
        const auto vorher = text(id);
        kopflos::boxen_leeren();
        setze_grafik_ein(id, 4);
        EXPECT_EQ(text(id), vorher);
        EXPECT_EQ(kopflos::letzte_box_text(), "Finde nicht Grafikdaten\nAbbruch");
        EXPECT_NE(tabelle().slots[id].geaendert, 98);
        close_window(id);
    }
}

// The first call with zero lines runs without a block file and must leave the text as it was. A
// window whose header is "#KrzPrg" is refused with a message.
TEST_F(GrafikEinsetzen, NullZeilenUndHilfefensterAendernNichts) {
    const int id = oeffne_grafik_text();
    const auto vorher = text(id);
    setze_grafik_ein(id, 0);
    EXPECT_EQ(text(id), vorher);
    schreibe_zeilen(basis_ / "PROGS/K.zeb", {"#KrzPrg", "x"});
    const int kurz = oeffne_datei_fenster(pfad("PROGS/K.zeb"));
    setze_grafik_ein(kurz, 5);
    EXPECT_EQ(kopflos::letzte_box_text(), "Grafik kann nicht in eine Grafik-Eingabemaske eingesetzt werden");
}

}  // namespace zebo::test
