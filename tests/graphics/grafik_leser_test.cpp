// The reader: the block's steps, the finder and every message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "graphics/format/block_finder.h"
#include "tests/graphics/grafik_hilfen.h"

namespace zebo::grafik::test {

namespace fs = std::filesystem;

namespace {

const std::string ansicht_leer = " -1 -1 0 0 0 0 0 \"a\" \"b\" \"c\" \"d\"";

std::string nullen(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "0 ";
    return s;
}

// Pads s with spaces up to n characters; a longer s is returned unchanged.
std::string auf(std::string s, std::size_t n) {
    s.resize(std::max(s.size(), n), ' ');
    return s;
}

// "Grafik  3" starts at column 35 and is padded to 50, then the id is right-aligned in 9 columns;
// 4711000 gets two leading spaces, which makes a 59-character line.
std::string knopf_zeile(int kennung) {
    std::string id = std::to_string(kennung);
    id.insert(0, 9 - id.size(), ' ');
    return auf(auf("", 35) + "Grafik  3", 50) + id;
}

// A result with a graph button (number 3, id 4711000) at line 1, ten lines
// of text, then at line 13 the label line and the data.
std::vector<std::string> ergebnis_mit_knopf(const std::string& block, int kennung = 4711000) {
    std::vector<std::string> z = {"Ergebnis", knopf_zeile(kennung), auf("", 49) + "*" + schattier + "2"};
    for (int i = 0; i < 10; ++i) z.push_back("Text " + std::to_string(i));
    // The label line lands at index 13 (three lines plus ten text lines) and carries the same id
    // as the button.
    z.push_back(schattier + "Grafik  3      " + std::to_string(kennung));
    // Start line at 14, block at 15, end line at 16.
    z.insert(z.end(), {start_zeile, block, end_zeile});
    return z;
}

}  // namespace

TEST(GrafikLesen, LeeresFreiesZeichnen) {
    grafik g;
    // A type 0 block with nothing after its type reads without error: the numbers 5 5 5 leave the
    // header at its default, no texts or arrows are made, and 108 empty label records are created.
    ASSERT_EQ(lies_blanken_block("4711 0 5 5 5", g), lese_fehler::keiner);
    EXPECT_EQ(g.kopf, grafik_kopf{});
    EXPECT_TRUE(g.freie_texte.empty());
    EXPECT_TRUE(g.pfeile.empty());
    EXPECT_EQ(g.beschriftung.size(), 108u);
}

TEST(GrafikLesen, GespeichertesFreiesZeichnen) {
    // A stored type of 999 reads back as type 0. The 13th header number (96) is the option count;
    // the 17th (1) leads to the text and arrow sections that follow.
    std::string block = "4711 999 0 0 0 0 0 0 0 0 0 0 0 96 0 0 0 1 0\n";
    // Options come as index/value pairs; pair i sets option i to i + 1, so option 95 ends at 96.
    for (int i = 0; i < 96; ++i) block += std::to_string(i) + " " + std::to_string(i + 1) + " ";
    // The run of spaces before the 108 label values is skipped like any other whitespace.
    block += std::string(108 * 2, ' ');
    for (int i = 0; i < 108; ++i) block += "0 ";
    block += "\n1 \"eins\" \"zwei\" 10 20 30 40 5 6\n0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n0 1 2 3 4" + std::string(" \"F\"") + " \"G\" \"H\" \"I\"";
    grafik g;
    ASSERT_EQ(lies_blanken_block(block, g), lese_fehler::keiner);
    EXPECT_EQ(g.kopf.grafik_typ, 0);
    EXPECT_EQ(g.optionen[95], 96);
    ASSERT_EQ(g.freie_texte.size(), 2u);
    EXPECT_EQ(g.freie_texte[1], (freier_text{"zwei", 30, 40, 6}));
    ASSERT_EQ(g.pfeile.size(), 1u);
    EXPECT_EQ(g.pfeile[0][15], 16);
    EXPECT_EQ(g.schrift[3], (schrift_art{"I", 4}));
}

TEST(GrafikLesen, FehlenderWertZaehltNichtFuerDasAchsenmaximum) {
    grafik g;
    // The missing markers −1e37 and −1e38 are skipped, so only 2 and −4 decide the axis maximum,
    // which is expected to be 4.4.
    ASSERT_EQ(lies_blanken_block("4711 6 0 0 0 2 2 0 0 0 0 0 0 0 0 0 0 0 0\n -1e37 2 -1e38 -4", g), lese_fehler::keiner);
    EXPECT_DOUBLE_EQ(g.achsen_maximum, 4.4);
    ASSERT_EQ(lies_blanken_block("4711 2 0 0 0 1 2 0 0 0 0 0 0 0 0 0 0 0 0\n 0.5 -1e37", g), lese_fehler::keiner);
    EXPECT_DOUBLE_EQ(g.achsen_maximum, 1.0);  // types 1 to 3 below 1
}

TEST(GrafikLesen, YSpalteDrei) {
    grafik g;
    // The 10th header number, 3, picks the third column: it is swapped with the second, values (2,
    // 3) become (3, 2) and names y1 and y trade places, and y_spalte is stored as 2.
    ASSERT_EQ(lies_blanken_block("4711 11 0 1 0 2 3 0 0 0 3 0 0 0 0 0 0 0 0\n\"x\" \"y1\" \"y\"\n1 2 3\n4 5 6", g),
              lese_fehler::keiner);
    EXPECT_EQ(g.werte[0][1], 3);
    EXPECT_EQ(g.werte[0][2], 2);
    EXPECT_EQ(g.spalten_namen, (std::vector<std::string>{"x", "y", "y1"}));
    EXPECT_EQ(g.kopf.y_spalte, 2);
    // Outside the columns nothing is swapped (and nothing read beyond the row).
    for (const char* y : {"0", "4", "-3"}) {
        ASSERT_EQ(lies_blanken_block(std::string("4711 11 0 0 0 1 3 0 0 0 ") + y + " 0 0 0 0 0 0 0 0\n1 2 3", g),
                  lese_fehler::keiner);
        EXPECT_EQ(g.werte[0], (std::vector<double>{1, 2, 3}));
    }
}

TEST(GrafikLesen, EinundsechzigZeilen) {
    std::string werte;
    for (int i = 0; i < 61 * 2; ++i) werte += "1 ";
    grafik g;
    // A bare read accepts 61 rows but marks the header as not transposable.
    EXPECT_EQ(lies_blanken_block("4711 6 0 0 0 61 2 0 0 0 0 0 0 0 0 0 0 0 0\n" + werte, g), lese_fehler::keiner);
    EXPECT_FALSE(groessen_von(g.kopf).transponierbar);
    EXPECT_EQ(g.werte.size(), 61u);
    // With the eighth header number set to 1, the same 61 rows read through the finder are refused
    // as too large and the graph is left empty.
    const lese_ergebnis e = lies_im_text("4711 6 0 0 0 61 2 0 1 0 0 0 0 0 0 0 0 0 0\n" + werte, g);
    EXPECT_EQ(e.fehler, lese_fehler::zu_gross);
    EXPECT_EQ(e.meldung,
              "Speicherbedarf fuer Grafik zu gross\n\nDie Grafikmatrix darf nicht mehr\nals 60 Zeilen bzw. Spalten "
              "besitzen\n\nAbbruch");
    EXPECT_TRUE(g.werte.empty());  // no graph is kept
    // The rows the matrix holds count, also when wertezeilen_zahl gives them.
    EXPECT_EQ(lies_im_text("4711 2 0 0 0 0 1 0 1 0 0 0 0 0 0 1 0 0 61\n" + werte, g).fehler, lese_fehler::zu_gross);
}

TEST(GrafikLesen, MeldungenDerDaten) {
    // Each case pairs a block with the error and the message the finder must report for it.
    const struct {
        std::string block;
        lese_fehler fehler;
        const char* meldung;
    } faelle[] = {
        {"1 2 3", lese_fehler::keine_marke, "Keine Grafik-Information gefunden"},
        {"4711 6 0 0", lese_fehler::keine_marke, "Keine Grafik-Information gefunden"},
        {"4711 6 1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0\n\"" + std::string(81, 't') + "\" 1", lese_fehler::titel,
         "Fehler in Grafik-Daten\nTitelzeile zu lang"},
        {"4711 6 1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0\n\"offen\n1", lese_fehler::titel,
         "Fehler in Grafik-Daten\nTitelzeile zu lang"},
        {"4711 6 0 1 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0\n\"a\nb\" 1", lese_fehler::spaltenname,
         "Fehler in Grafik-Daten\nSpaltenname zu lang"},
        {"4711 6 0 0 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0\n\"" + std::string(90, 'z') + "\" 1", lese_fehler::zeilenname,
         "Fehler in Grafik-Daten\nZeilenname zu lang"},
        {"4711 6 0 0 0 2 2 0 0 0 0 0 0 0 0 0 0 0 0\n1 2 3", lese_fehler::wertematrix,
         "Fehler in Grafik-Daten\nFehler in Wertematrix"},
        {"4711 6 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0\n1e999", lese_fehler::wertematrix,
         "Fehler in Grafik-Daten\nFehler in Wertematrix"},
        // Counts from the block: negative, too many free texts, an arrow group cut by the end line.
        {"4711 6 -1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0\n1", lese_fehler::wertematrix,
         "Fehler in Grafik-Daten\nFehler in Wertematrix"},
        {"4711 6 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 1 0\n1 0 0\n" + std::string(120, '0') + "\n25", lese_fehler::wertematrix,
         "Fehler in Grafik-Daten\nFehler in Wertematrix"},
        {"4711 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0", lese_fehler::keiner, ""},
        {"4711 6 0 0 0 70000 70000 0 0 0 0 0 0 0 0 0 0 0 0\n1", lese_fehler::speicher, ""},
        {"4711 6 0 0 0 2147483647 2 0 0 0 0 0 0 0 0 0 0 0 0\n1", lese_fehler::speicher, ""},
        {"4711 2 0 0 0 1 60000 0 0 0 0 0 0 0 0 1 0 0 0\n1", lese_fehler::speicher, ""},  // a second system of 60000²
    };
    // A fresh graph for each case, so nothing carries over from the case before.
    for (const auto& f : faelle) {
        grafik g;
        const lese_ergebnis e = lies_im_text(f.block, g);
        EXPECT_EQ(e.fehler, f.fehler) << f.block;
        EXPECT_EQ(e.meldung, f.meldung) << f.block;
    }
}

TEST(GrafikLesen, NurHundertZahlenBisZurMarke) {
    std::string vorher;
    // The start line itself reads as two integers ("1" and the dashes).
    for (int i = 0; i < 97; ++i) vorher += "1 ";
    grafik g;
    // The 97 ones plus the two integers of the start line put 99 numbers before the mark, which is
    // still found; one more number pushes the mark out of reach.
    EXPECT_TRUE(lies_im_text(vorher + "4711 0", g).ok());
    EXPECT_EQ(lies_im_text(vorher + "1 4711 0", g).fehler, lese_fehler::keine_marke);
}

TEST(GrafikLesen, OptionsindexAusserhalbWirdUebergangen) {
    grafik g;
    // Option count 3 gives the pairs (−1, 5), (96, 7) and (95, 9): indices −1 and 96 lie outside 0
    // to 95 and are skipped, 95 is set to 9, and the next number, 2, goes to the matrix.
    ASSERT_EQ(lies_blanken_block("4711 6 0 0 0 1 1 0 0 0 0 0 0 3 0 0 0 0 0\n-1 5 96 7 95 9\n2", g),
              lese_fehler::keiner);
    EXPECT_EQ(g.optionen[95], 9);
    EXPECT_EQ(g.werte[0][0], 2);
}

TEST(GrafikLesen, ZweitesSystemMitMehrAlsFuenfSpalten) {
    // The 15th header number, 1, asks for a second system of columns² values, 6 × 6 = 36 here,
    // which are read before the 1 × 6 value row.
    std::string block = "4711 1 0 0 0 1 6 0 0 0 0 0 0 0 0 1 0 0 0\n";
    for (int i = 0; i < 36; ++i) block += std::to_string(i) + " ";
    block += "\n1 2 3 4 5 6";
    grafik g;
    ASSERT_EQ(lies_blanken_block(block, g), lese_fehler::keiner);
    EXPECT_EQ(g.system2.size(), 36u);
    EXPECT_EQ(g.werte[0][5], 6);
}

TEST(GrafikFinden, KnopfEtikettUndKennung) {
    // A label line of the same number but another id comes first: the id decides.
    std::vector<std::string> z = ergebnis_mit_knopf("4711 6 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 42");
    // Inserted before the real label: a label line with the same graph number but id 4711001, and
    // its own block with the value 13.
    z.insert(z.begin() + 13, {schattier + "Grafik  3      4711001", start_zeile,
                              "4711 6 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 13", end_zeile});
    const zeilen_tabelle q(z);
    grafik g;
    const lese_ergebnis e = lies_grafik(q, 1, {}, g);
    ASSERT_TRUE(e.ok()) << e.meldung;
    EXPECT_EQ(e.knopf_zeile, 1);
    EXPECT_EQ(g.werte[0][0], 42);
    EXPECT_TRUE(lies_grafik(q, 3, {}, g).ok());
    EXPECT_EQ(g.werte[0][0], 42);
}

TEST(GrafikFinden, OhneEtikettZeile) {
    std::vector<std::string> z = ergebnis_mit_knopf("4711 0");
    z[13] = "Etikett fehlt";
    grafik g;
    const lese_ergebnis e = lies_grafik(zeilen_tabelle(z), 1, {}, g);
    EXPECT_EQ(e.fehler, lese_fehler::kein_etikett);
    EXPECT_EQ(e.meldung, "Finde nicht Grafikdaten\nAbbruch möglich");
    EXPECT_EQ(e.text_meldung, "                  Grafikdaten nicht gefunden");
    EXPECT_EQ(e.text_meldung.size(), 44u);
}

TEST(GrafikFinden, SchattierZeileBeendetDieKnopfsuche) {
    // A shaded line after the button line ends the scan without a button line:
    // the start line below the caret is taken.
    std::vector<std::string> z = ergebnis_mit_knopf("4711 6 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 1");
    z[3] = schattier + std::string(60, '-');
    z[4] = start_zeile;
    z[5] = "4711 6 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 77";
    z[6] = end_zeile;
    grafik g;
    const lese_ergebnis e = lies_grafik(zeilen_tabelle(z), 2, {}, g);
    ASSERT_TRUE(e.ok());
    // −1 means no button line was used.
    EXPECT_EQ(e.knopf_zeile, -1);
    EXPECT_EQ(g.werte[0][0], 77);
    // A text without a button or a start line gives a different message than a missing label.
    EXPECT_EQ(lies_grafik(zeilen_tabelle({"nichts", "hier"}), 0, {}, g).meldung, "Finde nicht die Grafikdaten !");
}

TEST(GrafikFinden, KurzeZeilenUndKnopfAmTextanfang) {
    std::vector<std::string> z = {auf("", 35) + "Grafik 3"};  // shorter than 44: no button line
    EXPECT_FALSE(suche_knopf_zeile(zeilen_tabelle(z), 0, 246));
    z = {"", knopf_zeile(1)};
    for (int i = 0; i < 20; ++i) z.push_back(auf("Text", 60));
    EXPECT_EQ(suche_knopf_zeile(zeilen_tabelle(z), 0, 246).value_or(-1), 1);   // c + 9 clipped at the top
    EXPECT_EQ(suche_knopf_zeile(zeilen_tabelle(z), 13, 246).value_or(-1), 1);  // c - 12
    EXPECT_EQ(suche_knopf_zeile(zeilen_tabelle(z), 14, 246).value_or(-1), -1);
    z.push_back(knopf_zeile(2));  // the last one in the window wins
    EXPECT_EQ(suche_knopf_zeile(zeilen_tabelle(z), 13, 246).value_or(-1), 22);
}

class GrafikDatei : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() / ("zebo_grafikdatei_" + std::to_string(::getpid()));
        fs::create_directories(ordner_ / "ZEBO_RSC");
        // A file named on a button is looked up in this folder.
        o_.rsc_ordner = (ordner_ / "ZEBO_RSC").string();
    }
    void TearDown() override { fs::remove_all(ordner_); }

    void schreibe(const std::string& name, const std::vector<std::string>& zeilen) {
        // Binary mode with explicit CRLF line ends, so the file holds exactly these bytes on every
        // platform.
        std::ofstream aus(ordner_ / "ZEBO_RSC" / name, std::ios::binary);
        for (const std::string& z : zeilen) aus << z << "\r\n";
    }
    std::vector<std::string> knopf(const std::string& datei) {
        // A file button: "Grafik  2" at column 35, id 12 right-aligned to column 57, padding to
        // 60, then the quoted file name.
        return {auf(auf(auf("", 35) + "Grafik  2", 50) + "     12", 60) + "\"" + datei + "\""};
    }

    fs::path ordner_;
    lese_optionen o_;
};

TEST_F(GrafikDatei, WirdGelesenUndInAnsiUmgewandelt) {
    // In the file, a label line whose id 12 matches the button comes first, then a comment line
    // and the block without a start line, closed by the end line.
    schreibe("g.grf", {"#ZebP", schattier + "Grafik  2       12", "kommentar", "4711 6 1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0",
                       "\"Gr\x94\xe1" "e\" 3.5", end_zeile});
    for (bool ansi : {false, true}) {
        o_.ansi = ansi;
        grafik g;
        const lese_ergebnis e = lies_grafik(zeilen_tabelle(knopf("g.grf")), 0, o_, g);
        ASSERT_TRUE(e.ok()) << e.meldung;
        // The title bytes in the file are OEM codes, and they are converted in both ansi modes.
        EXPECT_EQ(g.titel[0], "Gr\xf6\xdf" "e");  // OEM "ö" and "ß" become ANSI in both modes
        EXPECT_EQ(g.werte[0][0], 3.5);
    }
}

TEST_F(GrafikDatei, Meldungen) {
    grafik g;
    lese_ergebnis e = lies_grafik(zeilen_tabelle(knopf("fehlt.grf")), 0, o_, g);
    EXPECT_EQ(e.meldung, "Finde nicht Datei " + o_.rsc_ordner + "/fehlt.grf");
    // A name longer than 255 characters is refused as it stands.
    const std::string lang_name = std::string(300, 'n') + ".grf";
    e = lies_grafik(zeilen_tabelle(knopf(lang_name)), 0, o_, g);
    EXPECT_EQ(e.meldung, "Finde nicht Datei " + o_.rsc_ordner + "/" + lang_name);
    // The file's only label carries id 13, not the button's 12, so no block is found.
    schreibe("ohne.grf", {"#ZebP", schattier + "Grafik  2       13", "4711 0"});
    e = lies_grafik(zeilen_tabelle(knopf("ohne.grf")), 0, o_, g);
    EXPECT_EQ(e.meldung, "Finde nicht Datei der Grafikdaten\n" + o_.rsc_ordner + "/ohne.grf\nAbbruch");
    // The block must end within the first 900 lines of the file.
    std::vector<std::string> lang = {schattier + "Grafik  2       12", "", "4711 6 0 0 0 1000 1 0 0 0 0 0 0 0 0 0 0 0 0"};
    for (int i = 0; i < 1000; ++i) lang.push_back("1");
    lang.push_back(end_zeile);
    schreibe("lang.grf", lang);
    e = lies_grafik(zeilen_tabelle(knopf("lang.grf")), 0, o_, g);
    EXPECT_EQ(e.fehler, lese_fehler::wertematrix);
    // A file without its end line is read to its end.
    schreibe("offen.grf", {schattier + "Grafik  2       12", "", "4711 6 0 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 8"});
    EXPECT_TRUE(lies_grafik(zeilen_tabelle(knopf("offen.grf")), 0, o_, g).ok());
    // A binary file is no graph.
    std::string binaer(5000, '\0');
    // i * 37 narrowed to char cycles through byte values, zero bytes among them.
    for (std::size_t i = 0; i < binaer.size(); ++i) binaer[i] = static_cast<char>(i * 37);
    schreibe("binaer.grf", {binaer});
    EXPECT_FALSE(lies_grafik(zeilen_tabelle(knopf("binaer.grf")), 0, o_, g).ok());
}

}  // namespace zebo::grafik::test
