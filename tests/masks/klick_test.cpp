// Clicks on buttons: the pressed image, the hand-over to the button actions
// through the registry, Ctrl for the help text; and the painting of a mask.
#include <algorithm>
#include <string>
#include <vector>

#include "dienste/basis.h"
#include "dienste/teile.h"
#include "masks/klick.h"
#include "masks/masken_malen.h"
#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "tests/masks/masken_umgebung.h"
#include "textwin/ansicht.h"

namespace zebo::test {
namespace {

using namespace plattform;

class Klick : public MaskenUmgebung {
protected:
    void SetUp() override {
        MaskenUmgebung::SetUp();
        // The clicks are watched here without the real button actions.
        melde_teil_ab("knopf_aktionen");
        teil t;
        t.name = "test_knopf_aktionen";
        t.knopf_aktion = [this](const knopf_klick& k) { aktionen.push_back(k); };
        melde_teil_an(std::move(t));
    }
    void TearDown() override {
        melde_teil_ab("test_knopf_aktionen");
        MaskenUmgebung::TearDown();
    }
    std::vector<std::string> bilder() {
        std::vector<std::string> b;
        for (const std::string& z : kopflos::zeichnungen(h))
            if (z.rfind("zeichne_bild", 0) == 0) b.push_back(z);
        return b;
    }
    std::vector<knopf_klick> aktionen;
};

TEST_F(Klick, KnopfUebergibtArtZeileSpalteUndBitmap) {
    erzeuge_statusleiste(rahmen, 1, "");
    lade_maske({maskenzeile_mit(knopf + "05d [abc]"), maskenzeile_mit("   " + knopf + "19r [3]")});
    klicke_zelle(1, 4);
    ASSERT_EQ(aktionen.size(), 1u);
    EXPECT_EQ(aktionen[0].art, 5);
    EXPECT_EQ(aktionen[0].id, id);
    EXPECT_EQ(aktionen[0].zeile, 1);
    EXPECT_EQ(aktionen[0].spalte, 3);
    EXPECT_EQ(aktionen[0].bitmap, 845);
    // The third cell of the "r" button (marker at column 6) counts down.
    klicke_zelle(2, 8);
    ASSERT_EQ(aktionen.size(), 2u);
    EXPECT_EQ(aktionen[1].art, 20);
    EXPECT_EQ(aktionen[1].bitmap, 1360);
    klicke_zelle(2, 7);
    EXPECT_EQ(aktionen.back().art, 19);
    // Beside a button nothing happens; the status bar named the last button's kind.
    klicke_zelle(1, 8);
    EXPECT_EQ(aktionen.size(), 3u);
    EXPECT_EQ(statusleiste_text(rahmen), "Rauf-Zählknopf (vordere Knopfhälfte)");
    EXPECT_FALSE(masken::gedrueckter_knopf().has_value());
}

// The pressed image is painted when the button goes down; the button goes up
// and without an action part it shows its normal image again.
TEST_F(Klick, GedruecktesBildUndZurueck) {
    melde_teil_ab("test_knopf_aktionen");
    lade_maske({maskenzeile_mit(knopf + "00h [abc]")});
    kopflos::zeichnungen_leeren(h);
    const int x = 4 + 4 * 8 - 6, y = 16 + 2;  // the marker's cell (column 3)
    sende(h, N_MAUS_LINKS_RUNTER, 0, mache_lparam(x, y));
    ASSERT_TRUE(masken::gedrueckter_knopf().has_value());
    // Four cells of 8 x 16 pixels at the marker (column 3) of line 1.
    EXPECT_EQ(bilder(), (std::vector<std::string>{"zeichne_bild 28 16 32 16"}));
    kopflos::zeichnungen_leeren(h);
    sende(h, N_MAUS_LINKS_HOCH, 0, mache_lparam(x, y));
    EXPECT_FALSE(masken::gedrueckter_knopf().has_value());
    EXPECT_EQ(bilder(), (std::vector<std::string>{"zeichne_bild 28 16 32 16"}));
}

TEST_F(Klick, StrgZeigtHilfeStattAktion) {
    lade_maske({maskenzeile_mit(knopf + "05d [abc]")});
    ansicht::zustand().strg = true;
    klicke_zelle(1, 5);
    ansicht::zustand().strg = false;
    EXPECT_TRUE(aktionen.empty());
    EXPECT_EQ(letzte_box(),
              "Raus-Rein-Knopf\n\nDer Inhalt des Eingabefelds wird gelöscht\ndurch nochmaligen Klick wieder zurück "
              "geholt");
}

// Kind 7: the variable selection, then the next "k" button below as kind 12.
TEST_F(Klick, VariablenAuswahlMitTabellenKnopf) {
    lade_maske({maskenzeile_mit(knopf + "01f [v1]"), "  x", maskenzeile_mit("     " + knopf + "01k [ ]")});
    klicke_zelle(1, 3);
    ASSERT_EQ(aktionen.size(), 2u);
    EXPECT_EQ(aktionen[0].art, 7);
    EXPECT_EQ(aktionen[1].art, 12);
    EXPECT_EQ(aktionen[1].zeile, 3);
    EXPECT_EQ(aktionen[1].spalte, 8);
}

// Without the write lock a click is a click: no button acts.
TEST_F(Klick, OhneSchreibsperreKeinKnopf) {
    lade_maske({maskenzeile_mit(knopf + "05d [abc]")});
    sende(h, N_BEFEHL, befehl_wparam(IDM_MASKENMODUS_EIN, Q_MENUE));
    klicke_zelle(1, 4);
    EXPECT_TRUE(aktionen.empty());
}

// A mask line shows no marker characters; its buttons are bitmaps of four
// cells at their columns, its fields get frames, a region line is a band.
TEST_F(Klick, MaskenzeileMalen) {
    lade_maske({"  " + bereich_anfang, maskenzeile_mit(knopf + "05d [abc]"), "  " + bereich_ende, "  plain"});
    kopflos::zeichnungen_leeren(h);
    zeilen_maler(id, 0, 4);
    std::string text;
    int knoepfe = 0;
    for (const std::string& z : kopflos::zeichnungen(h)) {
        if (z.rfind("text_aus", 0) == 0) text += z + "\n";
        if (z.rfind("zeichne_bild", 0) == 0) {
            ++knoepfe;
            EXPECT_EQ(z, "zeichne_bild 28 32 32 16");  // four cells at column 3 of line 2
        }
    }
    EXPECT_EQ(knoepfe, 1);
    EXPECT_EQ(text.find("\xC2\xA5"), std::string::npos);  // the OEM 157 as UTF-8 never shows
    EXPECT_NE(text.find("abc"), std::string::npos);
    EXPECT_NE(text.find("plain"), std::string::npos);
    // Switched off, the mask display paints plain text with its markers.
    masken::setze_masken_anzeige(false);
    kopflos::zeichnungen_leeren(h);
    zeilen_maler(id, 2, 2);
    bool markiert = false;
    for (const std::string& z : kopflos::zeichnungen(h))
        if (z.rfind("text_aus", 0) == 0 && z.find("05d") != std::string::npos) markiert = true;
    EXPECT_TRUE(markiert);
}

// The title box becomes a grey panel, an alternative region its own colour,
// a picture is drawn from its file at the marker's cell over its lines, and
// a picture that cannot be read is reported once.
TEST_F(Klick, TitelBereichUndBild) {
    setze_basis_ordner(std::string(ZEBO_QUELLEN) + "/resources/basis");
    lade_maske({" \xDA\xC4\xC4\xC4\xBF", " \xB3 T \xB3", " \xC0\xC4\xC4\xC4\xD9", "  " + bereich_anfang + "\xF6",
                maskenzeile_mit(" [a]"), "  " + bereich_ende,
                "  Bild" + std::string(34, ' ') + knopf + "00@ Verteil.bmp", "", std::string(40, ' ') + "@2",
                "  " + std::string(38, ' ') + knopf + "00@ fehlt.bmp"});
    kopflos::zeichnungen_leeren(h);
    const std::size_t boxen_vorher = box_zahl();
    zeilen_maler(id, 0, 10);
    const auto& z = kopflos::zeichnungen(h);
    auto hat = [&](const std::string& text) { return std::find(z.begin(), z.end(), text) != z.end(); };
    // The panel covers the box: columns 1..5 of lines 1..3 (cells of 8 x 16, margin 4).
    EXPECT_TRUE(hat("fuelle_rechteck 12 16 52 64 192,192,192")) << ::testing::PrintToString(z);
    // The region line under the alternative marker is drawn in the alternative colour.
    EXPECT_TRUE(hat("fuelle_rechteck 4 80 580 96 225,216,210")) << ::testing::PrintToString(z);
    // The picture: 160 x 112 pixels with its corner at column 40 of line 7, drawn
    // (clipped) for each of its three lines.
    EXPECT_EQ(std::count(z.begin(), z.end(), "zeichne_bild 324 112 160 112"), 3);
    for (const std::string& zeile : z) EXPECT_EQ(zeile.find("@2"), std::string::npos) << zeile;
    EXPECT_EQ(box_zahl(), boxen_vorher);
    // The last line, with a picture file that does not exist, scrolled into view.
    setze_cursor(id, 10, -1, sicht::folgt());
    zeilen_maler(id, 10, 10);
    EXPECT_EQ(box_zahl(), boxen_vorher + 1);
    EXPECT_EQ(letzte_box(), "Fehler beim Laden des DIB");
    zeilen_maler(id, 0, 10);
    EXPECT_EQ(box_zahl(), boxen_vorher + 1);  // reported once
}

}  // namespace
}  // namespace zebo::test
