// Completion messages and loading results: the codes, the prepared lines 4
// and 5, the boxes, the error jump, the save back and its conditions.
#include <gtest/gtest.h>

#include "plattform/os.h"
#include "runs/ergebnis.h"
#include "tests/runs/lauf_umgebung.h"

namespace zebo::test {

namespace {

// The boxes are compared as whole texts, so the pointer lines with their exact spacing must match
// too.
const std::string warn_box =
    "Es wurden Warnungen gemeldet\nMit F6 oder Klick mit rechter Maustaste\nkönnen Sie zu diesen Warnungen "
    "springen\n\n                                                           Klick auf ok\n"
    "                                                                     |\n"
    "                                                                     |";
const std::string fehler_box =
    "Es sind Fehler aufgetreten\nMit F6 oder Klick mit rechter Maustaste\nkönnen Sie zu diesen Fehlern "
    "springen\n\n                                                           Klick auf ok\n"
    "                                                                     |\n"
    "                                                                     |";
const std::string geladen_box =
    "Ergebnis ist geladen\n\n                    Klick auf ok\n                              |\n"
    "                              |";

}  // namespace

// Fixture for completion messages. fertig delivers the code for a run, and lauf opens a run for
// PROGS/P.zeb and returns its number.
class Ergebnis : public LaufTest {
protected:
    // Posts "ZeboFertig" as the engine does: a datagram to the frame's handle.
    void fertig(int code, int nummer) {
        // The receiver must be open before posting, otherwise the datagram would have nowhere to
        // arrive.
        ASSERT_TRUE(lauf_empfang_oeffnen());
        ASSERT_TRUE(plattform::poste_extern(rahmen_, "ZeboFertig", code, nummer));
        // Waits for the frame to record a code or close the run. For codes whose last digit is not
        // 0 (111, 105) the condition is true at once, since such codes leave the run open and the
        // wait would never end.
        ASSERT_TRUE(warte_bis([&] { return lauf_zustand().letzter_code != 0 || !lauf_offen() || code % 10 != 0; }));
        // One pump afterwards processes any messages still waiting.
        kopflos::pumpe();
    }
    int lauf(const std::string& erg) { return offener_lauf_mit(pfad("PROGS/P.zeb"), pfad(erg)); }
};

TEST_F(Ergebnis, Code111HebtNurDenRahmenUnd21LaedtSpaeter) {
    schreibe_ergebnis("PROGS/P.ERG", "#ZebP", {" * WARNUNG zu x"});
    const int nummer = lauf("PROGS/P.ERG");
    // Code 111 opens no window and leaves the run open; loading by hand with IDM_LADE_ERGEBNIS
    // later shows the result.
    fertig(111, nummer);
    EXPECT_EQ(fenster_mit_titel(pfad("PROGS/P.ERG")), -1);
    EXPECT_TRUE(lauf_offen());
    befehl(IDM_LADE_ERGEBNIS);
    const int id = fenster_mit_titel(pfad("PROGS/P.ERG"));
    ASSERT_GE(id, 0);
    EXPECT_TRUE(box_gezeigt(warn_box));
    // The first supplied line is read back at index 10 (see the Code100 test), so the cursor sits
    // on the warning.
    EXPECT_EQ(tabelle().akt.crs_zeile, 10);
    EXPECT_FALSE(lauf_offen());
}

TEST_F(Ergebnis, Code120EinerMaskeSchreibtZeilen4Und5UndSpringtZumFehler) {
    schreibe_ergebnis("PROGS/P.ERG", "#MskPrg", {"x", " * Fehler: eins", "y", " * FEHLER: zwei", " * WARNUNG drei"},
                      "Klick: Sprung zu Ergebnis  -----");
    fertig(120, lauf("PROGS/P.ERG"));
    const int id = fenster_mit_titel(pfad("PROGS/P.ERG"));
    ASSERT_GE(id, 0);
    EXPECT_EQ(zeilen_text(id, 3), "Klick: Sprung zu [Fehlermeldung]");
    const std::string zeile_5 = zeilen_text(id, 4);
    EXPECT_EQ(zeile_5.size(), 64u);
    EXPECT_EQ(zeile_5, "danach weiter mit F6 oder Mausklick rechts                  _||_");
    const stueck_marke s = markiertes_zeilen_stueck();
    EXPECT_EQ(s.fenster, id);
    // spalte1 and spalte2 are both inclusive, hence the + 1 in the length.
    EXPECT_EQ(zeilen_text(id, 3).substr(s.spalte1, s.spalte2 - s.spalte1 + 1), "Fehlermeldung");
    EXPECT_TRUE(box_gezeigt(fehler_box));
    EXPECT_FALSE(box_gezeigt(geladen_box));
    // F6 walks the errors and warnings; at the end the search reports it.
    EXPECT_EQ(tabelle().akt.crs_zeile, 11);
    for (int erwartet : {13, 14}) {
        EXPECT_EQ(lauf_text_befehl(id, IDM_WIEDERHOLE), 1);
        EXPECT_EQ(tabelle().akt.crs_zeile, erwartet);
    }
    const auto dialoge = kopflos::gezeigte_dialoge().size();
    lauf_text_befehl(id, IDM_WIEDERHOLE);
    ASSERT_EQ(kopflos::gezeigte_dialoge().size(), dialoge + 1);
    // F6 past the last message opens IDD_AUSWAHL3 and leaves the cursor where it was.
    EXPECT_EQ(kopflos::gezeigte_dialoge().back(), IDD_AUSWAHL3);
    EXPECT_EQ(tabelle().akt.crs_zeile, 14);
    // The prepared text went back to the file.
    EXPECT_EQ(lies_zeilen(pfad("PROGS/P.ERG"))[3], "Klick: Sprung zu [Fehlermeldung]");
}

TEST_F(Ergebnis, Code110MitLangemSprungKopf) {
    schreibe_ergebnis("PROGS/P.ERG", "#KrzPrg", {" * WARNUNG"});
    fertig(110, lauf("PROGS/P.ERG"));
    const int id = fenster_mit_titel(pfad("PROGS/P.ERG"));
    ASSERT_GE(id, 0);
    // Code 110 writes the long header; the first 45 characters include two trailing spaces.
    EXPECT_EQ(zeilen_text(id, 3).substr(0, 45), "Klick: Sprung zu Ergebnis und Warnmeldungen  ");
    EXPECT_EQ(zeilen_text(id, 4).substr(0, 20), "danach weiter mit F6");
    EXPECT_TRUE(box_gezeigt(warn_box));
}

TEST_F(Ergebnis, Code100ZeigtGeladenUndSpeichertOhneEndleerzeichen) {
    schreibe_ergebnis("PROGS/P.ERG", "#MskPrg", {"Wert 1   "});
    fertig(100, lauf("PROGS/P.ERG"));
    const int id = fenster_mit_titel(pfad("PROGS/P.ERG"));
    ASSERT_GE(id, 0);
    EXPECT_TRUE(box_gezeigt(geladen_box));
    EXPECT_EQ(zeilen_text(id, 3), "Klick: Sprung zu Ergebnis  " + std::string(40, '-'));
    EXPECT_EQ(tabelle().slots[id].lauf_art, 1);
    // Saving back removes trailing spaces, so "Wert 1   " returns as "Wert 1".
    EXPECT_EQ(lies_zeilen(pfad("PROGS/P.ERG"))[10], "Wert 1");
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_RECHNE));
}

TEST_F(Ergebnis, ZweimalGeladenZeigtAchtungStattGeladen) {
    schreibe_ergebnis("PROGS/P.ERG", "#ZebP", {"a"});
    fertig(100, lauf("PROGS/P.ERG"));
    // The boxes are cleared so that only the second load's boxes are checked.
    kopflos::boxen_leeren();
    fertig(100, lauf("PROGS/P.ERG"));
    EXPECT_FALSE(box_gezeigt(geladen_box));
    ASSERT_FALSE(kopflos::boxen().empty());
    // A second load of the same result shows a box starting with ACHTUNG instead of the "loaded"
    // box.
    EXPECT_EQ(kopflos::boxen()[0].text.substr(0, 7), "ACHTUNG");
}

TEST_F(Ergebnis, OhneOffenenLaufMeldet21) {
    befehl(IDM_LADE_ERGEBNIS);
    EXPECT_EQ(kopflos::letzte_box_text(), "Keine aktuelle Ergebnisdatei vorhanden");
}

TEST_F(Ergebnis, NurEinVollstaendigGemeldetesErgebnisWirdZurueckgeschrieben) {
    // 21 by hand while the engine may still write: the file stays as it is.
    schreibe_ergebnis("PROGS/P.ERG", "#ZebP", {"halb   "});
    lauf("PROGS/P.ERG");
    befehl(IDM_LADE_ERGEBNIS);
    // Loading by hand before a completion message leaves the file untouched, trailing spaces
    // included.
    EXPECT_EQ(lies_zeilen(pfad("PROGS/P.ERG"))[10], "halb   ");
    // A missing result: the template is shown, but neither "geladen" nor saved.
    lauf("PROGS/FEHLT.ERG");
    kopflos::boxen_leeren();
    // The newest run is the one for FEHLT.ERG.
    fertig(100, lauf_zustand().laeufe.back().nummer);
    EXPECT_GE(fenster_mit_titel(pfad("PROGS/FEHLT.ERG")), 0);
    EXPECT_FALSE(box_gezeigt(geladen_box));
    // The window comes from a template, but nothing is written to disk.
    EXPECT_FALSE(fs::exists(pfad("PROGS/FEHLT.ERG")));
}

TEST_F(Ergebnis, KurzeErgebnisseUndFremdeNummernSindHarmlos) {
    schreibe_zeilen(basis_ / "PROGS/K.ERG", {" E", "ZEBO-Ergebnisdatei *", "Mit Doppelklick"});
    const int nummer = lauf("PROGS/K.ERG");
    // A number the frame does not know changes nothing, and the run stays open.
    fertig(120, nummer + 100);  // a run this frame does not know: ignored
    EXPECT_TRUE(lauf_offen());
    fertig(120, nummer);
    const int id = fenster_mit_titel(pfad("PROGS/K.ERG"));
    ASSERT_GE(id, 0);
    EXPECT_EQ(zeilen_text(id, 2), "Mit Doppelklick");
    EXPECT_EQ(markiertes_zeilen_stueck().fenster, -1);
}

TEST_F(Ergebnis, UnbekannteCodesBleibenOhneWirkung) {
    schreibe_ergebnis("PROGS/P.ERG", "#ZebP", {"a"});
    const int nummer = lauf("PROGS/P.ERG");
    ASSERT_TRUE(lauf_empfang_oeffnen());
    ASSERT_TRUE(plattform::poste_extern(rahmen_, "ZeboFertig", 105, nummer));
    // fertig is not used here because code 105 ends its wait at once. Ten pumps with 20 ms pauses
    // give the datagram about 200 ms to arrive.
    for (int i = 0; i < 10; ++i) {
        kopflos::pumpe();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(lauf_offen());
    EXPECT_EQ(fenster_mit_titel(pfad("PROGS/P.ERG")), -1);
}

}  // namespace zebo::test
