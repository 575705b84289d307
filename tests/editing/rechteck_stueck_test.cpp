// Text rectangles (overwriting copies) and line pieces (inserting copies).
#include <string>
#include <vector>

#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "tests/textwin/ansicht_umgebung.h"
#include "textwin/markierungen.h"

namespace zebo::test {
namespace {

using namespace plattform;

// The fixture sends each command as the menu does and then pumps the headless message loop, so the
// command has finished before any check runs; text() returns every line from 0 through the last
// line.
class RechteckStueck : public AnsichtUmgebung {
protected:
    void befehl(int b) {
        sende(h, N_BEFEHL, befehl_wparam(b, Q_MENUE));
        kopflos::pumpe();
    }
    std::vector<std::string> text() const {
        std::vector<std::string> z;
        // The bound is inclusive, because letzte_zeile_von gives the index of the last line, not
        // the line count.
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) z.push_back(text_von(id, i));
        return z;
    }
};

// Copying the rectangle of columns 5-9 of lines 0-2 to line 1, column 6:
// source and target overlap, and the result equals a copy from an untouched source.
TEST_F(RechteckStueck, UeberlappendeKopieWieAusUnberuehrterQuelle) {
    const std::vector<std::string> anfang{"0123456789ABCDEF", "abcdefghijklmnop", "ABCDEFGHIJKLMNOP"};
    oeffne(anfang);
    markierungen().rechteck = {id, 0, 2, 5, 9};
    // Caret column 5 gives target column 6: the copy starts one column right of the caret, as the
    // expected lines show.
    cursor(1, 5);
    befehl(IDM_RECHTECK_KOPIEREN);
    std::vector<std::string> erwartet = anfang;
    for (int k = 0; k < 3; ++k) {
        const std::string quelle = anfang[k].substr(5, 5);
        if (k + 1 < 3) erwartet[k + 1].replace(6, 5, quelle);
        else erwartet.push_back(std::string(6, ' ') + quelle);
    }
    EXPECT_EQ(text(), erwartet);
    // The rectangle mark moves to the copy.
    EXPECT_EQ(markierungen().rechteck.zeile1, 1);
    EXPECT_EQ(markierungen().rechteck.spalte1, 6);
}

TEST_F(RechteckStueck, RechteckAmZeilenendeAbgelehntBevorEineZeileSichAendert) {
    oeffne({"abcdef", "ghijkl"});
    markierungen().rechteck = {id, 0, 1, 0, 4};
    // The check happens before anything is written, so both lines stay as they were and only the
    // message box appears.
    cursor(0, tabelle().zeilen_laenge - 5);  // the fifth column would be L
    befehl(IDM_RECHTECK_KOPIEREN);
    EXPECT_EQ(letzte_box(), "Rechteck wuerde maximale Zeilenlaenge ueberschreiten - Abbruch");
    EXPECT_EQ(text(), (std::vector<std::string>{"abcdef", "ghijkl"}));
}

// The rectangle covers "bc" and "hi". With the caret at (2, 3), "bc" replaces "qr" at column 4 and
// "hi" goes into a new line padded with four blanks. The source columns are left as blanks.
TEST_F(RechteckStueck, RechteckVerschiebenUndLoeschenBlanken) {
    oeffne({"abcdef", "ghijkl", "mnopqr"});
    markierungen().rechteck = {id, 0, 1, 1, 2};
    cursor(2, 3);
    befehl(IDM_RECHTECK_VERSCHIEBEN);
    EXPECT_EQ(text(), (std::vector<std::string>{"a  def", "g  jkl", "mnopbc", "    hi"}));
    // The answer is queued before the command, so the confirmation question gets Yes.
    kopflos::antworte(ID_JA);
    befehl(IDM_RECHTECK_LOESCHEN);
    EXPECT_EQ(letzte_box(), "Wollen Sie wirklich das Text-Rechteck loeschen?");
    EXPECT_EQ(text(), (std::vector<std::string>{"a  def", "g  jkl", "mnop", ""}));
    EXPECT_EQ(markierungen().rechteck.fenster, -1);
}

TEST_F(RechteckStueck, ZeilenstueckEinfuegenVerschiebenLoeschen) {
    oeffne({"Hallo Welt", "xy"});
    markierungen().stueck = {id, 0, 6, 9};  // "Welt"
    cursor(1, 0);                            // after the "x"
    befehl(IDM_STUECK_KOPIEREN);
    EXPECT_EQ(text_von(id, 1), "xWelty");
    EXPECT_EQ(markierungen().stueck.zeile, 1);
    EXPECT_EQ(akt().crs_spalte, 4);  // the caret stands after the inserted text

    // Into itself: refused.
    cursor(1, 2);
    // The caret in column 2 lies inside the marked piece (columns 1-4), so the move is refused.
    befehl(IDM_STUECK_VERSCHIEBEN);
    EXPECT_EQ(letzte_box(), "Zeilenstueck kann nicht in sich selbst kopiert oder verschoben werden");

    // A move within the line to its start.
    cursor(1, -1);
    // Caret column -1 stands before the first character, so the piece moves to the start of the
    // line.
    befehl(IDM_STUECK_VERSCHIEBEN);
    EXPECT_EQ(text_von(id, 1), "Weltxy");
    EXPECT_EQ(markierungen().stueck.spalte1, 0);

    // Deleting removes the marked piece, puts the caret before the line start and clears the mark.
    befehl(IDM_STUECK_LOESCHEN);
    EXPECT_EQ(text_von(id, 1), "xy");
    EXPECT_EQ(akt().crs_spalte, -1);
    EXPECT_EQ(markierungen().stueck.fenster, -1);
}

TEST_F(RechteckStueck, ZeilenstueckNichtInZuLangeZeile) {
    const std::int32_t l = 120;
    // The 10-character piece would push the line of l - 4 characters past l, so the copy is
    // refused and the line stays unchanged.
    oeffne({"abcdefghij", std::string(l - 4, 'x')});  // letztpos L - 5
    markierungen().stueck = {id, 0, 0, 9};
    cursor(1, 2);
    befehl(IDM_STUECK_KOPIEREN);
    EXPECT_EQ(letzte_box(), "Kopieren nicht moeglich\nZeile wuerde zu lang");
    EXPECT_EQ(text_von(id, 1), std::string(l - 4, 'x'));
}

}  // namespace
}  // namespace zebo::test
