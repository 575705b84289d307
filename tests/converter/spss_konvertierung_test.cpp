// The SPSS conversion against hand-derived programs.
//
// Derivation of daten/spss11_erwartet.zeb (settings: 10 variables, names of
// 16 characters, labels as names, cut, "Format direkt+frei"):
// - The header "Name ... Position" (second token POSITION) starts the
//   variables. Labels are columns after the name's delimiter to column 69,
//   trimmed: "Alter (Jahre)" -> brackets become "." -> "Alter .Jahre.";
//   "Monatliches Nettoeinkommen in Euro" is cut to 16 "Monatliches Nett";
//   the blank label of NAME falls back to the name; "Frage: gut/schlecht?"
//   is cut to "Frage: gut/schle" and ":" "/" become ".".
// - Value labels: the first after a "Value Label" header gets ":\n" + 7
//   blanks, each further "\n" + 6 blanks + ","; "mittel; alt" -> "mittel. alt";
//   "sehr viel zu viel Alter" is cut to 16. Q5 has no header, so its labels
//   continue GESCHL's list with ",". "männlich" is written in code page 850.
// - Formats F3, F1, F8.2, A20, F2 give widths 3,1,8,20,2; variable 3 has 2
//   decimals; missing values 99, 9, 9 give V1(99=KW) and V2:3(9=KW).
// - Counters: names 13+10+16+4+16 (+2 each) = 69; 7 labels + 100 = 107;
//   label lengths 4+11+16+8+8+2+4 (+2 each) = 67; 4*5+600 = 620.
// - Integers: width 2 (V5) and width 1 (V2) are 1-byte, width 3 (V1) 2-byte.
// daten/spss11_erwartet.dat: "," -> "." everywhere (also in the text
// "Erna, Schulze"), the empty line dropped, every line ends in CR LF.
//
// daten/spss12_erwartet.zeb (12.0 layout, 20 variables, 8 characters, SPSS
// names, accept, "Format fix"): names are never cut or cleaned of length
// (EINKOMMEN_NETTO_MONAT), "V#1" -> "V.1"; the long value label "sehr alt
// und weise" is kept whole; names 5+21+3+6 (+2) = 43, labels 4+18 (+2) = 26,
// 2+100 = 102 labels, 4*4+600 = 616; missing -1 for V1, V2, V4 gives
// V1:2(-1=KW) and V4(-1=KW); decimals 0,2,0,0 give "0,2,2*0".
#include <gtest/gtest.h>

#include "converter/fortschritts_melder.h"
#include "converter/konvertierung.h"
#include "converter/spss_leser.h"
#include "hilfen.h"

namespace zebo::konverter {
namespace {

using namespace konverter_test;

konverter_einstellungen spss11() {
    konverter_einstellungen e;
    e.variablenzahl = 10;
    e.namenslaenge = 16;
    e.namensquelle = 1;
    e.spss_version = 1;
    e.anpassung = 1;
    e.datenausgabe = 1;
    e.eingabedatei = "spss11.txt";
    e.datendatei = "spss11.dat";
    e.programmdatei = "spss11.zeb";
    return e;
}

konverter_einstellungen spss12() {
    konverter_einstellungen e;
    e.variablenzahl = 20;
    e.namenslaenge = 8;
    e.namensquelle = 2;
    e.spss_version = 2;
    e.anpassung = 3;
    e.datenausgabe = 3;
    e.eingabedatei = "spss12.txt";
    e.datendatei = "spss12.dat";
    e.programmdatei = "spss12.zeb";
    return e;
}

TEST(SpssKonvertierung, Layout11MitDatenUmschreibung) {
    arbeitsordner ordner;
    ordner.hole("spss11.txt");
    ordner.hole("spss11.dat");
    testumgebung t;
    ASSERT_EQ(konvertiere_spss(spss11(), t.u), 0);
    EXPECT_EQ(lies("spss11.zeb"), lies(daten_ordner() / "spss11_erwartet.zeb"));
    EXPECT_EQ(lies("spss11.dat"), lies(daten_ordner() / "spss11_erwartet.dat"));
    EXPECT_EQ(lies("spss11.@@@"), lies(daten_ordner() / "spss11.dat"));  // the original, byte for byte
    ASSERT_EQ(t.boxen.size(), 1u);
    EXPECT_EQ(t.boxen[0].titel, "Mitteilung");
    EXPECT_EQ(t.block, std::vector<std::string>{"spss11.zeb"});
    EXPECT_EQ(t.sanduhr, (std::vector<bool>{true, false}));
}

// A large data file: the listing and the rewrite of the data each report their
// progress in percent and end with -1; the rewritten data are still right.
TEST(SpssKonvertierung, GrosseDatendateiMeldetIhrenFortschritt) {
    arbeitsordner ordner;
    ordner.hole("spss11.txt");
    // The fixture's last line has no line end; the rewrite gives each one.
    const std::string stueck = lies(daten_ordner() / "spss11.dat") + "\r\n";
    const std::string erwartet_stueck = lies(daten_ordner() / "spss11_erwartet.dat");
    ASSERT_TRUE(endet_mit(erwartet_stueck, "\r\n"));
    std::string daten, erwartet;
    while (daten.size() < 12'000'000) {
        daten += stueck;
        erwartet += erwartet_stueck;
    }
    schreibe("spss11.dat", daten);
    testumgebung t;
    std::vector<int> gemeldet;
    t.u.fortschritt = [&](int prozent) { gemeldet.push_back(prozent); };
    fortschritts_melder::setze_verzoegerung(std::chrono::milliseconds(0));
    const int ergebnis = konvertiere_spss(spss11(), t.u);
    fortschritts_melder::setze_verzoegerung(std::chrono::milliseconds(500));
    ASSERT_EQ(ergebnis, 0);
    EXPECT_TRUE(lies("spss11.dat") == erwartet);  // 12 MB: no diff printed
    ASSERT_GE(gemeldet.size(), 3u);
    EXPECT_EQ(gemeldet.back(), -1);
    for (std::size_t i = 0; i + 1 < gemeldet.size(); ++i) {
        EXPECT_GE(gemeldet[i], 0);
        EXPECT_LE(gemeldet[i], 100);
    }
}

TEST(SpssKonvertierung, ZweiteKonvertierungBehaeltDieKopieDesOriginals) {
    arbeitsordner ordner;
    ordner.hole("spss11.txt");
    ordner.hole("spss11.dat");
    testumgebung t;
    ASSERT_EQ(konvertiere_spss(spss11(), t.u), 0);
    ASSERT_EQ(konvertiere_spss(spss11(), t.u), 0);
    EXPECT_EQ(lies("spss11.@@@"), lies(daten_ordner() / "spss11.dat"));
    EXPECT_EQ(lies("spss11.dat"), lies(daten_ordner() / "spss11_erwartet.dat"));
}

TEST(SpssKonvertierung, Layout12OhneDatendatei) {
    arbeitsordner ordner;
    ordner.hole("spss12.txt");
    testumgebung t;
    ASSERT_EQ(konvertiere_spss(spss12(), t.u), 0);
    EXPECT_EQ(lies("spss12.zeb"), lies(daten_ordner() / "spss12_erwartet.zeb"));
    // Variable 2 has decimals, but there is no data file to rewrite.
    ASSERT_EQ(t.boxen.size(), 2u);
    EXPECT_EQ(t.boxen[0].titel, "FEHLER");
    EXPECT_EQ(t.boxen[0].text, "Datendatei kann nicht geoeffnet werden");
    EXPECT_FALSE(std::filesystem::exists("spss12.@@@"));
    EXPECT_FALSE(std::filesystem::exists("spss12.dat"));
    EXPECT_EQ(t.block.size(), 1u);
}

TEST(SpssKonvertierung, FalschesLayoutFindetKeineVariablen) {
    const std::pair<const char*, int> faelle[] = {{"spss11.txt", 2}, {"spss12.txt", 1}};
    for (const auto& [liste, layout] : faelle) {
        SCOPED_TRACE(liste);
        arbeitsordner ordner;
        ordner.hole(liste, "liste.txt");
        testumgebung t;
        auto e = spss11();
        e.eingabedatei = "liste.txt";
        e.spss_version = layout;
        ASSERT_EQ(konvertiere_spss(e, t.u), 0);
        const std::string programm = lies("spss11.zeb");
        EXPECT_NE(programm.find("#;\r\n#FEHLER: Keine Variablen gefunden. \r\n"
                                "ABHILFE: M\x94glicherweise falsche SPSS-Version definiert.#\r\n"),
                  std::string::npos);
        EXPECT_NE(programm.find("Lese V1:0 aus Datei 1"), std::string::npos);
        ASSERT_EQ(t.boxen.size(), 2u);
        EXPECT_EQ(t.boxen[0].text, "Keine Variablen gefunden.");
        EXPECT_EQ(t.boxen[1].titel, "Mitteilung");
    }
}

TEST(SpssKonvertierung, MehrVariablenAlsVereinbart) {
    arbeitsordner ordner;
    ordner.hole("spss11.txt");
    ordner.hole("spss11.dat");
    testumgebung t;
    auto e = spss11();
    e.variablenzahl = 2;
    ASSERT_EQ(konvertiere_spss(e, t.u), 0);
    const std::string programm = lies("spss11.zeb");
    const std::string ende = ";\r\nN2=Geschlecht:\r\n       m\x84nnlich\r\n      ,weiblich"
                             "\r\n#FEHLER: Es sollen mehr Variablen eingelesen werden"
                             "\r\n         als vereinbart wurden"
                             "\r\nABHILFE: Vereinbare groessere Variablenzahl#";
    ASSERT_GE(programm.size(), ende.size());
    EXPECT_EQ(programm.substr(programm.size() - ende.size()), ende);  // no tail
    ASSERT_EQ(t.boxen.size(), 2u);
    EXPECT_EQ(t.boxen[0].text, "Mehr Variable als vereinbart");
    EXPECT_EQ(t.boxen[1].titel, "Mitteilung");
    EXPECT_EQ(lies("spss11.dat"), lies(daten_ordner() / "spss11.dat"));  // the data file is not touched
}

TEST(SpssKonvertierung, FehlendeListe) {
    arbeitsordner ordner;
    testumgebung t;
    ASSERT_EQ(konvertiere_spss(spss11(), t.u), 1);
    const std::string programm = lies("spss11.zeb");
    const std::string ende = "ANFANG\r\n\r\n#Fehler: SPSS-Dictionary kann nicht geoeffnet werden";
    EXPECT_EQ(programm.substr(programm.size() - ende.size()), ende);
    ASSERT_EQ(t.boxen.size(), 1u);
    EXPECT_EQ(t.boxen[0].titel, "FEHLER");
    EXPECT_EQ(t.boxen[0].text, "SPSS-Dictionary kann nicht geoeffnet werden");
    EXPECT_TRUE(t.block.empty());
}

TEST(SpssKonvertierung, BinaereOderOrdnerAlsListe) {
    arbeitsordner ordner;
    std::string binaer = lies(daten_ordner() / "spss11.txt");
    binaer.insert(200, std::string("\0\x01\xff", 3));
    schreibe("binaer.txt", binaer);
    std::filesystem::create_directory("ordner.txt");
    for (const char* liste : {"binaer.txt", "ordner.txt"}) {
        SCOPED_TRACE(liste);
        testumgebung t;
        auto e = spss11();
        e.eingabedatei = liste;
        EXPECT_EQ(konvertiere_spss(e, t.u), 1);
        ASSERT_EQ(t.boxen.size(), 1u);
        EXPECT_EQ(t.boxen[0].text, "SPSS-Dictionary kann nicht geoeffnet werden");
        EXPECT_TRUE(t.block.empty());
    }
}

// A program name that equals the listing or the data file would destroy it
// when it is opened for writing: refused before anything is written.
TEST(SpssKonvertierung, ProgrammUeberschreibtKeineEingabe) {
    arbeitsordner ordner;
    ordner.hole("spss11.txt", "umfrage.zeb");
    ordner.hole("spss11.dat", "daten.ZEB");
    const std::pair<const char*, const char*> faelle[] = {
        {"umfrage.zeb", "x.dat"}, {"umfrage.ZEB", "x.dat"}, {"spss11.txt", "daten.zeb"}};
    for (const auto& [liste, programm] : faelle) {
        testumgebung t;
        auto e = spss11();
        e.eingabedatei = liste;
        e.datendatei = "daten.ZEB";
        e.programmdatei = programm;
        if (std::string(programm) == "x.dat") e.programmdatei = liste;
        EXPECT_EQ(konvertiere_spss(e, t.u), 1);
        ASSERT_EQ(t.boxen.size(), 1u);
        EXPECT_EQ(t.boxen[0].text, "Datei für ZEBO-Programm kann nicht geöffnet werden");
    }
    EXPECT_EQ(lies("umfrage.zeb"), lies(daten_ordner() / "spss11.txt"));
    EXPECT_EQ(lies("daten.ZEB"), lies(daten_ordner() / "spss11.dat"));
}

TEST(SpssKonvertierung, ProgrammNichtAnlegbar) {
    arbeitsordner ordner;
    ordner.hole("spss11.txt");
    for (const std::string& programm : {std::string("fehlt/x.zeb"), std::string(""), "/" + std::string(300, 'x')}) {
        testumgebung t;
        auto e = spss11();
        e.programmdatei = programm;
        EXPECT_EQ(konvertiere_spss(e, t.u), 1);
        ASSERT_EQ(t.boxen.size(), 1u);
        EXPECT_EQ(t.boxen[0].titel, "FEHLER");
        EXPECT_EQ(t.boxen[0].text, "Datei für ZEBO-Programm kann nicht geöffnet werden");
    }
}

struct merkt_fragen : namens_rueckfrage {
    std::vector<std::string> gefragt;
    std::string korrigiere(const std::string& vorschlag) override {
        gefragt.push_back(vorschlag);
        return "Antwort";
    }
};

TEST(SpssKonvertierung, RueckfrageFuerZuLangeLabelsUndWertelabels) {
    arbeitsordner ordner;
    ordner.hole("spss11.txt");
    testumgebung t;
    merkt_fragen fragen;
    t.u.rueckfrage = &fragen;
    auto e = spss11();
    e.anpassung = 2;
    e.datendatei = "";
    ASSERT_EQ(konvertiere_spss(e, t.u), 0);
    // Each too-long text is asked once, in listing order.
    EXPECT_EQ(fragen.gefragt, (std::vector<std::string>{"sehr viel zu viel Alter", "Monatliches Nettoeinkommen in Euro",
                                                        "Frage: gut/schlecht?"}));
    const std::string programm = lies("spss11.zeb");
    EXPECT_NE(programm.find("\r\n      ,Antwort;\r\nN2=Geschlecht"), std::string::npos);
    EXPECT_NE(programm.find("\r\nN3=Antwort;\r\nN4=NAME;\r\nN5=Antwort\r\n"), std::string::npos);
    EXPECT_NE(programm.find("rueckfragen"), std::string::npos);
}

TEST(SpssKonvertierung, SchlussJeNachDatenausgabe) {
    struct fall {
        int datenausgabe;
        const char* im_programm;
        const char* in_der_meldung;
    };
    const fall faelle[] = {
        {0, "Leerzu Ende\r\n   Feld    3,1,8,20,2;\r\nV1(99=KW)\r\nV2:3(9=KW)\r\nGehe_in_Programm", "Dateien:\n   die Datei der Variablennamen spss11.NAM"},
        {2, "V2:3(9=KW)\r\nSchreibe V1:5 in Datei 2 \"spss11.FRE\" Format frei;\r\n\r\nGehe_in_Programm",
         "Dateien:\n   den Zebo-Datenfile spss11.FRE    (im Format FREI)\n   die Datei"},
        {3, "V2:3(9=KW)\r\nSchreibe V1:5 in Datei 2 \"spss11.FIX\" Format Fix \r\n   Feld    3,1,8,20,2\r\n   Dezimal 2*0,2,2*0;\r\nGehe_in_Programm",
         "Dateien:\n   den Zebo-Datenfile spss11.FIX    (im Format FIX)\n   die Datei"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datenausgabe);
        arbeitsordner ordner;
        ordner.hole("spss11.txt");
        testumgebung t;
        auto e = spss11();
        e.datenausgabe = f.datenausgabe;
        e.datendatei = "";
        ASSERT_EQ(konvertiere_spss(e, t.u), 0);
        EXPECT_NE(lies("spss11.zeb").find(f.im_programm), std::string::npos);
        EXPECT_NE(t.boxen.back().text.find(f.in_der_meldung), std::string::npos);
    }
}

TEST(SpssKonvertierung, Abschlussmeldung) {
    arbeitsordner ordner;
    ordner.hole("spss11.txt");
    testumgebung t;
    auto e = spss11();
    e.datendatei = "";
    ASSERT_EQ(konvertiere_spss(e, t.u), 0);
    EXPECT_EQ(t.boxen.back().titel, "Mitteilung");
    EXPECT_EQ(t.boxen.back().art, art_mitteilung);
    EXPECT_EQ(t.boxen.back().text,
              "FERTIG\n\nNach Klick auf den OK-Knopf wird das Programm\n\"SPSS/Excel nach Zebo\" verlassen\n\n"
              "Zebo läd dann das von ihm selbst erzeugte Zebo-Programm\n\n   spss11.zeb\n\n"
              "Rechnen Sie dieses - durch Klick auf den Knopf RECHNE\n\n"
              "Dieses Zebo-Programm erzeugt folgende Dateien:"
              "\n   den Zebo-Datenfile spss11.FRE    (im Format FREI)"
              "\n   den binären Zebo-Datenfile spss11.DIR    (im Format DIREKT)"
              "\n   die Datei der Variablennamen spss11.NAM"
              "\n   die inkludierbare Datei der beigeordneten Variablen und Variablennamen spss11.INK"
              "\n   die binäre Datei der beigeordneten Variablen und Variablennamen spss11.NUB");
}

TEST(SpssKonvertierung, ZuGrosseTabelleBeendetMitFeher) {
    arbeitsordner ordner;
    ordner.hole("spss11.txt");
    testumgebung t;
    auto e = spss11();
    e.variablenzahl = 2000000000;
    const int ergebnis = konvertiere_spss(e, t.u);
    if (ergebnis == ergebnis_kein_speicher) {
        ASSERT_EQ(t.boxen.size(), 1u);
        EXPECT_EQ(t.boxen[0].titel, "FEHER");
        EXPECT_EQ(t.boxen[0].text, "zu wenig freier Speicherplatz vorhanden");
        EXPECT_FALSE(std::filesystem::exists("spss11.zeb"));
        EXPECT_TRUE(t.block.empty());
    } else {
        GTEST_SKIP() << "the machine granted 40 GB";
    }
}

}  // namespace
}  // namespace zebo::konverter
