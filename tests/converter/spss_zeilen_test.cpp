/*
 * Checks the line readers for SPSS dictionary listings in both layouts. These cover a token reader
 * that reports end positions and takes its own delimiters, header recognition, and variable lines
 * with name, label and position. They also cover write formats mapped to type, width and decimals,
 * and the missing-value and value-label lines. Layout spss_bis_11_5 reads the position from a
 * fixed column, while spss_ab_12 reads it from brackets after the name.
 */
#include "converter/spss_zeilen.h"

#include <gtest/gtest.h>

#include "converter/fehlende_werte.h"
#include "converter/wertelabels.h"

namespace zebo::konverter {
namespace {

// Pads links with blanks, or cuts it, to exactly spalte characters so that rest starts at index
// spalte; bis_spalte("A", 70, "7") has 71 characters.
std::string bis_spalte(std::string links, std::size_t spalte, const std::string& rest) {
    links.resize(spalte, ' ');
    return links + rest;
}

TEST(Tokenizer, EndeDerZeileIstTrenner) {
    token t = lies_token("  ab cd", 0);
    EXPECT_EQ(t.text, "ab");
    EXPECT_EQ(t.ende, 4u);
    t = lies_token("  ab cd", t.ende);
    EXPECT_EQ(t.text, "cd");
    EXPECT_EQ(t.ende, 7u);  // the line ended the token
    t = lies_token("  ab cd", t.ende);
    EXPECT_EQ(t.text, "");
    // "  ab cd" has 7 characters, so reading from an exhausted line gives end 8.
    EXPECT_EQ(t.ende, 8u);  // line length + 1: no token began
    EXPECT_EQ(lies_token("abc", 100).text, "");  // starting beyond the line reads nothing
    // The third argument sets the delimiters: from index 1 of "F8.2" the dot ends the token,
    // giving "8".
    EXPECT_EQ(lies_token("F8.2", 1, ". ").text, "8");
}

TEST(SpssZeilen, Kopfzeile) {
    // In the old layout the second token must be "Position", in any letter case; the new layout
    // needs "(Position)" instead.
    EXPECT_TRUE(ist_kopfzeile("Name      Position", spss_bis_11_5));
    EXPECT_TRUE(ist_kopfzeile("Name position", spss_bis_11_5));
    EXPECT_FALSE(ist_kopfzeile("Name      (Position)", spss_bis_11_5));
    EXPECT_TRUE(ist_kopfzeile("Variable   (Position) Label", spss_ab_12));
    EXPECT_FALSE(ist_kopfzeile("Variable   Position", spss_ab_12));
    EXPECT_FALSE(ist_kopfzeile("Position", spss_bis_11_5));  // the second token is missing
    EXPECT_FALSE(ist_kopfzeile("", spss_bis_11_5));
}

TEST(SpssZeilen, VariablenzeileBis11_5) {
    const auto z = lies_variablen_zeile(bis_spalte("ALTER  Alter (Jahre)", 70, "12"), spss_bis_11_5);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->name, "ALTER");
    // The label keeps its leading blank and is padded with blanks to 64 characters.
    EXPECT_EQ(z->label, bis_spalte(" Alter (Jahre)", 64, ""));  // columns 6 to 69
    // The position must be a non-zero number at column 70 or later.
    EXPECT_FALSE(lies_variablen_zeile(bis_spalte("ALTER  x", 70, "0"), spss_bis_11_5));
    EXPECT_FALSE(lies_variablen_zeile(bis_spalte("ALTER  x", 70, "x"), spss_bis_11_5));
    EXPECT_TRUE(lies_variablen_zeile(bis_spalte("ALTER  x", 74, "3"), spss_bis_11_5));
    // A line shorter than 71 characters is never a variable line.
    EXPECT_FALSE(lies_variablen_zeile(bis_spalte("ALTER  Alter", 69, "7"), spss_bis_11_5));
    EXPECT_EQ(bis_spalte("A", 70, "7").size(), 71u);
    EXPECT_TRUE(lies_variablen_zeile(bis_spalte("A", 70, "7"), spss_bis_11_5));
    // A name that reaches beyond column 69 leaves no label.
    const auto lang = lies_variablen_zeile(std::string(69, 'N') + " 5", spss_bis_11_5);
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->label, "");
}

TEST(SpssZeilen, VariablenzeileAb12) {
    const auto z = lies_variablen_zeile("ALTER   (3) Alter (Jahre)", spss_ab_12);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->name, "ALTER");
    EXPECT_EQ(z->label, " Alter (Jahre)");
    EXPECT_FALSE(lies_variablen_zeile("ALTER   (0) Alter", spss_ab_12));
    EXPECT_FALSE(lies_variablen_zeile("ALTER   (3 Alter", spss_ab_12));  // no ")"
    EXPECT_FALSE(lies_variablen_zeile("ALTER", spss_ab_12));
    EXPECT_FALSE(lies_variablen_zeile("(3)", spss_ab_12));  // the "(" must follow the name
    EXPECT_FALSE(lies_variablen_zeile("", spss_ab_12));
    const auto lang = lies_variablen_zeile("X (1)" + std::string(100, 'l'), spss_ab_12);
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->label.size(), 65u);  // columns 5 to 69
}

TEST(SpssZeilen, Schreibformat) {
    struct fall {
        const char* zeile;
        int typ, breite, dezimalen;
    };
    // F formats give type 2 and A formats type 1; DATE10 and an empty format both leave width and
    // decimals at 0.
    const fall faelle[] = {
        {"  Write Format: F8.2", 2, 8, 2},
        {"WRITE FORMAT: A20", 1, 20, 0},
        {"write format: F3", 2, 3, 0},
        {"Write Format: DATE10", 2, 0, 0},
        {"Write Format:", 2, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const auto format = schreibformat(f.zeile);
        ASSERT_TRUE(format);
        variable v;
        lies_schreibformat(*format, v);
        EXPECT_EQ(v.typ, f.typ);
        EXPECT_EQ(v.breite, f.breite);
        EXPECT_EQ(v.dezimalen, f.dezimalen);
    }
    // Only lines containing "Write Format:" count; a print format or a bare "Write" gives nothing.
    EXPECT_FALSE(schreibformat("Print Format: F8.2"));
    EXPECT_FALSE(schreibformat("Write"));
}

TEST(SpssZeilen, FehlendeWerteUndWertelabels) {
    EXPECT_EQ(fehlender_wert("   Missing Values: 99"), 99);
    // Of several missing values, only the first is returned.
    EXPECT_EQ(fehlender_wert("MISSING VALUES: -1, 9"), -1);
    EXPECT_FALSE(fehlender_wert("Missing Value: 9"));
    EXPECT_TRUE(ist_wertelabel_kopf("   Value    Label"));
    EXPECT_FALSE(ist_wertelabel_kopf("   Value"));
    EXPECT_EQ(wertelabel("              1    jung"), "   jung");
    EXPECT_EQ(wertelabel("        12"), "");  // a value without label
    EXPECT_FALSE(wertelabel("  1    x"));  // "x" is at column 7: no token starts at 8 or later
}

}  // namespace
}  // namespace zebo::konverter
