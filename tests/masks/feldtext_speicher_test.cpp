// Writing text into a field in its four modes, the per-window stores and the
// data number of a short program.
#include <string>
#include <tuple>
#include <vector>

#include "masks/daten_nummer.h"
#include "masks/feldtext.h"
#include "masks/speicher.h"
#include "resources/befehle.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

using masken::feldtext_modus;

class Feldtext : public MaskenUmgebung {};

TEST_F(Feldtext, VierModi) {
    struct Fall {
        std::string zeile;
        int erste;
        std::string text;
        feldtext_modus modus;
        std::string ergebnis;
    };
    const std::vector<Fall> faelle{
        // Wider: the blank behind the field goes first.
        {"  x [ab] rest", 5, "hello", feldtext_modus::text, "  x [hello]rest"},
        // Narrower: the text behind keeps its column.
        {"  x [hello]  rest", 5, "ab", feldtext_modus::text, "  x [ab]     rest"},
        // The statement's ";" goes right after "]", even from behind blanks.
        {"a=[xyz];", 3, "1", feldtext_modus::text, "a=[1];"},
        {"a=[x]  ; b", 3, "lang", feldtext_modus::text, "a=[lang];b"},
        // Mode 3 leaves a ";" where it stands.
        {"a=[xyz];", 3, "1", feldtext_modus::text_ohne_semikolon, "a=[1]  ;"},
        {"d=[];", 3, "C:/x.dat", feldtext_modus::datei, "d=[\"C:/x.dat\"];"},
        // Mode 4: no opening quote, closing quote and ";" appended; a ";" behind stays.
        {"d=[a];", 3, "b.dat", feldtext_modus::datei_fortsetzung, "d=[b.dat\";];"},
    };
    for (const Fall& f : faelle) {
        oeffne({f.zeile});
        EXPECT_EQ(masken::setze_feldtext(id, 0, f.erste, f.text, f.modus), 1) << f.zeile;
        EXPECT_EQ(zeile(0), f.ergebnis) << f.zeile;
        close_window(id);
    }
}

TEST_F(Feldtext, ZuLangeZeileUndFix) {
    oeffne({"a=[x] " + std::string(L - 8, 'r')});
    EXPECT_EQ(masken::setze_feldtext(id, 0, 3, "langer", feldtext_modus::text), 1);
    EXPECT_EQ(letztpos_von(id, 0), L - 1);
    EXPECT_EQ(zeile(0).substr(0, 10), "a=[langer]");
    EXPECT_EQ(letzte_box().rfind("Der in das Editierfeld eingesetzte Text\n", 0), 0u);
    oeffne({"f=[ ];"}, "b.zeb");
    masken::setze_feldtext(id, 0, 3, "fix", feldtext_modus::text);
    EXPECT_EQ(zeile(0), "f=[fix];");
    EXPECT_EQ(letzte_box(),
              "Beim Format FIX müssen Sie auch die FELD-Anweisung schreiben\nÖffnen Sie dazu die nachfolgende Box");
    // No field at that column: nothing changes.
    EXPECT_EQ(masken::setze_feldtext(id, 0, 1, "x", feldtext_modus::text), 0);
    oeffne({"g=[offen"}, "c.zeb");
    EXPECT_EQ(masken::setze_feldtext(id, 0, 3, "x", feldtext_modus::text), 0);
    EXPECT_EQ(zeile(0), "g=[offen");
}

// Under the write lock the table follows the new width of the field.
TEST_F(Feldtext, TabelleFolgtImMaskenmodus) {
    lade_maske({maskenzeile_mit(" [a] [b]")});
    masken::setze_feldtext(id, 1, 5, "abcdef", feldtext_modus::text);
    // The blank behind the field is used first, then the rest of the line moves.
    EXPECT_EQ(zeile(1), maskenzeile_mit(" [abcdef][b]"));
    ASSERT_EQ(felder().size(), 2u);
    EXPECT_EQ(felder()[0].letzte_spalte, 10);
    EXPECT_EQ(felder()[1].erste_spalte, 13);
}

TEST_F(Feldtext, SpeicherJeFenster) {
    const int erstes = oeffne({"x"});
    EXPECT_TRUE(masken::hat_speicher(erstes));
    EXPECT_TRUE(masken::merke_raus_rein(erstes, 5, "abc"));
    EXPECT_EQ(masken::raus_rein_text(erstes, 5), "abc");
    EXPECT_FALSE(masken::raus_rein_text(erstes, 6).has_value());
    EXPECT_TRUE(masken::merke_raus_rein(erstes, 255, std::string(300, 'z')));
    EXPECT_EQ(masken::raus_rein_text(erstes, 255)->size(), masken::raus_rein_laenge);
    // Numbers outside 0..255 never touch the store.
    EXPECT_FALSE(masken::merke_raus_rein(erstes, -3, "x"));
    EXPECT_FALSE(masken::merke_raus_rein(erstes, 256, "x"));
    EXPECT_FALSE(masken::raus_rein_text(erstes, -3).has_value());
    EXPECT_TRUE(masken::merke_box(erstes, 29, std::vector<std::string>(30, "f")));
    EXPECT_EQ(masken::box_inhalt(erstes, 29)->size(), masken::felder_je_box);
    EXPECT_FALSE(masken::merke_box(erstes, 30, {"f"}));
    // The second half of the slots has no stores.
    EXPECT_FALSE(masken::hat_speicher(N / 2));
    EXPECT_FALSE(masken::merke_raus_rein(N / 2, 5, "abc"));
    // Closing empties them.
    close_window(erstes);
    EXPECT_FALSE(masken::raus_rein_text(erstes, 5).has_value());
    EXPECT_FALSE(masken::box_inhalt(erstes, 29).has_value());
}

// Kind 8 uses n and n + 1: both are checked before anything is done.
TEST_F(Feldtext, RausReinNummernGeprueft) {
    const char* const fehler = "Zebo-interner Fehler bei Rein-Raus-Knopf\nOstrow informieren";
    const std::vector<std::tuple<int, int, bool>> faelle{
        {5, 0, true}, {5, 255, true}, {8, 254, true}, {8, 255, false}, {5, -3, false}, {8, -1, false}, {5, 256, false}};
    for (const auto& [art, n, gut] : faelle) {
        const std::size_t vorher = box_zahl();
        EXPECT_EQ(masken::raus_rein_nummern_gueltig(art, n), gut) << art << " " << n;
        EXPECT_EQ(box_zahl(), vorher + (gut ? 0 : 1));
        if (!gut) {
            EXPECT_EQ(letzte_box(), fehler);
        }
    }
}

TEST_F(Feldtext, DatenNummer) {
    const std::vector<std::pair<std::string, int>> faelle{
        {"#KrzPrg   05", 5}, {"#KrzPrg   FF", 255}, {"#KrzPrg   G0", -1}, {"#KrzPrg   -3", -1},
        {"#KrzPrg   0", -1}, {"#KrzPrg   ??", -1},  {"#KrzPrg", -1}};
    for (const auto& [kopf, nummer] : faelle) {
        oeffne({kopf});
        EXPECT_EQ(masken::daten_nummer_von(id), nummer) << kopf;
        close_window(id);
    }
}

// The line-piece delete (Alt+D) under the write lock clears the field under the caret.
TEST_F(Feldtext, ZeilenstueckLoeschenLeertFeld) {
    lade_maske({maskenzeile_mit(" Name [Meier]; Alter [42];")});
    cursor(1, 25);  // inside "42"
    sende(h, plattform::N_BEFEHL, plattform::befehl_wparam(IDM_STUECK_LOESCHEN, plattform::Q_MENUE));
    EXPECT_EQ(zeile(1), maskenzeile_mit(" Name [Meier]; Alter [ ];"));
    cursor(1, 4);
    sende(h, plattform::N_BEFEHL, plattform::befehl_wparam(IDM_STUECK_LOESCHEN, plattform::Q_MENUE));
    EXPECT_EQ(letzte_box(), "Cursor nicht in Editierfeld");
    EXPECT_EQ(zeile(1), maskenzeile_mit(" Name [Meier]; Alter [ ];"));
}

// A block end that cuts through a picture of a mask is refused.
TEST_F(Feldtext, BlockDurchBildAbgelehnt) {
    oeffne({"#KrzPrg", "  Text" + std::string(34, ' ') + knopf + "00@ bild.bmp", "  reserviert", std::string(40, ' ') + "@2",
            "danach"});
    ASSERT_FALSE(tabelle().schreibsperre);
    const std::vector<std::pair<int, int>> bloecke{{0, 2}, {2, 4}, {2, 2}, {1, 3}, {0, 4}, {4, 4}};
    const std::vector<bool> abgelehnt{true, true, true, false, false, false};
    for (std::size_t k = 0; k < bloecke.size(); ++k) {
        const std::size_t vorher = box_zahl();
        cursor(bloecke[k].first, 0);
        sende(h, plattform::N_BEFEHL, plattform::befehl_wparam(IDM_BLOCK_ANFANG, plattform::Q_MENUE));
        cursor(bloecke[k].second, 0);
        sende(h, plattform::N_BEFEHL, plattform::befehl_wparam(IDM_BLOCK_ENDE, plattform::Q_MENUE));
        EXPECT_EQ(box_zahl(), vorher + (abgelehnt[k] ? 1 : 0)) << k;
        if (abgelehnt[k]) {
            EXPECT_EQ(letzte_box(), "Der Block enthält Grafiken (Bitmaps)\nDas Bitmap ist aber nicht zur Gänze im "
                                    "Block enthalten\nMarkieren Sie den Block nochmals");
        }
    }
}

}  // namespace
}  // namespace zebo::test
