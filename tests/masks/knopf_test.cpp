// Button numbers, button kinds, the hit test and the field scan over single
// lines: no window needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masks/knopf.h"
#include "masks/knopf_ziffer.h"
#include "textwin/datei.h"

namespace zebo::masken {
namespace {

const unsigned char kz = 157;
const std::string k = "\x9D";

TEST(Knopfziffer, KodierenUndLesen) {
    const std::vector<std::pair<int, std::string>> tabelle{
        {0, "00"}, {15, "0F"}, {16, "10"}, {255, "FF"}, {256, "G0"}, {291, "GZ"}, {292, "H0"}, {975, "ZZ"}};
    for (const auto& [n, text] : tabelle) {
        EXPECT_EQ(kodiere_knopfziffer(n), text) << n;
        EXPECT_EQ(dekodiere_knopfziffer(text[0], text[1]), n) << text;
    }
    // Every number the program writes reads back as itself.
    for (int n = 0; n <= hoechste_knopfziffer; ++n) {
        const std::string t = kodiere_knopfziffer(n);
        ASSERT_EQ(t.size(), 2u);
        ASSERT_EQ(dekodiere_knopfziffer(t[0], t[1]), n);
    }
    EXPECT_EQ(kodiere_knopfziffer(-1), "");
    EXPECT_EQ(kodiere_knopfziffer(976), "");
    EXPECT_EQ(dekodiere_knopfziffer('-', '3'), -3);
    EXPECT_EQ(dekodiere_knopfziffer('-', 'f'), -15);
    EXPECT_EQ(dekodiere_knopfziffer('f', 'f'), 255);  // lower case hex is read
    EXPECT_EQ(dekodiere_knopfziffer('0', 'a'), 10);
    for (const std::string schlecht : {"-G", "0G", "G-", "Gz", "?0", "  ", "g0", "--"})
        EXPECT_FALSE(dekodiere_knopfziffer(schlecht[0], schlecht[1]).has_value()) << schlecht;
    EXPECT_TRUE(knopfziffer_zeichen('-', '3'));
    EXPECT_TRUE(knopfziffer_zeichen('z', 'Z'));
    EXPECT_FALSE(knopfziffer_zeichen(' ', '3'));
}

// The marker counts only at the button columns: 3 and 6 yes, 4 no.
TEST(Knopf, NurAnDenKnopfspalten) {
    for (int spalte = 0; spalte < 70; ++spalte) {
        const std::string zeile = std::string(static_cast<std::size_t>(spalte), ' ') + k + "05d [x]";
        const auto treffer = treffe_knopf(zeile, spalte, kz);  // the caret on the second cell
        EXPECT_EQ(treffer.has_value(), ist_knopf_spalte(spalte)) << spalte;
    }
    EXPECT_TRUE(ist_knopf_spalte(3));
    EXPECT_TRUE(ist_knopf_spalte(6));
    EXPECT_FALSE(ist_knopf_spalte(4));
}

// The four cells: caret columns marker - 1 to marker + 2.
TEST(Knopf, TrefferUeberDieVierZellen) {
    const std::string zeile = "      " + k + "00e [1]";  // marker at column 6
    for (int crs = 2; crs <= 12; ++crs) {
        const auto t = treffe_knopf(zeile, crs, kz);
        EXPECT_EQ(t.has_value(), crs >= 5 && crs <= 8) << crs;
        if (t) {
            EXPECT_EQ(t->spalte, 6);
            EXPECT_EQ(t->art, 6);
        }
    }
    // A picture is not a button.
    EXPECT_FALSE(treffe_knopf("   " + k + "00@ bild.bmp", 3, kz).has_value());
    // Another marker value (ANSI line in an OEM view) is plain text.
    EXPECT_FALSE(treffe_knopf("   \xD8" "00e", 3, kz).has_value());
}

// "r": the first two cells count up (19), the last two count down (20).
TEST(Knopf, ZaehlknopfHaelften) {
    const std::string zeile = "   " + k + "15r [3]";  // marker at column 3
    const std::vector<std::pair<int, int>> zellen{{2, 19}, {3, 19}, {4, 20}, {5, 20}};
    for (const auto& [crs, art] : zellen) EXPECT_EQ(treffe_knopf(zeile, crs, kz)->art, art) << crs;
    // The third cell (column marker + 2) is clicked with the caret at marker + 1.
    EXPECT_EQ(treffe_knopf(zeile, 3 + 2 - 1, kz)->art, art_runter);
}

TEST(Knopf, ArtenBitmapsUndHilfe) {
    const std::string buchstaben = "abcdefghijklmnopqrstu";
    const std::vector<int> arten{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23};
    for (std::size_t n = 0; n < buchstaben.size(); ++n) EXPECT_EQ(knopf_art(buchstaben[n]), arten[n]);
    for (char c : std::string("09Z@v ")) EXPECT_EQ(knopf_art(c), art_auswahl) << c;
    // Kinds 1 and 13 show the selection picture only for a digit or "l".
    EXPECT_EQ(knopf_bitmap('3'), 868);
    EXPECT_EQ(knopf_bitmap('l'), 868);
    EXPECT_EQ(knopf_bitmap('Z'), 17);
    EXPECT_EQ(knopf_bitmap('d'), 845);
    EXPECT_EQ(knopf_bitmap('r'), 1360);
    EXPECT_EQ(knopf_bitmap('r', 1), 1362);
    EXPECT_EQ(bitmap_nach_aktion(20), 1360);
    EXPECT_EQ(bitmap_nach_aktion(4), 17);
    EXPECT_EQ(bitmap_nach_aktion(7), 870);
    EXPECT_EQ(knopf_name(20), "Runter-Zählknopf (hintere Knopfhälfte)");
    EXPECT_EQ(knopf_hilfe(9), "Raus-Knopf\n\nDer Inhalt des Eingabefelds wird gelöscht");
    EXPECT_EQ(knopf_hilfe(23), "");
    for (int art = 1; art <= 22; ++art) EXPECT_FALSE(knopf_name(art).empty()) << art;
}

// The clear/restore line of the example: button 5 at column 3, its field "abc".
TEST(Knopf, RausReinKnopfMitFeld) {
    const std::string zeile = "  \xAD" + k + "05d [abc]";
    const auto t = treffe_knopf(zeile, 3, kz);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->spalte, 3);
    EXPECT_EQ(t->art, art_raus_rein);
    EXPECT_EQ(dekodiere_knopfziffer(zeile[4], zeile[5]), 5);
    EXPECT_EQ(feld_anfang_von(zeile, 3), 9);
    EXPECT_EQ(feld_ende_von(zeile, 3), 11);
    EXPECT_EQ(feld_text_von(zeile, 3), "abc");
    EXPECT_FALSE(feld_ist_leer(zeile, 3));
    EXPECT_TRUE(feld_ist_leer("  \xAD" + k + "05d [   ]", 3));
    EXPECT_TRUE(feld_ist_leer("  \xAD" + k + "05d", 3));  // no field at all
    EXPECT_EQ(feld_anfang_von("  \xAD" + k + "05d", 3), 0);
}

// A field is "[" and the next "]" of one line; unbalanced brackets make none.
TEST(Feldscan, UnausgeglicheneKlammern) {
    struct Fall {
        std::string zeile;
        std::vector<std::pair<int, int>> felder;
    };
    const std::vector<Fall> faelle{
        {"a [b] [cd];", {{3, 3}, {7, 8}}},
        {"[]", {{1, 0}}},
        {"x [offen", {}},
        {"zu] [a]", {{5, 5}}},
        {"[[b]", {{2, 2}}},
        {"][", {}},
        {"[a] ] [", {{1, 1}}},
    };
    for (const Fall& f : faelle) {
        std::vector<eingabe_feld> felder;
        felder_in_zeile(f.zeile, 4, felder, max_eingabefelder);
        ASSERT_EQ(felder.size(), f.felder.size()) << f.zeile;
        for (std::size_t n = 0; n < felder.size(); ++n) {
            EXPECT_EQ(felder[n].zeile, 4);
            EXPECT_EQ(felder[n].erste_spalte, f.felder[n].first) << f.zeile;
            EXPECT_EQ(felder[n].letzte_spalte, f.felder[n].second) << f.zeile;
            EXPECT_GE(felder[n].letzte_spalte, felder[n].erste_spalte - 1);
        }
    }
    // The limit holds inside a line.
    std::vector<eingabe_feld> felder(199);
    EXPECT_EQ(felder_in_zeile("[a][b][c]", 0, felder, 200), 1u);
    EXPECT_EQ(felder.size(), 200u);
}

}  // namespace
}  // namespace zebo::masken
