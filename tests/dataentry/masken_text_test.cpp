// The writers of the mask file and of the generated program, byte for byte.
#include <gtest/gtest.h>

#include "dataentry/masken_text.h"
#include "dataentry/programm_text.h"
#include "tests/dataentry/beispiel.h"

namespace zebo::test {
namespace {

using namespace dateneingabe;

// Every field line of the form starts with this prefix, so the expected lines below are built from
// it.
const std::string maskenzeile = "  \xAD ";  // two blanks, the OEM mask-line marker, a blank

// Builds a mask of n variables that all have bounds 1 to 999, missing-value code 0, the given
// width and type zahl_mit_pruefung, so only count and width change between tests. The vector holds
// two entries more than variablen_zahl says.
eingabe_maske gleiche_variablen(int n, int breite) {
    eingabe_maske m;
    m.variablen_zahl = n;
    m.variablen.assign(static_cast<std::size_t>(n) + 2, variablen_def{1, 999, 0, breite, zahl_mit_pruefung});
    return m;
}

TEST(MaskenText, DreiVariablenDerBreiteDreiStehenInEinerZeile) {
    const std::string feld = " [   ]    ";  // " [", three blanks, "] ", 14 - (8 + 3) filler blanks
    // The text opens with a newline, so its first line is empty. Each field is its label plus
    // bracketed blanks of the field's width plus filler, 4 + 10 = 14 columns here. A 50-dash rule
    // ends the text without a newline.
    const std::string erwartet = "\nEingabemaske.Anfang\n\n  \xF8\n" + maskenzeile + "  V1" + feld + "  V2" + feld +
                                 "  V3" + feld + "\n  \xA8 \n\nEingabemaske.Ende\n" + std::string(50, '-');
    // The second argument is the number of fields a line may hold; three fields stay below that
    // limit of five, so all of them sit in one line.
    EXPECT_EQ(formular_text(gleiche_variablen(3, 3), 5), erwartet);
}

TEST(MaskenText, ZeilenbruchNachFeldzahlUndVorSpalte70) {
    // Twelve fields of width 3, five a line: 5 + 5 + 2; labels right-aligned.
    const auto zeilen = als_zeilen(formular_text(gleiche_variablen(12, 3), 5));
    // Split at newlines the form gives 11 lines: empty, start marker, empty, opening line, three
    // field lines for 5 + 5 + 2 fields, closing line, empty, end marker and rule.
    ASSERT_EQ(zeilen.size(), 11u);
    EXPECT_EQ(zeilen[4].substr(0, 10), maskenzeile + "  V1 [");
    EXPECT_EQ(zeilen[5].substr(0, 10), maskenzeile + "  V6 [");
    // Labels take four columns, so the two-digit V11 has one leading blank instead of two.
    EXPECT_EQ(zeilen[6].substr(0, 10), maskenzeile + " V11 [");
    EXPECT_EQ(zeilen[7], "  \xA8 ");
    // Fields of width 20 with 5 a line: only two fit left of column 70.
    const auto breit = als_zeilen(formular_text(gleiche_variablen(3, 20), 5));
    // Each field takes 6 + 20 + 2 = 28 columns. After the 4-column prefix, two fields end at
    // column 60, and a third would reach 88, past 70.
    EXPECT_EQ(breit[4], maskenzeile + "  V1 [" + std::string(20, ' ') + "]   V2 [" + std::string(20, ' ') + "] ");
    EXPECT_EQ(breit[5], maskenzeile + "  V3 [" + std::string(20, ' ') + "] ");
    // A field wider than the form gets a line of its own, its label before it.
    const auto ueberbreit = als_zeilen(formular_text(gleiche_variablen(1, 80), 5));
    EXPECT_EQ(ueberbreit[4], maskenzeile + "  V1");
    // The field line then starts with the bracket right after the prefix, without any label
    // columns.
    EXPECT_EQ(ueberbreit[5], maskenzeile + " [" + std::string(80, ' ') + "] ");
}

TEST(MaskenText, KopfDefinitionenUndSprungtabelle) {
    const eingabe_maske m = beispiel_maske();
    EXPECT_EQ(kopf_text(m),
              "#EmkPrg\nVariablenzahl       = 6 (exakte Zahl)\n"
              "Datensatzzahl       = 100 (ungefaehre Zahl der Datensaetze plus Reserve)\n"
              "Datendatei          = \"/d/umfrage.fre\"\nZeboprogramm        = \"/d/umfrage.zeb\"\n"
              "F4 = Ein-/Ausschalten des Eingabemodus           **Hilfe 61**\n" +
                  std::string(50, '-'));
    // Each number in the definitions table is right-aligned, first in 6 columns and then in 10,
    // and every row ends with a blank. The rule under the header has 58 dashes and the closing one
    // has 59.
    const auto d = als_zeilen(definitionen_text(m));
    EXPECT_EQ(d[1], "DEFINITION DER EINGABEMASKE");
    EXPECT_EQ(d[4], "Variablendefinitionen.Anfang                     **Hilfe 62**");
    EXPECT_EQ(d[6], "  VarNr  Untergrenze Obergrenze KeinWert  Breite      Typ");
    EXPECT_EQ(d[7], std::string(58, '-'));
    EXPECT_EQ(d[8], "     1        16        99         0         2         2 ");
    EXPECT_EQ(d[12], "     5         0         0         0        40         0 ");
    EXPECT_EQ(d[14], std::string(59, '-'));
    EXPECT_EQ(d[15], "Variablendefinitionen.Ende");
    const auto s = als_zeilen(sprung_text(m));
    EXPECT_EQ(s[1], "Sprungdefinitionen.Anfang                        **Hilfe 63**");
    EXPECT_EQ(s[3], "Sprungvar      Wert   von Var   bis Var      Kode");
    // The row holds jump variable 2, value 2, the variables 3 to 4 and code 0, in the columns of
    // the header at s[3].
    EXPECT_EQ(s[5], "        2         2         3         4         0 ");
    EXPECT_EQ(s[7], std::string(49, '-'));
    EXPECT_EQ(s[8], "Sprungdefinitionen.Ende");
    // Without rules there is no closing rule line.
    eingabe_maske ohne = m;
    ohne.regeln.clear();
    EXPECT_EQ(sprung_text(ohne), "\nSprungdefinitionen.Anfang                        **Hilfe 63**\n"
                                 "\nSprungvar      Wert   von Var   bis Var      Kode\n" +
                                     std::string(49, '-') + "\nSprungdefinitionen.Ende\n");
}

TEST(ProgrammText, WieDieMaskeEsSchreibt) {
    const std::string erwartet =
        "#ZebPrg               #\n\nVEREINBARE\n Variable = 6;\n\nANFANG"
        "\n Programm = 5;\n Quantitative_V = V1:4,6;\nEnde_Programmparameter\n"
        "\nZeichenvariable = V5;\nZV_Laenge 5=\n    40;"
        "\n\nLese V1:6 aus Datei 1 \"/d/umfrage.fre\" Format frei\n leerzu Ende;"
        "\n V1(0=KW)\n V2:4,6(9=KW)"
        "\n V3:4(0=KW)   # KW aus Sprunganweisung #"
        "\n V3(7=KW)   # KW aus Sprunganweisung #"
        "\n Ganzzahlvariable 1 Byte = V2:4,6;\n Ganzzahlvariable 1 Byte = V1;"
        "\n Schreibe V1:6 in Datei 2 \"/d/umfrage.DIR\" Format Direkt;\n Gehe_in_Programm\n Gehe_zu Lese\nENDE"
        "\n\nANFANG\n Programm = 6;\n Variable=V1:6;\n Option 8 = Datei 1 \"/d/umfrage.INK\";"
        "\nENDE_PROGRAMMPARAMETER\n Gehe_in_Programm\nENDE"
        "\n\nANFANG\n Schreibe Nub in Datei 1 \"/d/umfrage.NUB\";\nENDE\n";
    // Variables that share a missing-value code are listed together, as V2:4,6 for code 9. The two
    // lines marked with the jump-rule comment carry codes from the mask's jump rule.
    EXPECT_EQ(programm_text(beispiel_maske()), erwartet);
}

TEST(ProgrammText, SprungkodeInnerhalbDerGrenzenGibtKeineKeinWertZeile) {
    eingabe_maske m = beispiel_maske();
    m.regeln = {{2, 2, 3, 4, 5}, {2, 1, 6, 6, 9}};  // 5 lies in 1..6, 9 is V6's missing-value code
    const std::string t = programm_text(m);
    EXPECT_EQ(t.find("KW aus Sprunganweisung"), std::string::npos);
    // Integer storage needs the width to equal the upper bound's digits, 3 and 4 digits take 2 bytes.
    m.var(1) = {0, 120, 999, 3, zahl_mit_pruefung};
    // The upper bound 120 has three digits, which matches width 3, and that gives the 2-byte line.
    EXPECT_NE(programm_text(m).find("\n Ganzzahlvariable 2 Byte = V1;"), std::string::npos);
    m.var(1) = {0, 120, 9999, 4, zahl_mit_pruefung};
    // With width 4 against the three digits of 120, V1 gets no integer storage line at all.
    EXPECT_EQ(programm_text(m).find("Byte = V1;"), std::string::npos);
}

TEST(ProgrammText, ListenUndErweiterungen) {
    // Runs of consecutive numbers collapse to first:last, so 1,2,3 becomes 1:3 and 7,8 becomes
    // 7:8, while 5 and 10 stay single.
    EXPECT_EQ(variablen_liste({1, 2, 3, 5, 7, 8, 10}), "1:3,5,7:8,10");
    EXPECT_EQ(variablen_liste({4}), "4");
    struct fall {
        const char* name;
        const char* erwartet;
    };
    // Only the extension after the last dot of the file name changes; dots in directories or
    // earlier in the name stay. A name without an extension gets .DIR appended, as /d.x/ohne
    // shows.
    for (const fall f : {fall{"/d/a.zeb", "/d/a.DIR"}, fall{"/home/u/projekt.v2/umfrage.zeb", "/home/u/projekt.v2/umfrage.DIR"},
                         fall{"/d/umfrage.2024.zeb", "/d/umfrage.2024.DIR"}, fall{"/d.x/ohne", "/d.x/ohne.DIR"}})
        EXPECT_EQ(ersetze_erweiterung(f.name, "DIR"), f.erwartet) << f.name;
}

}  // namespace
}  // namespace zebo::test
