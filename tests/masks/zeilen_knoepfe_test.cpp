// Buttons that add or remove lines: new input lines (with and without margin
// numbers) up to the field limit, and hidden result parts shown and hidden.
#include <string>
#include <vector>

#include "masks/raus_rein.h"
#include "plattform/kopflos/kopflos.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

class ZeilenKnoepfe : public MaskenUmgebung {
protected:
    // Every button test here clicks column 3 of the given line.
    void klicke(std::int64_t zeile) { klicke_zelle(zeile, 3); }
    std::vector<std::string> text() {
        std::vector<std::string> t;
        for (std::int64_t i = 1; i <= letzte_zeile_von(id); ++i) t.push_back(zeile(i));
        return t;
    }
    // Lines with `n` fields in all, ten to a line.
    static std::vector<std::string> felder_zeilen(int n) {
        std::vector<std::string> z;
        for (; n > 0; n -= 10) {
            std::string l = "  " + maskenzeile;
            for (int k = 0; k < std::min(n, 10); ++k) l += "[a] ";
            z.push_back(l);
        }
        return z;
    }
};

TEST_F(ZeilenKnoepfe, NeueEingabezeile) {
    // Clicking "00i" inserts a new input line above it, numbered one past the button above, and
    // the button moves down a line.
    lade_maske({maskenzeile_mit(knopf + "05d [Alter]"), maskenzeile_mit(knopf + "00i Weitere Variable"),
                maskenzeile_mit(knopf + "01i Ohne Semikolon"), maskenzeile_mit(knopf + "09d [Gewicht]")});
    klicke(2);
    EXPECT_EQ(zeile(2), maskenzeile_mit(knopf + "06d [ ];"));
    EXPECT_EQ(zeile(3), maskenzeile_mit(knopf + "00i Weitere Variable"));
    klicke(3);
    EXPECT_EQ(zeile(3), maskenzeile_mit(knopf + "07d [ ];"));
    // 8 is the next number, and the button below has 9: no number is free any more.
    klicke(5);
    EXPECT_EQ(zeile(5), maskenzeile_mit(knopf + "08d [ ]"));
    klicke(6);
    EXPECT_EQ(zeile(6), maskenzeile_mit(knopf + "00h [ ]"));
    // Fields 05, 06, 07, 08, 00h and 09 make six in all.
    EXPECT_EQ(felder().size(), 6u);
}

TEST_F(ZeilenKnoepfe, FeldGrenze199) {
    auto maske = felder_zeilen(197);
    maske.push_back(maskenzeile_mit(knopf + "00i Weitere Zeile"));
    lade_maske(maske);
    // The button is the last line, below the 20 field lines.
    const std::int64_t knopf_zeile = letzte_zeile_von(id);
    klicke(knopf_zeile);  // 197 fields: made
    EXPECT_EQ(letzte_zeile_von(id), knopf_zeile + 1);
    klicke(knopf_zeile + 1);  // 198 fields: made
    EXPECT_EQ(letzte_zeile_von(id), knopf_zeile + 2);
    // 197 fields plus the two new lines make 199.
    EXPECT_EQ(felder().size(), 199u);
    EXPECT_TRUE(kopflos::boxen().empty());
    // With 199 fields the next click adds no line and shows a box.
    klicke(knopf_zeile + 2);  // 199 fields: refused
    EXPECT_EQ(letzte_zeile_von(id), knopf_zeile + 2);
    EXPECT_EQ(kopflos::letzte_box_text(), "Keine weiteren Editfelder mehr moeglich");
}

TEST_F(ZeilenKnoepfe, NeueNummerierteZeile) {
    // Lines carry two-character margin numbers; the "00j" button inserts a line numbered one past
    // the line above, and "04" already stands below.
    lade_maske({"01" + maskenzeile + knopf + "01d Variable [Alter]\\", "  " + maskenzeile + knopf + "00j Weitere",
                "04" + maskenzeile + "    Gewicht [ ]\\"});
    klicke(2);
    EXPECT_EQ(zeile(2), "02" + maskenzeile + knopf + "02d [ ]\\");
    klicke(3);
    EXPECT_EQ(zeile(3), "03" + maskenzeile + knopf + "03d [ ]\\");
    // 4 is taken further down.
    klicke(4);
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Kein Speicher mehr für zusätzliches Eingabefeld\n\nSchreiben Sie mehrere (durch Semikolon "
              "getrennte)\nEingaben in dasselbe Eingabefeld");
    EXPECT_EQ(letzte_zeile_von(id), 5);
}

TEST_F(ZeilenKnoepfe, NummerierteZeileKopiertBeschriftung) {
    // In this test the margin number after "0A" is "0B" and after that "0C"; "01j" copies the
    // label up to its first field, with "[ ]\\" after it.
    lade_maske({"0A" + maskenzeile + knopf + "01d Gruppe [1]; Name [x]", "  " + maskenzeile + knopf + "01j Mehr",
                "  " + maskenzeile + knopf + "02j Mehr"});
    klicke(2);
    EXPECT_EQ(zeile(2), "0B" + maskenzeile + knopf + "02d Gruppe [ ]\\");
    klicke(4);  // n = 2: the whole rest of the line above
    EXPECT_EQ(zeile(4), "0C" + maskenzeile + knopf + "03d Mehr");
    // With no numbered line above the button, the click only shows an error box.
    lade_maske({"  " + maskenzeile + knopf + "00j Mehr"});
    klicke(1);
    EXPECT_EQ(kopflos::letzte_box_text(), "Falsche Randziffer in Kurzprog - Ostrow informieren");
}

class ErgebnisTeil : public ZeilenKnoepfe {
protected:
    void SetUp() override {
        ZeilenKnoepfe::SetUp();
        // A result file with a "0As" button whose part is kept in a file beside it.
        lade_maske({"ZEBO-Ergebnisdatei", maskenzeile_mit(knopf + "0As Zeige Ausgabe: Residuen"), "   ---",
                    "Weiter im Ergebnis"});
        // The part's file is named after the mask's file with ".0A" added, the number the button
        // carries.
        datei = tabelle().slots[id].dateiname + ".0A";
        // The last line, " \xF6", is the end line that hiding looks for.
        schreibe_zeilen(datei, {"Residuen der Regression", "  1   0.25", "  2  -0.13", " \xF6"});
    }
    std::string datei;
};

TEST_F(ErgebnisTeil, ZeigenUndVerbergenGibtDenselbenText) {
    const auto vorher = text();
    tabelle().slots[id].geaendert = 0;
    klicke(2);
    EXPECT_EQ(zeile(2), maskenzeile_mit(knopf + "0At Verberge Ausgabe: Residuen"));
    EXPECT_EQ(zeile(4), "Residuen der Regression");
    EXPECT_EQ(zeile(7), " \xF6");
    EXPECT_EQ(zeile(8), "Weiter im Ergebnis");
    EXPECT_EQ(tabelle().slots[id].maskenmodus, 0);
    klicke(2);
    // Hiding removes exactly the inserted lines and turns the button back, so the text equals the
    // starting text, and another round changes nothing.
    EXPECT_EQ(text(), vorher);
    klicke(2);
    klicke(2);
    EXPECT_EQ(text(), vorher);
}

TEST_F(ErgebnisTeil, OhneDateiOderEndzeile) {
    klicke(2);
    // The part's end line is gone: hiding deletes nothing.
    entferne_zeilen(id, 7, 7);
    const auto gezeigt = text();
    klicke(2);
    EXPECT_EQ(text(), gezeigt);
    EXPECT_EQ(kopflos::letzte_box_text(),
              "\n\"Verberge Ausgabe\" nicht möglich\nDatei für diesen Ergebnis-Ausschnitt existiert nicht mehr");
    std::filesystem::remove(datei);
    schreibe_zeilen(datei, {});
    std::filesystem::remove(datei);
    kopflos::boxen_leeren();
    lade_maske({maskenzeile_mit(knopf + "0As Zeige Ausgabe:")});
    // When the part's file is gone, clicking shows a box and the button stays unchanged.
    klicke(1);
    EXPECT_EQ(kopflos::letzte_box_text(), "\nDatei fuer diesen Ergebnis-Ausschnitt existiert nicht mehr");
    EXPECT_EQ(zeile(1), maskenzeile_mit(knopf + "0As Zeige Ausgabe:"));
}

}  // namespace
}  // namespace zebo::test
