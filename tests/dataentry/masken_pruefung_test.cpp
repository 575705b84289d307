// The check of a loaded entry mask: statements, definitions, skip rules and
// the form, each failure with its message; the width correction.
#include <gtest/gtest.h>

#include "dataentry/masken_pruefung.h"
#include "dataentry/masken_text.h"
#include "plattform/kopflos/kopflos.h"
#include "tests/dataentry/beispiel.h"

namespace zebo::test {
namespace {

using namespace dateneingabe;
namespace kopflos = plattform::kopflos;

// Fixture: each test edits the lines of the generated example mask and runs pruefe_maske on them,
// which fills m and felder and may rewrite lines when it corrects a width.
class MaskenPruefung : public ::testing::Test {
protected:
    // The headless platform records message boxes, which boxen() reads back.
    void SetUp() override { kopflos::installiere(); }

    // gtest builds a new fixture for each test, so every test starts from the unedited text.
    std::vector<std::string> zeilen = als_zeilen(masken_text(beispiel_maske(), 5));
    eingabe_maske m;
    std::vector<feld_ort> felder;

    // Clears earlier boxes first, so boxen() lists only this check's messages.
    bool pruefe(int laenge = 120, pruef_anlass anlass = pruef_anlass::laden) {
        kopflos::boxen_leeren();
        return pruefe_maske(zeilen, laenge, anlass, m, felder);
    }
    std::vector<std::string> boxen() const {
        std::vector<std::string> t;
        for (const auto& b : kopflos::boxen()) t.push_back(b.text);
        return t;
    }
    // Index of the first line that contains text, or -1.
    int zeile_mit(const std::string& text) const {
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    // Replaces the first occurrence of alt in the first line that has it. An empty neu deletes the
    // text, which the failure cases use to drop a statement or a value. A missing alt fails the
    // test.
    void ersetze(const std::string& alt, const std::string& neu) {
        const int i = zeile_mit(alt);
        ASSERT_GE(i, 0) << alt;
        zeilen[static_cast<std::size_t>(i)].replace(zeilen[static_cast<std::size_t>(i)].find(alt), alt.size(), neu);
    }
};

TEST_F(MaskenPruefung, DieErzeugteMaskeIstGueltig) {
    ASSERT_TRUE(pruefe()) << ::testing::PrintToString(boxen());
    EXPECT_TRUE(boxen().empty());
    EXPECT_EQ(m.variablen_zahl, 6);
    EXPECT_EQ(m.datensatz_zahl, 100);
    EXPECT_EQ(m.datendatei, "/d/umfrage.fre");
    EXPECT_EQ(m.zeboprogramm, "/d/umfrage.zeb");
    // var() counts from 1: var(5) is the free text of width 40.
    EXPECT_EQ(m.var(5).feld_breite, 40);
    ASSERT_EQ(m.regeln.size(), 2u);
    EXPECT_EQ(m.regeln[1].kode, 9);
    ASSERT_EQ(felder.size(), 6u);
    // A feld_ort marks the "[" column, with the "]" placed breite + 1 further on. For example, a
    // width-1 field at column c has "]" at c + 2. Field k belongs to variable k + 1.
    for (std::size_t k = 0; k < felder.size(); ++k) {
        const std::string& z = zeilen[static_cast<std::size_t>(felder[k].zeile)];
        EXPECT_EQ(z[static_cast<std::size_t>(felder[k].spalte)], '[');
        EXPECT_EQ(z[static_cast<std::size_t>(felder[k].spalte + felder[k].breite + 1)], ']');
        EXPECT_EQ(felder[k].breite, m.var(static_cast<int>(k) + 1).feld_breite);
    }
}

// Keywords are matched without regard to case, and a file name in single quotes may contain
// spaces.
TEST_F(MaskenPruefung, GrossKleinschreibungUndNamenMitLeerzeichen) {
    ersetze("Eingabemaske.Anfang", "EINGABEMASKE.ANFANG");
    ersetze("Variablendefinitionen.Ende", "variablendefinitionen.ende");
    ersetze("\"/d/umfrage.fre\"", "'/d/mein Ordner/umfrage.fre'");
    ASSERT_TRUE(pruefe()) << ::testing::PrintToString(boxen());
    EXPECT_EQ(m.datendatei, "/d/mein Ordner/umfrage.fre");
}

TEST_F(MaskenPruefung, VariableMehrfachDefiniert) {
    // The columns must match the generated text exactly, because ersetze looks for this exact
    // text.
    ersetze("     3         1         6", "     2         1         6");
    EXPECT_FALSE(pruefe());
    EXPECT_EQ(boxen(), (std::vector<std::string>{"V2 mehrfach definiert"}));
}

TEST_F(MaskenPruefung, ZuBreitesFeldWirdVerengt) {
    // The field of V2 (width 1) two characters wider.
    pruefe();
    const feld_ort vorher = felder[1], v3 = felder[2];
    std::string& z = zeilen[static_cast<std::size_t>(vorher.zeile)];
    // Two spaces after V2's "[" widen its field from 1 to 3.
    z.insert(static_cast<std::size_t>(vorher.spalte + 1), "  ");
    const std::size_t laenge = z.size();
    // A wrong width is corrected with a message rather than refused.
    ASSERT_TRUE(pruefe()) << ::testing::PrintToString(boxen());
    EXPECT_EQ(boxen(), (std::vector<std::string>{"Feldbreite bei V2 stimmt nicht mit\ndefinierter Feldbreite von 1 "
                                                 "ueberein\n\nFeldbreite wird angepasst."}));
    EXPECT_EQ(felder[1].breite, 1);
    // The "]" moves back to spalte + 2 and the two spaces go after it. The line keeps its length,
    // and V3 stays two columns right of its old place.
    EXPECT_EQ(z.substr(static_cast<std::size_t>(vorher.spalte), 4), "[ ] ");
    EXPECT_EQ(z.size(), laenge);  // the "]" moved left, nothing else moved
    EXPECT_EQ(felder[2].spalte, v3.spalte + 2);
}

TEST_F(MaskenPruefung, ZuSchmalesFeldWirdVerbreitertAberNieUeberDieZeilenlaenge) {
    pruefe();
    const feld_ort f = felder[4];  // V5, width 40
    // Removing 10 of V5's 40 spaces leaves a width of 30.
    zeilen[static_cast<std::size_t>(f.zeile)].erase(static_cast<std::size_t>(f.spalte + 1), 10);
    const std::vector<std::string> schmal = zeilen;
    ASSERT_TRUE(pruefe()) << ::testing::PrintToString(boxen());
    EXPECT_EQ(felder[4].breite, 40);
    // The field is padded back to 40 spaces between its brackets.
    EXPECT_EQ(zeilen[static_cast<std::size_t>(f.zeile)].substr(static_cast<std::size_t>(f.spalte), 42),
              "[" + std::string(40, ' ') + "]");
    // With lines of 60 characters the widened line would not fit.
    zeilen = schmal;
    // With a 60-character limit the widened line would not fit, so the check fails without writing
    // a line over 60.
    EXPECT_FALSE(pruefe(60));
    EXPECT_EQ(boxen().back(), "Fehler in der Eingabemaske");
    EXPECT_LE(zeilen[static_cast<std::size_t>(f.zeile)].size(), 60u);
}

TEST_F(MaskenPruefung, FehlermeldungenDerAnweisungenUndTabellen) {
    // One case: the text to replace, its replacement, and the messages expected in order.
    struct fall {
        const char* alt;
        const char* neu;
        std::vector<std::string> meldungen;
    };
    const std::vector<fall> faelle = {
        {"Datendatei          = \"/d/umfrage.fre\"", "", {"In der Eingabemaske fehlt die Anweisung\nDatendatei = ..."}},
        {"\"/d/umfrage.fre\"", "", {"Nach der Anweisung Datendatei = ...\nfehlt der Name der Datendatei"}},
        // A name cut at the line's end (an over-long line split on loading) is no name.
        {"/d/umfrage.fre\"", "/d/umf", {"Nach der Anweisung Datendatei = ...\nfehlt der Name der Datendatei"}},
        {"Zeboprogramm        = \"/d/umfrage.zeb\"", "", {"In der Eingabemaske fehlt die Anweisung\nZeboprogramm = ..."}},
        {"\"/d/umfrage.zeb\"", "", {"Nach der Anweisung Zeboprogramm = ...\nfehlt der Name des Zeboprogramms"}},
        {"Variablenzahl       = 6", "", {"In der Eingabemaske fehlt die Anweisung\nVARIABLENZAHL"}},
        {"= 6 (exakte", "= (exakte", {"Nach der Anweisung VARIABLENZAHL = ...\nfehlt die Zahl der Variablen"}},
        {"= 6 (exakte", "= 1001 (exakte", {"Zu viele Variablen vereinbart\nMaximal 1000 möglich."}},
        {"= 6 (exakte", "= 5 (exakte", {"Variablennummer überschreitet\ndefiniertes Maximum"}},
        {"Variablendefinitionen.Anfang", "", {"Befehlswort VARIABLENDEFINITIONEN.ANFANG fehlt."}},
        {"Variablendefinitionen.Ende", "", {"Befehlswort VARIABLENDEFINITIONEN.ENDE fehlt."}},
        {"     4         1         6         9         1         2 ", "     4         1         6",
         {"Fehler in der Variablendef.\n bei V4"}},
        {"     4         1         6         9         1", "     4         1       600         9         1",
         {"Breite der OG = 3 groesser als def. Breite=1\nSetze Breite von V4 mind. gleich =3"}},
        {"     4         1         6         9", "     4        10         6         9",
         {"Breite der UG = 2 groesser als def. Breite=1\nSetze Breite von V4 mind. gleich =2"}},
        {"     4         1         6         9", "     4         1         6        99",
         {"Breite von KW = 2 groesser als def. Breite=1\nSetze Breite von V4 mind. gleich =2"}},
        {"Sprungdefinitionen.Ende", "", {"Befehlswort SPRUNGDEFINITIONEN.ENDE fehlt."}},
        {"        2         2         3         4         0 ", "        2         2         3", {"Fehler in der Sprungdef.\n bei V2"}},
        // A rule reaching beyond the variables, or backwards, is refused when loaded.
        {"        2         2         3         4 ", "        2         2         3        40 ", {"Fehler in der Sprungdef.\n bei V2"}},
        {"        2         2         3         4 ", "        2         2         5         4 ", {"Fehler in der Sprungdef.\n bei V2"}},
        // A code wider than a field it fills would be cut to another value; so would a negative one.
        {"        3         4         0 ", "        3         4        10 ", {"Fehler in der Sprungdef.\n bei V2"}},
        {"     4         1         6         9", "     4        -1         6         9",
         {"Breite der UG = 2 groesser als def. Breite=1\nSetze Breite von V4 mind. gleich =2"}},
        {"Eingabemaske.Ende", "", {"Befehlswort EINGABEMASKE.ENDE fehlt.", "Fehler in der Eingabemaske"}},
    };
    // Each case starts again from the unedited lines.
    const std::vector<std::string> original = zeilen;
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.alt);
        zeilen = original;
        ersetze(f.alt, f.neu);
        EXPECT_FALSE(pruefe());
        EXPECT_EQ(boxen(), f.meldungen);
        // A failed check leaves no field positions behind.
        EXPECT_TRUE(felder.empty());
    }
}

// With the reason nachpruefen, a missing Zeboprogramm statement gets its own message text.
TEST_F(MaskenPruefung, ZeboprogrammFehltBeimNachpruefen) {
    ersetze("Zeboprogramm        = \"/d/umfrage.zeb\"", "");
    EXPECT_FALSE(pruefe(120, pruef_anlass::nachpruefen));
    EXPECT_EQ(boxen(), (std::vector<std::string>{"In der Eingabemaske fehlt die Anweisung\nZebopgrogramm = ..."}));
}

TEST_F(MaskenPruefung, KlammernUndFeldzahl) {
    pruefe();
    const std::vector<std::string> original = zeilen;
    const feld_ort f = felder[2];
    // Refers by index into zeilen, so it still points at V3's line after zeilen is reassigned.
    auto z = [&]() -> std::string& { return zeilen[static_cast<std::size_t>(f.zeile)]; };

    // The "]" sits at spalte + breite + 1; blanking it leaves V3 open.
    z()[static_cast<std::size_t>(f.spalte + f.breite + 1)] = ' ';  // V3 without "]"
    EXPECT_FALSE(pruefe());
    EXPECT_EQ(boxen().front(), "oeffnender Klammer (=[) geht keine\nschliessende Klammer (=]) voraus bei V3");

    zeilen = original;
    z()[static_cast<std::size_t>(f.spalte)] = ' ';  // V3 without "["
    EXPECT_FALSE(pruefe());
    EXPECT_EQ(boxen().front(), "schliessender Klammer (=[) geht keine\noeffnende Klammer (=]) voraus bei V3");

    zeilen = original;
    // A seventh field after V6 gives seven fields for six variables.
    zeilen[static_cast<std::size_t>(felder[5].zeile)] += " V7 [ ]";  // one field more than variables
    EXPECT_FALSE(pruefe());
    EXPECT_EQ(boxen().front(), "Definierte Variablenzahl (=6) ist ungleich\nVariablenzahl in der Eingabemaske (=7) ");

    zeilen = original;
    // Removes V3's field entirely: breite + 2 characters from its "[" through its "]".
    z().replace(static_cast<std::size_t>(f.spalte), static_cast<std::size_t>(f.breite + 2), "");
    // The later fields are taken for the variables before them (and corrected) until the count fails.
    EXPECT_FALSE(pruefe());
    const auto b = boxen();
    ASSERT_GE(b.size(), 2u);
    // The count mismatch comes just before the closing general message.
    EXPECT_EQ(b[b.size() - 2], "Definierte Variablenzahl (=6) ist ungleich\nVariablenzahl in der Eingabemaske (=5) ");
    EXPECT_EQ(b.back(), "Fehler in der Eingabemaske");
}

// 1000 variables are accepted, while the earlier case shows that 1001 is refused.
TEST(MaskenGroesse, TausendVariablenGehenTausendundeinsNicht) {
    kopflos::installiere();
    eingabe_maske gross;
    gross.variablen_zahl = 1000;
    gross.datendatei = "/d/g.fre";
    gross.zeboprogramm = "/d/g.zeb";
    // 1002 entries: index 0 and the last one are unused, as in beispiel_maske.
    gross.variablen.assign(1002, variablen_def{1, 9, 0, 1, zahl_mit_pruefung});
    std::vector<std::string> zeilen = als_zeilen(masken_text(gross, 5));
    eingabe_maske m;
    std::vector<feld_ort> felder;
    kopflos::boxen_leeren();
    ASSERT_TRUE(pruefe_maske(zeilen, 120, pruef_anlass::laden, m, felder));
    // Every one of the 1000 fields is found, and nothing needs correcting.
    EXPECT_EQ(felder.size(), 1000u);
    EXPECT_TRUE(kopflos::boxen().empty());
}

}  // namespace
}  // namespace zebo::test
