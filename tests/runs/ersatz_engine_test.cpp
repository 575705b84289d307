// The stand-in engine: its command-line reading, its result layout and
// codes, and one whole run through the real process and its datagram.
#include <gtest/gtest.h>

#include "runs/ergebnis.h"
#include "tests/runs/lauf_umgebung.h"
#include "tools/qzebo_ersatz/ersatz.h"

namespace zebo::test {

// zerlege fills an aufruf from the seven '+'-separated fields; in the flag field 2 means ansi,
// matching befehlszeile's 1/2 encoding.
TEST(ErsatzEngine, LiestDieSiebenFelder) {
    ersatz::aufruf a;
    ASSERT_TRUE(ersatz::zerlege("0/b+/b/P.ZEB+/b/P.ERG+65537+2+2+7", a));
    EXPECT_EQ(a.basis, "/b");
    EXPECT_EQ(a.programm, "/b/P.ZEB");
    EXPECT_EQ(a.ergebnis, "/b/P.ERG");
    EXPECT_EQ(a.rahmen, 65537);
    EXPECT_EQ(a.art, 2);
    EXPECT_TRUE(a.ansi);
    EXPECT_EQ(a.nummer, 7);
    // Rejected inputs: an empty line, only six fields, a first character other than '0', and a
    // frame value of 0.
    for (const char* falsch : {"", "0/b+/p+/e+1+0+1", "X/b+/p+/e+1+0+1+1", "0/b+/p+/e+0+0+1+1"})
        EXPECT_FALSE(ersatz::zerlege(falsch, a)) << falsch;
}

// Graph numbers have three columns: more graph keywords than that must not crash the engine.
TEST(ErsatzEngine, TausendGrafikenWerdenBei999Begrenzt) {
    ersatz::aufruf a;
    ASSERT_TRUE(ersatz::zerlege("0/b+/b/P.ZEB+/b/P.ERG+9+0+1+1", a));
    std::string programm = "#ZebP\r\n";
    // 1001 graph keywords: the text must still name Grafik999 and never Grafik1000.
    for (int i = 0; i < 1001; ++i) programm += "DEMO-GRAFIK\r\n";
    const ersatz::ergebnis e = ersatz::rechne(a, programm);
    EXPECT_NE(e.text.find("Grafik999"), std::string::npos);
    EXPECT_EQ(e.text.find("Grafik1000"), std::string::npos);
}

TEST(ErsatzEngine, CodesUndZeilenDerVorfuehrworte) {
    ersatz::aufruf a;
    ASSERT_TRUE(ersatz::zerlege("0/b+/b/P.ZEB+/b/P.ERG+9+0+1+1", a));
    struct fall {
        const char* programm;
        int code;
        const char* zeile;
    };
    const fall faelle[] = {
        {"#ZebP\r\nrechne\r\n", 100, "Ende des Ergebnisses"},
        {"#ZebP\r\nDEMO-WARNUNG\r\n", 110, "* WARNUNG in Zeile 2"},
        {"#ZebP\r\nDEMO-WARNUNG\r\nDEMO-FEHLER\r\n", 120, "* FEHLER in Zeile 3"},
        {"#ZebP\r\nDEMO-WARNUNG DEMO-STILL\r\n", 111, "* WARNUNG"},
        {"#ZebP\r\nDEMO-HILFE 45\r\n", 100, "**Hilfe 45**"},
        {"", 120, "* FEHLER: Programmdatei"},
    };
    for (const fall& c : faelle) {
        const ersatz::ergebnis e = ersatz::rechne(a, c.programm);
        EXPECT_EQ(e.code, c.code) << c.programm;
        EXPECT_NE(e.text.find(c.zeile), std::string::npos) << c.programm;
        // The first CRLF must be where "\r\nZEBO-Ergebnisdatei *\r\n" begins, so the second line
        // is exactly that text.
        EXPECT_EQ(e.text.find("\r\nZEBO-Ergebnisdatei *\r\n"), e.text.find("\r\n")) << "second line";
    }
}

using ErsatzLauf = LaufTest;

TEST_F(ErsatzLauf, F9BisZumErgebnisFensterUndF6) {
#ifdef ZEBO_ERSATZ_ENGINE
    // The built engine is copied under the name the frame runs, ZEBO_RSC/QZEBOG.EXE below the test
    // base.
    fs::copy_file(ZEBO_ERSATZ_ENGINE, basis_ / "ZEBO_RSC" / "QZEBOG.EXE");
    const int id = oeffne_programm("PROGS/DEMO.zeb",
                                   {"#MskPrg Vorfuehrung", "DEMO-WARNUNG", "DEMO-FEHLER", "DEMO-HILFE 45", "DEMO-GRAFIK"});
    ASSERT_GE(id, 0);
    // Confirms the name proposal that the run would otherwise wait for.
    bestaetige_namen();
    befehl(IDM_RECHNE);
    // The run goes through a real process, so the test waits until the result window appears.
    ASSERT_TRUE(warte_bis([&] { return fenster_mit_titel(pfad("PROGS/DEMO.ERG")) >= 0; }));
    const int erg = fenster_mit_titel(pfad("PROGS/DEMO.ERG"));
    EXPECT_EQ(zeilen_text(erg, 3), "Klick: Sprung zu [Fehlermeldung]" + std::string(35, '-'));
    EXPECT_NE(kopflos::letzte_box_text().find("Es sind Fehler aufgetreten"), std::string::npos);
    const std::int64_t erste = tabelle().akt.crs_zeile;
    EXPECT_NE(zeilen_text(erg, erste).find("* WARNUNG"), std::string::npos);
    lauf_text_befehl(erg, IDM_WIEDERHOLE);
    EXPECT_NE(zeilen_text(erg, tabelle().akt.crs_zeile).find("* FEHLER"), std::string::npos);
    bool hilfe = false, grafik = false;
    // Scans every line for a help button numbered 45 and for a graph button that belongs to its
    // own line.
    for (std::int64_t i = 0; i <= letzte_zeile_von(erg); ++i) {
        hilfe = hilfe || hilfe_knopf_nummer(erg, i) == 45;
        grafik = grafik || grafik_knopf_zeile(erg, i) == i;
    }
    EXPECT_TRUE(hilfe);
    EXPECT_TRUE(grafik);
    // After the result is loaded, the run is closed.
    EXPECT_FALSE(lauf_offen());
#else
    // Without ZEBO_ERSATZ_ENGINE defined, the whole run is skipped instead of failing.
    GTEST_SKIP() << "stand-in engine not built";
#endif
}

}  // namespace zebo::test
