// The Excel conversion.
//
// Derivation of daten/tabelle_erwartet.zeb and .DAT (10 variables, names in
// the first line, "Format direkt+frei"; the table is code page 1252 with
// CR LF line ends, which are dropped before the fields are split):
// - Line 1 has 4 fields: n = 4; the names go out unchanged but in code page
//   850 ("Größe" -> 47 94 E1 65), lengths 4+5+5+3 = 17 (no + 2).
// - "Meier, Hans" -> "Meier. Hans", text, width 11+3 = 14; "35" number width
//   2; "1,80" -> "1.80" number width 4, 2 decimals; "Köln" text width 7. The
//   items 'Meier. Hans'__ 35__ 1.80__ 'Köln'__ take 33 columns: one line.
// - "O'Brien" -> 'O^Brien'; empty cells are "KW "; "-3,5" -> -3.5 (integer
//   part "-3", width 4).
// - "Müller" (3 fields, ragged): "1.234,5" -> "1.234.5" has two "." and is
//   text: column 3 becomes text for good, width 7+3 = 10.
// - The last line has 5 fields: the fifth is written to the data file; the
//   "x" makes column 2 text of width 4; "Bonn" keeps column 4 at 7.
// - All 4 columns are text: Quantitative_V=V; (empty), Zeichenvariable V1:4,
//   ZV_Laenge 14,4,10,7, no integer declarations; 4*4+600 = 616; A_NAMEN 0.
// - The data values stay in code page 1252; every line ends in CR LF.
#include "converter/excel_leser.h"

#include <gtest/gtest.h>

#include "converter/dateinamen.h"
#include "converter/konvertierung.h"
#include "hilfen.h"

namespace zebo::konverter {
namespace {

using namespace konverter_test;

konverter_einstellungen tabelle(const std::string& eingabe = "tabelle.txt") {
    konverter_einstellungen e;
    e.variablenzahl = 10;
    e.namenslaenge = 16;
    e.namensquelle = 1;
    e.anpassung = 1;
    e.datenausgabe = 1;
    e.eingabedatei = eingabe;
    e.programmdatei = *programm_name(eingabe);
    return e;
}

TEST(ExcelFelder, Klassifizierung) {
    struct fall {
        const char* roh;
        feld_art art;
        const char* feld;
        const char* eintrag;
    };
    const fall faelle[] = {
        {"", feld_art::fehlend, "", "KW "},
        {"   ", feld_art::fehlend, "", "KW "},
        {"12,5", feld_art::zahl, "12.5", "12.5  "},
        {" -3,5 ", feld_art::zahl, "-3.5", "-3.5  "},
        {"+7", feld_art::zahl, "+7", "+7  "},
        {"-", feld_art::zahl, "-", "-  "},
        {"1.234,5", feld_art::text, "1.234.5", "'1.234.5'  "},
        {"Meier, Hans", feld_art::text, "Meier. Hans", "'Meier. Hans'  "},
        {"abc", feld_art::text, "abc", "'abc'  "},
        {"1-2", feld_art::text, "1-2", "'1-2'  "},
        {"1e5", feld_art::text, "1e5", "'1e5'  "},
        {"O'Brien", feld_art::text, "O'Brien", "'O^Brien'  "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.roh);
        std::string feld = f.roh;
        const feld_art art = klassifiziere(feld);
        EXPECT_EQ(art, f.art);
        EXPECT_EQ(feld, f.feld);
        EXPECT_EQ(daten_eintrag(feld, art), f.eintrag);
    }
}

variable spalte(std::initializer_list<const char*> werte) {
    variable v;
    for (const char* w : werte) {
        std::string feld = w;
        const feld_art art = klassifiziere(feld);
        zaehle_feld(v, feld, art);
    }
    return v;
}

TEST(ExcelFelder, Spaltenstatistik) {
    const variable zahlen = spalte({"3", "12,25", "-1", ""});
    EXPECT_EQ(zahlen.typ, 2);
    EXPECT_EQ(zahlen.breite, 5);
    EXPECT_EQ(zahlen.dezimalen, 2);
    const variable gemischt = spalte({"7", "x", "123456"});  // once text, always text
    EXPECT_EQ(gemischt.typ, 1);
    EXPECT_EQ(gemischt.breite, 4);
    const variable leer = spalte({"", " "});
    EXPECT_EQ(leer.typ, 0);
    EXPECT_EQ(leer.breite, 0);
    const variable punkt = spalte({"12."});  // a "." without decimals adds nothing
    EXPECT_EQ(punkt.breite, 2);
    EXPECT_EQ(punkt.dezimalen, 0);
}

TEST(ExcelFelder, DatenzeilenBrechenBei78) {
    daten_zeile zeile;
    std::string aus;
    zeile.beginne();
    // Items of 10: after 7 of them the sum is 70, the 8th makes 80 > 78.
    for (int i = 0; i < 9; ++i) zeile.fuege_an("'abcdef'  ", aus);
    EXPECT_EQ(aus, std::string(70, ' ').replace(0, 70, [] {
                  std::string s;
                  for (int i = 0; i < 7; ++i) s += "'abcdef'  ";
                  return s;
              }()) + "\n'abcdef'  'abcdef'  ");
    // An item that reaches exactly 78 stays on the line.
    aus.clear();
    zeile.beginne();
    zeile.fuege_an(std::string(75, 'x'), aus);
    zeile.fuege_an("KW ", aus);
    EXPECT_EQ(aus.find('\n'), std::string::npos);
}

TEST(ExcelKonvertierung, TabelleMitNamenszeile) {
    arbeitsordner ordner;
    ordner.hole("tabelle.txt");
    testumgebung t;
    auto e = tabelle();
    ASSERT_EQ(konvertiere_excel(e, t.u), 0);
    EXPECT_EQ(e.datendatei, "tabelle.DAT");
    EXPECT_EQ(lies("tabelle.zeb"), lies(daten_ordner() / "tabelle_erwartet.zeb"));
    EXPECT_EQ(lies("tabelle.DAT"), lies(daten_ordner() / "tabelle_erwartet.DAT"));
    ASSERT_EQ(t.boxen.size(), 1u);
    EXPECT_EQ(t.boxen[0].titel, "Mitteilung");
    EXPECT_NE(t.boxen[0].text.find("   tabelle.zeb\n"), std::string::npos);
    EXPECT_EQ(t.block, std::vector<std::string>{"tabelle.zeb"});
}

TEST(ExcelKonvertierung, OhneNamenszeileIstDieErsteZeileDaten) {
    arbeitsordner ordner;
    schreibe("t.txt", "1\t2,5\r\nx\t3\n");
    testumgebung t;
    auto e = tabelle("t.txt");
    e.namensquelle = 2;
    e.datenausgabe = 2;
    ASSERT_EQ(konvertiere_excel(e, t.u), 0);
    EXPECT_EQ(lies("t.DAT"), "1  2.5  \r\n'x'  3  \r\n");
    const std::string programm = lies("t.zeb");
    EXPECT_EQ(programm.find("\r\nName1="), std::string::npos);
    EXPECT_NE(programm.find("= keine\r\n"), std::string::npos);
    EXPECT_NE(programm.find("# V_NAMEN_LAENGE  =       0; #"), std::string::npos);
    EXPECT_NE(programm.find("Quantitative_V=V2;\r\n"), std::string::npos);
    EXPECT_NE(programm.find("Zeichenvariable = V1;\r\nLese V1:2 aus Datei 1 \"t.DAT\" Format Frei Leerzu Ende;"
                            "\r\nSchreibe V1:2 in Datei 2 \"t.FRE\" Format frei;\r\n"),
              std::string::npos);
}

TEST(ExcelKonvertierung, LangeZeilenBleibenEinDatensatz) {
    arbeitsordner ordner;
    std::string zeile;
    for (int i = 0; i < 3000; ++i) zeile += "123456,5\t";  // 27000 bytes, more than any fixed buffer
    zeile.pop_back();
    schreibe("breit.txt", zeile + "\r\n" + zeile + "\r\n");
    testumgebung t;
    auto e = tabelle("breit.txt");
    e.namensquelle = 2;
    e.variablenzahl = 3000;
    ASSERT_EQ(konvertiere_excel(e, t.u), 0);
    const std::string daten = lies("breit.DAT");
    // 3000 items of 10 columns. The running length restarts at 0 with the
    // item that broke the line, so the first line takes 7 items and every
    // further one 8: 1 + 375 lines a record (2992 = 374 * 8, one left), 2 records.
    EXPECT_EQ(std::count(daten.begin(), daten.end(), '\n'), 2 * 376);
    EXPECT_EQ(std::count(daten.begin(), daten.end(), '.'), 6000);
    EXPECT_NE(lies("breit.zeb").find("Lese V1:3000 aus"), std::string::npos);
}

TEST(ExcelKonvertierung, MehrFelderAlsVereinbart) {
    for (const char* text : {"a\tb\tc\r\n1\t2\t3\r\n", "a\tb\r\n1\t2\t3\r\n"}) {
        SCOPED_TRACE(text);
        arbeitsordner ordner;
        schreibe("t.txt", text);
        testumgebung t;
        auto e = tabelle("t.txt");
        e.variablenzahl = 2;
        ASSERT_EQ(konvertiere_excel(e, t.u), 0);
        const std::string programm = lies("t.zeb");
        const std::string ende = "\r\n#FEHLER: Es sollen mehr Variablen eingelesen werden"
                                 "\r\n         als vereinbart wurden"
                                 "\r\nABHILFE: Vereinbare groessere Variablenzahl#";
        ASSERT_GE(programm.size(), ende.size());
        EXPECT_EQ(programm.substr(programm.size() - ende.size()), ende);
        ASSERT_EQ(t.boxen.size(), 2u);
        EXPECT_EQ(t.boxen[0].text, "Mehr Variable als vereinbart");
        EXPECT_EQ(t.boxen[1].titel, "Mitteilung");
    }
}

// An input named like an output would be emptied before it is read.
TEST(ExcelKonvertierung, EingabeWirdNieUeberschrieben) {
    struct fall {
        const char* eingabe;
        const char* meldung;
    };
    const fall faelle[] = {
        {"umfrage.zeb", "Datei für ZEBO-Programm kann nicht geöffnet werden"},
        {"umfrage.ZEB", "Datei für ZEBO-Programm kann nicht geöffnet werden"},
        {"umfrage.DAT", "Ziel-Datendatei kann nicht geoeffnet werden"},
        {"umfrage.dat", "Ziel-Datendatei kann nicht geoeffnet werden"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        arbeitsordner ordner;
        ordner.hole("tabelle.txt", f.eingabe);
        testumgebung t;
        auto e = tabelle(f.eingabe);
        EXPECT_EQ(konvertiere_excel(e, t.u), 1);
        EXPECT_EQ(lies(f.eingabe), lies(daten_ordner() / "tabelle.txt"));
        ASSERT_EQ(t.boxen.size(), 1u);
        EXPECT_EQ(t.boxen[0].titel, "FEHLER");
        EXPECT_EQ(t.boxen[0].text, f.meldung);
        EXPECT_TRUE(t.block.empty());
    }
}

TEST(ExcelKonvertierung, FehlendeBinaereUndLeereEingabe) {
    arbeitsordner ordner;
    schreibe("binaer.txt", std::string("a\tb\r\n\x7f" "ELF\0\0\x01\r\n", 13));
    schreibe("leer.txt", "");
    {
        testumgebung t;
        auto e = tabelle("fehlt.txt");
        EXPECT_EQ(konvertiere_excel(e, t.u), 1);
        EXPECT_EQ(t.boxen.at(0).text, "EXCEL-Txt-Datei kann nicht geoeffnet werden");
        const std::string programm = lies("fehlt.zeb");
        EXPECT_TRUE(endet_mit(programm, "ANFANG\r\n\r\n#Fehler: EXCEL-Txt-Datei kann nicht geoeffnet werden"));
        EXPECT_FALSE(std::filesystem::exists("fehlt.DAT"));
    }
    {
        testumgebung t;
        auto e = tabelle("binaer.txt");
        EXPECT_EQ(konvertiere_excel(e, t.u), 1);
        EXPECT_EQ(t.boxen.at(0).text, "EXCEL-Txt-Datei kann nicht geoeffnet werden");
        EXPECT_FALSE(std::filesystem::exists("binaer.DAT"));
        EXPECT_TRUE(t.block.empty());
    }
    {
        testumgebung t;
        auto e = tabelle("leer.txt");
        EXPECT_EQ(konvertiere_excel(e, t.u), 0);
        EXPECT_EQ(lies("leer.DAT"), "");
        EXPECT_EQ(t.boxen.at(0).text, "Keine Variablen gefunden.");
        const std::string programm = lies("leer.zeb");
        EXPECT_NE(programm.find("#\r\n#FEHLER: Keine Variablen gefunden.#\r\n\r\n#---Diesen Block"), std::string::npos);
        EXPECT_NE(programm.find("Lese V1:0 aus"), std::string::npos);
    }
}

TEST(ExcelKonvertierung, ZuLangerProgrammnameWirdAbgelehnt) {
    arbeitsordner ordner;
    ordner.hole("tabelle.txt");
    testumgebung t;
    konverter_einstellungen e = tabelle();
    e.programmdatei = std::string(252, 'p') + ".zeb";  // 256 characters
    EXPECT_EQ(konvertiere_excel(e, t.u), 1);
    EXPECT_EQ(t.boxen.at(0).text, "Datei für ZEBO-Programm kann nicht geöffnet werden");
    EXPECT_FALSE(std::filesystem::exists("tabelle.DAT"));
}

}  // namespace
}  // namespace zebo::konverter
