// Search in a window: the dialog and its initial state, refused words, the
// ranges, showing a match, "Wiederhole", the end box and the search carried
// into another window.
#include <string>
#include <vector>

#include "tests/editing/such_umgebung.h"
#include "textwin/markierungen.h"

namespace zebo::test {
namespace {

using namespace plattform;

// The fixture adds nothing to SuchUmgebung; every test drives the window through its befehl,
// such_dialog, ende_wahl and zustand helpers, and each scripted dialog must be set up before the
// command that shows it.
class Suche : public SuchUmgebung {};

TEST_F(Suche, DialogZeigtNurDenOrtDesBefehls) {
    struct fall {
        int befehl, ort;
        bool ersetzen;
    };
    // Each search and replace command opens the same dialog; only the place button of that command
    // may be visible and checked.
    for (const fall f : {fall{IDM_SUCHEN, IDC_SUCHE_IM_FENSTER, false}, fall{IDM_ERSETZEN, IDC_SUCHE_IM_FENSTER, true},
                         fall{IDM_SUCHEN_VERZEICHNIS, IDC_SUCHE_IM_VERZEICHNIS, false},
                         fall{IDM_ERSETZEN_DATEI, IDC_SUCHE_IN_DATEI, true}}) {
        SCOPED_TRACE(f.befehl);
        // A fresh window per round, closed again at the end of the loop, so every command starts
        // from the same state.
        oeffne({"abc"});
        kopflos::skript_dialog(IDD_SUCHEN, [](hwnd d) { kopflos::klicke(d, IDC_SUCHE_ABBRUCH); });
        befehl(f.befehl);
        const auto* d = kopflos::letzter_dialog(IDD_SUCHEN);
        ASSERT_NE(d, nullptr);
        const auto& e = d->elemente;
        // The loop takes the place buttons to be consecutive ids from IDC_SUCHE_IM_FENSTER to
        // IDC_SUCHE_IM_VERZEICHNIS.
        for (int k = IDC_SUCHE_IM_FENSTER; k <= IDC_SUCHE_IM_VERZEICHNIS; ++k) {
            EXPECT_EQ(e.at(k).sichtbar, k == f.ort) << k;
            EXPECT_EQ(e.at(k).haken, k == f.ort) << k;
        }
        // These four boxes are checked whatever the command: the dialog's presets.
        for (int k : {IDC_SUCHE_MIT_RUECKFRAGE, IDC_SUCHE_NICHT_UNTERSCHEIDEN, IDC_SUCHE_ZEICHENFOLGE,
                      IDC_SUCHE_AB_CURSOR})
            EXPECT_TRUE(e.at(k).haken) << k;
        EXPECT_EQ(e.at(IDC_SUCHE_MIT_RUECKFRAGE).sichtbar, f.ersetzen);
        EXPECT_EQ(e.at(IDC_SUCHE_ERSETZWORT).aktiv, f.ersetzen);
        if (!f.ersetzen) EXPECT_EQ(e.at(IDC_SUCHE_ERSETZWORT).text, "Bei SUCHEN ist hier keine Eingabe moeglich");
        EXPECT_EQ(e.at(IDC_SUCHE_JOKER_EINZEL).text, "?");
        EXPECT_EQ(e.at(IDC_SUCHE_JOKER_KETTE).text, "*");
        EXPECT_EQ(e.at(IDC_SUCHE_TRENNZEICHEN).text, "|");
        close_window(id);
    }
}

TEST_F(Suche, AbgelehntesWortZeigtSeineMeldungUndAendertNichts) {
    oeffne({"a**b a*b"});
    // Each word must be refused with exactly one box and no cursor move; only the message of the
    // last, empty word is checked after the loop.
    for (const char* wort : {"a**b", "a*?b", "a*|b", "a*", ""}) {
        SCOPED_TRACE(wort);
        kopflos::boxen_leeren();
        // Column -1 is set again every round, so a column still at -1 shows that the refused word
        // moved nothing.
        cursor(0, -1);
        such_dialog(wort);
        befehl(IDM_SUCHEN);
        ASSERT_EQ(box_zahl(), 1u);
        EXPECT_EQ(akt().crs_spalte, -1);
    }
    EXPECT_EQ(letzte_box(), "Kein Suchwort angegeben");
    EXPECT_EQ(text(), std::vector<std::string>{"a**b a*b"});
    // After a refused word "Wiederhole" asks for a word again.
    const auto dialoge = kopflos::gezeigte_dialoge().size();
    kopflos::skript_dialog(IDD_SUCHEN, [](hwnd d) { kopflos::klicke(d, IDC_SUCHE_ABBRUCH); });
    befehl(IDM_WIEDERHOLE);
    ASSERT_EQ(kopflos::gezeigte_dialoge().size(), dialoge + 1);
    EXPECT_EQ(kopflos::gezeigte_dialoge().back(), IDD_SUCHEN);
}

TEST_F(Suche, FundWirdGezeigtUndWiederholeFindetUeberlappende) {
    oeffne(nummerierte_zeilen(40));
    // "xaaaa" holds "aa" at columns 1, 2 and 3; the caret lands on the last column of each match
    // (2, 3, 4), so "Wiederhole" searching on from there also finds the overlapping ones.
    schreibe_an(id, 30, 0, "xaaaa");
    setze_letztpos(id, 30, 4);
    const int vorher = pieps();
    such_dialog("aa");
    befehl(IDM_SUCHEN);
    EXPECT_EQ(akt().crs_zeile, 30);
    EXPECT_EQ(akt().crs_spalte, 2);          // the caret after the match
    EXPECT_EQ(akt().oberste_zeile, 24);      // the match line is the 7th visible line
    // The first match beeps once.
    EXPECT_EQ(pieps(), vorher + 1);
    for (int spalte : {3, 4}) {
        befehl(IDM_WIEDERHOLE);
        EXPECT_EQ(akt().crs_zeile, 30);
        EXPECT_EQ(akt().crs_spalte, spalte);
    }
    EXPECT_EQ(zustand().fund_zahl, 3);
    // No more: the end box with the count; "fertig" returns the cursor.
    ende_wahl(1);
    befehl(IDM_WIEDERHOLE);
    EXPECT_EQ(ende_text(), "Suche beendet+gesucht von Zeile  [ 1 ]  bis letzte Zeile+Suchwort  [ 3]  mal gefunden+ "
                           "+fertig+oder ab 1. Zeile suchen");
    EXPECT_EQ(akt().crs_spalte, 4);
    EXPECT_EQ(zustand().fund_zahl, 0);
}

TEST_F(Suche, HervorhebungNurSolangeDieSchreibmarkeDahinterSteht) {
    oeffne({"eins zwei drei", ""});
    such_dialog("zwei");
    befehl(IDM_SUCHEN);
    kopflos::zeichnungen_leeren(h);
    zeilen_maler(id, 0, 0);
    auto hat_hervorhebung = [&] {
        for (const std::string& z : kopflos::zeichnungen(h))
            if (z.find("zwei") != std::string::npos && z.find("eins") == std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(hat_hervorhebung());
    // The next match elsewhere: the old line is painted again, plainly.
    schreibe_an(id, 1, 0, "zwei");
    kopflos::zeichnungen_leeren(h);
    befehl(IDM_WIEDERHOLE);
    EXPECT_EQ(akt().crs_zeile, 1);
    bool alte_zeile_neu = false;
    for (const std::string& z : kopflos::zeichnungen(h)) alte_zeile_neu |= z.find("eins zwei drei") != std::string::npos;
    EXPECT_TRUE(alte_zeile_neu);
    // Moving the caret off the match end leaves the line drawn without a highlight.
    taste(TASTE_RECHTS);
    kopflos::zeichnungen_leeren(h);
    zeilen_maler(id, 0, 0);
    EXPECT_FALSE(hat_hervorhebung());
}

TEST_F(Suche, ErsteSucheOhneFundMeldetUndKehrtZurueck) {
    oeffne(nummerierte_zeilen(30));
    // The end box "fertig" must bring the cursor back to this position.
    cursor(12, 3);
    such_dialog("fehlt", {IDC_SUCHE_AB_TEXTANFANG});
    ende_wahl(1);
    befehl(IDM_SUCHEN);
    EXPECT_EQ(ende_text(), "Suche beendet+gesucht von Zeile  [ 1 ]  bis letzte Zeile+Suchwort  [ 0]  mal gefunden+ "
                           "+fertig+oder nochmals ab 1. Zeile suchen");
    EXPECT_EQ(letzte_box(), "Suchwort in Suchbereich nicht enthalten");
    EXPECT_EQ(akt().crs_zeile, 12);
    EXPECT_EQ(akt().crs_spalte, 3);
}

TEST_F(Suche, AbErsterZeileSuchtWeiter) {
    oeffne({"ziel", "x", "y"});
    cursor(1, -1);
    such_dialog("ziel");
    ende_wahl(2);
    befehl(IDM_SUCHEN);
    EXPECT_EQ(akt().crs_zeile, 0);
    EXPECT_EQ(zustand().bereich, IDC_SUCHE_AB_TEXTANFANG);
}

TEST_F(Suche, ImBlockNurDieBlockzeilen) {
    oeffne({"a", "a", "a", "a"});
    such_dialog("a", {IDC_SUCHE_IN_BLOCK});
    befehl(IDM_SUCHEN);
    // Searching in a block without a block gives this message and finds nothing.
    EXPECT_EQ(letzte_box(), "Kein Block in diesem Fenster vorhanden");
    markierungen().block = {id, 1, 2};
    such_dialog("a", {IDC_SUCHE_IN_BLOCK});
    befehl(IDM_SUCHEN);
    EXPECT_EQ(akt().crs_zeile, 1);
    befehl(IDM_WIEDERHOLE);
    EXPECT_EQ(akt().crs_zeile, 2);
    ende_wahl(1);
    befehl(IDM_WIEDERHOLE);
    EXPECT_EQ(ende_text(), "Suche beendet+von Blockanfang bis Blockende gesucht+Suchwort  [ 2]  mal gefunden+ "
                           "+fertig+oder ab 1. Zeile suchen");
    EXPECT_EQ(akt().crs_zeile, 2);
}

TEST_F(Suche, KleinGrossUndWortAusDemDialog) {
    oeffne({"V10 xv1 (v1)"});
    // In "V10 xv1 (v1)" only "(v1)" holds V1 as a whole word with case ignored; it starts at
    // column 9, so the caret stands on column 10.
    such_dialog("V1", {IDC_SUCHE_WORT_VARIABLE});  // "nicht unterscheiden" is preset
    befehl(IDM_SUCHEN);
    EXPECT_EQ(akt().crs_spalte, 10);
    // With case distinguished "v1" no longer matches "V1", so the search from the text start finds
    // nothing.
    such_dialog("V1", {IDC_SUCHE_UNTERSCHEIDEN, IDC_SUCHE_WORT_VARIABLE, IDC_SUCHE_AB_TEXTANFANG});
    ende_wahl(1);
    befehl(IDM_SUCHEN);
    EXPECT_EQ(letzte_box(), "Suchwort in Suchbereich nicht enthalten");
}

// A marked line piece is the search word, at most 79 characters of it, and a
// cursor inside the piece moves before it.
TEST_F(Suche, ZeilenstueckWirdSuchwort) {
    // A 100-character line; the piece starts at column 1 and is longer than 79 characters, so the
    // dialog word is cut to 79.
    const std::string lang = "x" + std::string(99, 'b');
    oeffne({lang});
    markierungen().stueck = {id, 0, 1, 99};
    cursor(0, 50);
    kopflos::skript_dialog(IDD_SUCHEN, [](hwnd d) { kopflos::klicke(d, IDC_SUCHE_ABBRUCH); });
    befehl(IDM_SUCHEN);
    EXPECT_EQ(kopflos::letzter_dialog(IDD_SUCHEN)->elemente.at(IDC_SUCHE_WORT).text, std::string(79, 'b'));
    EXPECT_EQ(akt().crs_spalte, 0);
}

TEST_F(Suche, WiederholeInAnderemFensterZaehltDortNeu) {
    // One match is found in each window; the count restarts at 1 in the second window instead of
    // going on to 2.
    const int erstes = oeffne({"wort", "wort"}, "a.zeb");
    such_dialog("wort");
    befehl(IDM_SUCHEN);
    EXPECT_EQ(zustand().fund_zahl, 1);
    oeffne({"x", "wort"}, "b.zeb");
    ASSERT_NE(id, erstes);
    befehl(IDM_WIEDERHOLE);
    EXPECT_EQ(akt().crs_zeile, 1);
    EXPECT_EQ(zustand().fund_zahl, 1);
    EXPECT_TRUE(zustand().mehrere_fenster);
    ende_wahl(1);
    befehl(IDM_WIEDERHOLE);
    EXPECT_EQ(ende_text(), "Suche beendet+Es wurde in mehreren Fenstern gesucht+in letztem Fenster gesucht von Zeile "
                           "[1] bis letzte Zeile+in letztem Fenster Suchwort  [ 1]  mal gefunden++fertig   oder   ab "
                           "1. Zeile suchen");
}

TEST_F(Suche, FensterGewechseltNurFuerTextanfangUndBlock) {
    // Only the range from the text start reports the window change; from the cursor no box is
    // shown.
    for (int bereich : {IDC_SUCHE_AB_CURSOR, IDC_SUCHE_AB_TEXTANFANG}) {
        SCOPED_TRACE(bereich);
        oeffne({"wort"}, "a" + std::to_string(bereich) + ".zeb");
        such_dialog("wort", {bereich});
        befehl(IDM_SUCHEN);
        oeffne({"wort"}, "b" + std::to_string(bereich) + ".zeb");
        kopflos::boxen_leeren();
        befehl(IDM_WIEDERHOLE);
        // "wort" starts at column 0, so the caret stands on its last column, 0 + 4 - 1 = 3.
        EXPECT_EQ(akt().crs_spalte, 3);
        EXPECT_EQ(letzte_box(), bereich == IDC_SUCHE_AB_CURSOR ? "" : "Fenster gewechselt");
    }
}

TEST_F(Suche, OemModusWandeltDasWortDesDialogs) {
    oeffne({"Gr\x94\xE1" "e"});  // "Größe" in OEM bytes
    such_dialog("Größe");
    befehl(IDM_SUCHEN);
    // The dialog word is converted to the window's OEM bytes; the five-character match at column 0
    // leaves the caret on column 4.
    EXPECT_EQ(akt().crs_spalte, 4);
}

}  // namespace
}  // namespace zebo::test
