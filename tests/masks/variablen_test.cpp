// Variable names and the variables of a field: the declared number, the
// entries of a names file with their rules, reading a field and writing a
// selection back.
#include <fstream>
#include <string>
#include <vector>

#include "masks/variablen_feld.h"
#include "masks/variablen_namen.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

using namespace masken;

class Variablen : public MaskenUmgebung {
protected:
    std::vector<std::string> meldungen() const {
        std::vector<std::string> t;
        for (const auto& b : plattform::kopflos::boxen()) t.push_back(b.text);
        return t;
    }
};

// The third entry "name 14 = x" sits between the "#" marks that open after "Gewicht", so it is
// comment text and only two entries come out.
TEST(Namenseintraege, ZweiFormenAufEinerZeile) {
    // The word "name" and the short form "n", comments between "#" left out.
    const auto e = lies_namens_eintraege("name 12 = Alter; n13=Gewicht  # Kommentar; name 14 = x #");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].nummer, 12);
    EXPECT_EQ(e[0].name, "Alter");
    EXPECT_EQ(e[1].nummer, 13);
    EXPECT_EQ(e[1].name, "Gewicht");
    // "Name" in any case, digits right after the word; no entry inside a word.
    const auto f = lies_namens_eintraege("NAME5=Punkte:Vorname 6 = y; N 7 = z");
    // "Punkte" ends at the ":"; "Vorname 6" holds "name" inside a word and gives no entry, while
    // the lone "N 7" does, so the entries are 5 and 7.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].nummer, 5);
    EXPECT_EQ(f[0].name, "Punkte");
    EXPECT_EQ(f[1].nummer, 7);
}

TEST(Namenseintraege, Namensregeln) {
    // Each case gives a names line, the name expected back and the three flags the entry must
    // carry.
    struct Fall {
        std::string zeile;
        std::string name;
        bool blank, unzulaessig, zu_lang;
    };
    const std::string vierzig(40, 'a');
    // "a_b_c_" puts three "_" within the first 32 characters, so the limit rises from 32 to 35 and
    // the expected name is the first 35 characters.
    const std::string mit_strichen = "a_b_c_" + std::string(40, 'x');
    const std::vector<Fall> faelle{
        {"name 1 = Alter   ", "Alter", false, false, false},
        {"name 1 = Alter in Jahren", "Alter", true, false, false},
        {"name 1 = Netto-Lohn", "Netto-Lohn", false, true, false},
        {"name 1 = " + vierzig, std::string(32, 'a'), false, false, true},
        // Each "_" within the first 32 allows one more character.
        {"name 1 = " + mit_strichen, mit_strichen.substr(0, 35), false, false, true},
    };
    // Each line must yield exactly one entry; the line is streamed into every failure message so a
    // failing case can be told apart.
    for (const Fall& f : faelle) {
        const auto e = lies_namens_eintraege(f.zeile);
        ASSERT_EQ(e.size(), 1u) << f.zeile;
        EXPECT_EQ(e[0].name, f.name) << f.zeile;
        EXPECT_EQ(e[0].blank, f.blank) << f.zeile;
        EXPECT_EQ(e[0].unzulaessig, f.unzulaessig) << f.zeile;
        EXPECT_EQ(e[0].zu_lang, f.zu_lang) << f.zeile;
    }
}

TEST(Vereinbarung, ZahlUndFehler) {
    struct Fall {
        std::string zeile;
        int zahl;
        std::string fehler;
    };
    // The message for no usable number, shared by the zero case and both out-of-range cases.
    const std::string keine = "keine Zahl hinter \"Vereinbare Variable=....\" gefunden";
    // A missing "=" and a missing ";" give two different messages; brackets around the number and
    // blanks before the ";" are both accepted.
    const std::vector<Fall> faelle{
        {"vereinbare variable = [12];", 12, ""},
        {"vereinbare variable =  7 ;", 7, ""},
        {"vereinbare variable 12;", 0, "Schreibfehler in \"Vereinbare Variable=....\""},
        {"vereinbare variable = 12", 0, "Unbekannter Fehler in \"Vereinbare Variable=....\""},
        {"vereinbare variable = 0;", 0, keine},
        // Numbers no table could hold are no number either.
        {"vereinbare variable = 2147483647;", 0, keine},
        {"vereinbare variable = 99999999999999999999;", 0, keine},
    };
    // Every case is read with the same second argument, so only the line varies.
    for (const Fall& f : faelle) {
        const auto v = lies_vereinbarung(f.zeile, 19);
        EXPECT_EQ(v.zahl, f.zahl) << f.zeile;
        EXPECT_EQ(v.fehler, f.fehler) << f.zeile;
    }
}

TEST(FeldListe, KompaktUndNummern) {
    // A run of at least three consecutive numbers becomes "first:last", and the "V" stands once
    // before the whole list: 3,4,5,6 gives "3:6", but the two-number run 9,10 stays as written.
    EXPECT_EQ(kompakte_liste({3, 4, 5, 6, 9, 10}), "V3:6,9,10");
    // Descending runs are compacted too: 7,6,5 gives "7:5", and the following 1 is listed alone.
    EXPECT_EQ(kompakte_liste({7, 6, 5, 1}), "V7:5,1");
    EXPECT_EQ(kompakte_liste({1, 2, 4}), "V1,2,4");
    EXPECT_EQ(kompakte_liste({}), "");
    // Bare numbers, joined by "," unless another separator is passed.
    EXPECT_EQ(nummern_liste({3, 4, 12}), "3,4,12");
    EXPECT_EQ(nummern_liste({3, 4}, '+'), "3+4");
}

TEST(FeldListe, LesenUndZurueckschreiben) {
    // A list of 12 variables, with names reachable by number as the index.
    variablen_liste l(12);
    l.namen[2] = "Gruppe";
    l.namen[3] = "Alter";
    struct Fall {
        std::string feld;
        std::vector<int> nummern;
    };
    // Accepted forms: "V" numbers, bare numbers with blanks, ranges in either direction ("V6:4"
    // gives 6,5,4), names in any case, a range between a name and a number ("Gruppe:V4" gives
    // 2,3,4), and "+" or "*" as separators.
    const std::vector<Fall> faelle{
        {"V3:6,9,10", {3, 4, 5, 6, 9, 10}},
        {" 1 , 12 ", {1, 12}},
        {"V6:4", {6, 5, 4}},
        {"alter, Gruppe,v7", {3, 2, 7}},
        {"Gruppe:V4", {2, 3, 4}},
        {"V1+V2*V5", {1, 2, 5}},
        {"", {}},
    };
    for (const Fall& f : faelle) {
        // The status starts empty, and the loop below indexes it by each number read, so it relies
        // on the call having sized it.
        std::vector<signed char> status;
        const feld_lesung r = lies_feld_variablen(f.feld, l, status);
        EXPECT_EQ(r.fehler, "") << f.feld;
        EXPECT_EQ(r.nummern, f.nummern) << f.feld;
        for (int n : f.nummern) EXPECT_EQ(status[static_cast<std::size_t>(n)], gewaehlt) << f.feld;
    }
    // What was read is written back in the same order.
    std::vector<signed char> status;
    // The compact form from the read numbers is the field text itself, so reading and writing back
    // round-trip unchanged.
    EXPECT_EQ(kompakte_liste(lies_feld_variablen("V3:6,9,10", l, status).nummern), "V3:6,9,10");
}

TEST(FeldListe, Fehler) {
    variablen_liste l(12);
    l.namen[3] = "Alter";
    // One message serves every number outside 1 to 12: 13, 0, and both range ends past the limit,
    // however many digits they have.
    const std::string zu_klein =
        "Die Zahl der vereinbarten Variablen ist kleiner als die Nummer einer Variablen im Eingabefeld";
    struct Fall {
        std::string feld;
        std::string anfang;
    };
    const std::vector<Fall> faelle{
        {"V13", zu_klein},
        {"V0", zu_klein},
        {"V5:99999", zu_klein},
        {"V5:99999999999999999999999", zu_klein},
        {"Gewicht", "In Eingabefeld steht nicht auswählbarer oder falsch geschriebener Variablenname\n\n         'Gewicht'"},
        {"V3,Alter", "FEHLER !!!\nVariable 3 mehrfach fuer Analyse selektiert"},
    };
    // On any error no numbers come back, and every status entry is left "frei", so nothing stays
    // half-marked.
    for (const Fall& f : faelle) {
        std::vector<signed char> status;
        const feld_lesung r = lies_feld_variablen(f.feld, l, status);
        // rfind with position 0 returning 0 means the message begins with the expected text.
        EXPECT_EQ(r.fehler.rfind(f.anfang, 0), 0u) << f.feld << ": " << r.fehler;
        EXPECT_TRUE(r.nummern.empty());
        for (signed char s : status) EXPECT_EQ(s, frei) << f.feld;
    }
    // A variable another list took cannot be named again.
    std::vector<signed char> status(13, frei);
    status[4] = vergeben;
    EXPECT_EQ(lies_feld_variablen("V3:5", l, status).fehler,
              "Im Editierfeld wird die Variable\n\n   V4\n\nangegeben, die\n\nnicht zuvor für die Analyse ausgewählt "
              "worden ist\n\noder bereits für eine andere Variablengruppe ausgewählt wurde");
}

TEST(FeldListe, TextFuerFeld) {
    // A list of 300 variables; "nur_nummer" on variable 2 has it written by number though it has a
    // name.
    variablen_liste l(300);
    l.namen[1] = "Alter";
    l.namen[2] = "Netto-Lohn";
    l.nur_nummer[2] = 1;
    // No names at all: the compact numbers.
    EXPECT_EQ(text_fuer_feld({3, 4, 5, 6, 9, 10}, l).text, "V3:6,9,10");
    // Names; a name that may not stand in a field is written by its number.
    const feld_text f = text_fuer_feld({1, 2, 7}, l);
    // Variable 2 appears as "V2" because of "nur_nummer", and 7 as "V7" because it has no name.
    EXPECT_EQ(f.text, "Alter,V2,V7");
    EXPECT_EQ(f.hinweis.rfind("Variablenname(n) enthalten Blank", 0), 0u);
    // Names too long for the field: the numbers, with the note.
    for (int k = 10; k <= 40; ++k) l.namen[static_cast<std::size_t>(k)] = "Langer_Variablenname_" + std::to_string(k);
    std::vector<int> viele;
    for (int k = 10; k <= 40; ++k) viele.push_back(k);
    const feld_text g = text_fuer_feld(viele, l);
    EXPECT_EQ(g.text, "V10:40");
    EXPECT_EQ(g.hinweis, "Eintrag der Variablennamen in Eingabefeld ist zu lang !!\nZebo setzt fie Variablennummern ein");
    // Even the numbers do not fit: nothing is written.
    std::vector<int> verstreut;
    // The 150 odd numbers from 1 to 299 have no run to compact, and a fresh list without names
    // gives an empty text and an error instead.
    for (int k = 1; k <= 300; k += 2) verstreut.push_back(k);
    const feld_text h = text_fuer_feld(verstreut, variablen_liste(300));
    EXPECT_EQ(h.text, "");
    EXPECT_EQ(h.fehler, "Eintrag in Eingabefeld ist zu lang !!!");
}

TEST(ListenEintrag, BeschriftungUndNummer) {
    variablen_liste l(1200);
    l.namen[12] = "Alter";
    // The label "V<n>:" is padded to five characters before the name: "V5:" gets two blanks,
    // "V12:" one, and "V100:" and "V1200:" none.
    EXPECT_EQ(l.eintrag(5), "V5:  ");
    EXPECT_EQ(l.eintrag(12), "V12: Alter");
    EXPECT_EQ(l.eintrag(100), "V100:");
    EXPECT_EQ(l.eintrag(1200), "V1200:");
    EXPECT_EQ(nummer_aus_eintrag(l.eintrag(12)), 12);
    // Text not starting with a "V" label gives 0.
    EXPECT_EQ(nummer_aus_eintrag("Alter"), 0);
    // Looking up a name ignores case.
    EXPECT_EQ(l.nummer_von("ALTER"), 12);
}

TEST_F(Variablen, NamensdateiDerMaske) {
    const TempOrdner ordner;
    const std::string vierzig(40, 'b');
    // The names file mixes a "#" comment line, both entry forms, two over-long names (40 and 41
    // characters) and an entry for number 0.
    schreibe_zeilen(ordner.datei("v.nam"), {"# Namen #", "name 12 = Alter; n13=Gewicht", "name 2 = " + vierzig,
                                            "name 3 = " + vierzig + "c", "name 0 = nie"});
    lade_maske({"  Vereinbare Variable = [20];", "  inkludiere_ohne_ausgabe \"" + ordner.datei("v.nam") + "\";",
                "  name 4 = Frei;"});
    const auto l = baue_variablen_liste(id, 3);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->zahl, 20);
    EXPECT_EQ(l->namen[12], "Alter");
    EXPECT_EQ(l->namen[13], "Gewicht");
    // Both over-long names are cut to 32 characters; this checks the one for variable 2.
    EXPECT_EQ(l->namen[2], std::string(32, 'b'));
    EXPECT_EQ(l->namen[4], "Frei");  // from the mask's own name fields
    // The cut is reported once, though two names were cut.
    const std::string schnitt =
        "In Datei der Variablennamen wurden Variablennamen gefunden,\ndie mehr als 32 Zeichen lang sind\n\n"
        "Variablennamen nach 32 Zeichen abgeschnitten";
    // The box list holds exactly one message, so the two cuts are reported once.
    EXPECT_EQ(meldungen(), std::vector<std::string>{schnitt});
    // And not again in the same program run.
    ASSERT_TRUE(baue_variablen_liste(id, 3).has_value());
    // A second build in the same run adds no box.
    EXPECT_EQ(meldungen().size(), 1u);
}

TEST_F(Variablen, NummerUeberDerVereinbartenZahl) {
    const TempOrdner ordner;
    schreibe_zeilen(ordner.datei("v.nam"), {"name 1 = a", "name 9 = b", "name 2 = c"});
    // The names file is named here by "#xvarnamx" with single quotes, and lists variable 9 where
    // only 8 are declared.
    lade_maske({"  Vereinbare Variable = [8];", "  #xvarnamx '" + ordner.datei("v.nam") + "'"});
    // A number above the declared count gives no list at all, only the box checked next.
    EXPECT_FALSE(baue_variablen_liste(id, 1).has_value());
    EXPECT_EQ(letzte_box().rfind("Variablennamen gefunden, deren Variablennummer V9\ngrößer ist, als die Zahl der "
                                 "vereinbarten Variablen =8",
                                 0),
              0u);
}

TEST_F(Variablen, UnsinnigeNamensdateiOhneAbsturz) {
    // Bytes of every value, over-long lines and a line without its end.
    std::string muell;
    // 7919 is odd and so coprime with 256, so (k * 7919) % 256 passes through every byte value
    // once in each 256 steps of k.
    for (int k = 0; k < 5000; ++k) muell.push_back(static_cast<char>((k * 7919) % 256));
    // A name of 3000 "_" and a last line of 600 "x" with no line end follow the junk bytes.
    muell += "\nname 3 = " + std::string(3000, '_') + "\nn2=" + std::string(600, 'x');
    const TempOrdner ordner;
    std::ofstream(ordner.datei("m.nam"), std::ios::binary) << muell;
    lade_maske({"  Vereinbare Variable = [9];", "  #xvarnamx \"" + ordner.datei("m.nam") + "\""});
    const auto l = baue_variablen_liste(id, 2);
    ASSERT_TRUE(l.has_value());
    // Junk must still give a list, and every name for 1 to 9 stays within 64 characters.
    for (int k = 1; k <= 9; ++k) EXPECT_LE(l->namen[static_cast<std::size_t>(k)].size(), 64u) << k;
}

TEST_F(Variablen, FehlendeAngaben) {
    // Without a "Vereinbare Variable" line neither the count nor a names file can be found, and
    // each failure shows its own box.
    lade_maske({"  Analyse-Variable = [V1];"});
    EXPECT_FALSE(lies_vereinbarte_zahl(id).has_value());
    EXPECT_EQ(letzte_box().rfind("Zebo muss wissen, wieviele Variable vereinbart sind", 0), 0u);
    EXPECT_FALSE(finde_namens_datei(id, true).has_value());
    EXPECT_EQ(letzte_box(), "Keine Datei der Variablennamen gefunden");
    // An include line without a file name gives a message ending in " !", unlike the one before.
    lade_maske({"  Vereinbare Variable = [3];", "  inkludiere 15 ;"});
    EXPECT_FALSE(finde_namens_datei(id, true).has_value());
    EXPECT_EQ(letzte_box(), "Keine Datei der Variablennamen gefunden !");
    lade_maske({"  Vereinbare Variable = [3];", "  inkludiere \"/gibt/es/nicht.nam\";"});
    // A names file that does not exist still gives a list, but one without names, plus a box
    // naming the path.
    const auto l = baue_variablen_liste(id, 1);
    ASSERT_TRUE(l.has_value());
    EXPECT_FALSE(l->hat_namen);
    EXPECT_EQ(letzte_box(), "/gibt/es/nicht.nam\n\nDatei der Variablennamen\nnicht gefunden");
}

}  // namespace
}  // namespace zebo::test
