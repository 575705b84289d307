// The line commands: delete, delete to end, restore, duplicate, split, join,
// and where they are refused.
#include <string>
#include <vector>

#include "dienste/teile.h"
#include "editing/zeilen_befehle.h"
#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "tests/editing/formatieren_umgebung.h"
#include "textwin/markierungen.h"

namespace zebo::test {
namespace {

using namespace plattform;

class ZeilenBefehle : public FormatUmgebung {};

// Both texts together must fit into L = 120 characters.
TEST_F(ZeilenBefehle, VerbindenErlaubtHoechstensZeilenlaenge) {
    // Each case sets the lengths of the upper and lower texts. 70 + 50 = 120 just fits, 71 + 50 =
    // 121 is one over, and 0 + 119 joins onto an empty upper line.
    struct fall {
        int oben, unten;
        bool verbunden;
    };
    for (const fall f : {fall{70, 50, true}, fall{71, 50, false}, fall{0, 119, true}}) {
        SCOPED_TRACE(std::to_string(f.oben) + " + " + std::to_string(f.unten));
        oeffne({std::string(static_cast<std::size_t>(f.oben), 'a'), std::string(static_cast<std::size_t>(f.unten), 'b')});
        const std::size_t boxen_vorher = box_zahl();
        // The caret sits in the lower row, and the join pulls that row up onto the row above it.
        cursor(1, 5);
        befehl(IDM_ZEILEN_VERBINDEN);
        if (f.verbunden) {
            EXPECT_EQ(text(), (std::vector<std::string>{std::string(static_cast<std::size_t>(f.oben), 'a') +
                                                        std::string(static_cast<std::size_t>(f.unten), 'b')}));
            EXPECT_EQ(akt().crs_zeile, 0);
            // The caret column names the last character kept, so with oben = 0 the expected column
            // is -1.
            EXPECT_EQ(akt().crs_spalte, f.oben - 1);  // after the former end of the upper text
        } else {
            // A refused join adds exactly one box and leaves both rows in place: the last row
            // index stays 1.
            EXPECT_EQ(box_zahl(), boxen_vorher + 1);
            EXPECT_EQ(letzte_box(), "Verbinden mit Zeile darueber nicht moeglich\nGesamtzeile wuerde zu lang werden");
            EXPECT_EQ(letzte_zeile_von(id), 1);
        }
    }
}

TEST_F(ZeilenBefehle, RestaurierenNurAufDerGeloeschtenZeileUndNurEinmal) {
    oeffne(nummerierte_zeilen(12));
    cursor(8, 3);
    befehl(IDM_ZEILE_LOESCHEN);
    // After the delete, the following row moves up into row 8.
    EXPECT_EQ(zeile(8), "Zeile 9");
    EXPECT_EQ(akt().crs_spalte, -1);
    // Rows 7 and 9 are the neighbours of the deleted row, and both are refused.
    for (int z : {7, 9}) {
        cursor(z, -1);
        befehl(IDM_ZEILE_RESTAURIEREN);
        EXPECT_EQ(letzte_box(),
                  "Zeile kann nicht restauriert werden\n\nBeachte: Cursor muss sich in zu restaurierender Zeile befinden");
    }
    // The refused restores inserted nothing, so 11 rows remain.
    EXPECT_EQ(letzte_zeile_von(id), 10);
    cursor(8, -1);
    befehl(IDM_ZEILE_RESTAURIEREN);
    EXPECT_EQ(text(), nummerierte_zeilen(12));
    // The buffer is empty now: a second restore is refused.
    const std::size_t boxen = box_zahl();
    befehl(IDM_ZEILE_RESTAURIEREN);
    EXPECT_EQ(box_zahl(), boxen + 1);
    EXPECT_EQ(text(), nummerierte_zeilen(12));
    EXPECT_TRUE(tabellen_heil());
}

// The buffer remembers its window: the same line number elsewhere is refused.
TEST_F(ZeilenBefehle, RestaurierenNichtInEinAnderesFenster) {
    const int a = oeffne({"a0", "a1"}, "a.zeb");
    // Column 0 keeps the first character, so "a1" becomes "a" and "1" goes into the buffer.
    cursor(1, 0);
    befehl(IDM_ZEILE_AB_CURSOR_LOESCHEN);
    EXPECT_EQ(text_von(a, 1), "a");
    const int b = oeffne({"b0", "b1"}, "b.zeb");
    cursor(1, 0);
    // This is the same row number as in window a, but in window b, so b1 stays unchanged.
    befehl(IDM_ZEILE_RESTAURIEREN);
    EXPECT_EQ(text_von(b, 1), "b1");
    EXPECT_EQ(letzte_box().rfind("Zeile kann nicht restauriert werden", 0), 0u);
    // Closing the window forgets its line.
    tabelle().slots[a].geaendert = 0;
    close_window(a);
    EXPECT_FALSE(editieren::wiederherstell_puffer().voll);
}

// With the caret right of the text, delete to end and split change nothing
// and never make the gap part of the line.
TEST_F(ZeilenBefehle, AbCursorUndTrennenHinterDemTextAendernNichts) {
    oeffne({"kurz", "danach"});
    // Column 30 lies far right of "kurz", whose last index is 3.
    cursor(0, 30);
    befehl(IDM_ZEILE_AB_CURSOR_LOESCHEN);
    // Still 3: the delete did not pad the line out to the caret.
    EXPECT_EQ(letztpos_von(id, 0), 3);
    cursor(0, 30);
    befehl(IDM_ZEILE_TRENNEN);
    // The split only inserts an empty row below, and the caret moves to its start at column -1.
    EXPECT_EQ(text(), (std::vector<std::string>{"kurz", "", "danach"}));
    EXPECT_EQ(akt().crs_zeile, 1);
    EXPECT_EQ(akt().crs_spalte, -1);
    EXPECT_TRUE(tabellen_heil());
}

TEST_F(ZeilenBefehle, AbCursorKuerztDasZeilenstueck) {
    oeffne({"Hallo schoene Welt"});
    // The fields are window, row, first column and last column. Columns 6 to 12 cover "schoene".
    markierungen().stueck = {id, 0, 6, 12};  // "schoene"
    cursor(0, 8);                            // after "Hallo sch"
    befehl(IDM_ZEILE_AB_CURSOR_LOESCHEN);
    EXPECT_EQ(zeile(0), "Hallo sch");
    // The piece is cut back to the last kept column, 8.
    EXPECT_EQ(markierungen().stueck.spalte2, 8);
    cursor(0, 4);
    befehl(IDM_ZEILE_AB_CURSOR_LOESCHEN);
    EXPECT_EQ(zeile(0), "Hallo");
    EXPECT_EQ(markierungen().stueck.fenster, -1);  // it started after the caret
    // Restore brings the line as it was before the last change.
    befehl(IDM_ZEILE_RESTAURIEREN);
    // Only the state before the most recent change comes back, not the original line.
    EXPECT_EQ(zeile(0), "Hallo sch");
}

TEST_F(ZeilenBefehle, TrennenDuplizierenUndRestaurierenBehaeltDieNeueZeile) {
    oeffne({"vorne hinten", "x"});
    // The piece covers "vorne" and ends before the split point, yet it is dropped below.
    markierungen().stueck = {id, 0, 0, 4};
    cursor(0, 5);  // after "vorne "
    befehl(IDM_ZEILE_TRENNEN);
    EXPECT_EQ(text(), (std::vector<std::string>{"vorne ", "hinten", "x"}));
    EXPECT_EQ(markierungen().stueck.fenster, -1);
    EXPECT_EQ(akt().crs_zeile, 1);
    EXPECT_EQ(akt().crs_spalte, -1);
    // The duplicate copies the caret's row "hinten", and the caret moves to the copy in row 2.
    befehl(IDM_ZEILE_DUPLIZIEREN);
    EXPECT_EQ(text(), (std::vector<std::string>{"vorne ", "hinten", "hinten", "x"}));
    EXPECT_EQ(akt().crs_zeile, 2);
    cursor(0, -1);
    befehl(IDM_ZEILE_RESTAURIEREN);
    // The restore replaces only row 0. The split-off and duplicated rows stay, and the window
    // remains marked as changed.
    EXPECT_EQ(text(), (std::vector<std::string>{"vorne hinten", "hinten", "hinten", "x"}));
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
}

TEST_F(ZeilenBefehle, GrafikgrenzeEinesErgebnissesWirdErstNachFrageGeloescht) {
    // The rows make a result file; row 2 holds the marker "?1".
    oeffne({"", "ZEBO-Ergebnisdatei *", "?1", "Bild", "?2"}, "e.erg");
    cursor(2, -1);
    // The preset answer is given to the next question box, so the delete is declined and the row
    // stays.
    kopflos::antworte(ID_NEIN);
    befehl(IDM_ZEILE_LOESCHEN);
    EXPECT_EQ(letzte_box().rfind("Die zu löschende Zeile enthält das (unsichtbare) Zeichen\n\n        \" ?1 \"  oder", 0), 0u);
    EXPECT_EQ(zeile(2), "?1");
    kopflos::antworte(ID_JA);
    befehl(IDM_ZEILE_LOESCHEN);
    EXPECT_EQ(zeile(2), "Bild");
}

TEST_F(ZeilenBefehle, MaskenmodusUndGeschuetzterBereich) {
    oeffne({"eins", "zwei"});
    tabelle().schreibsperre = true;
    cursor(0, -1);
    // With the write lock set, all four commands leave the text unchanged.
    for (int b : {IDM_ZEILE_LOESCHEN, IDM_ZEILE_AB_CURSOR_LOESCHEN, IDM_ZEILE_DUPLIZIEREN, IDM_ZEILE_TRENNEN})
        befehl(b);
    EXPECT_EQ(text(), (std::vector<std::string>{"eins", "zwei"}));
    tabelle().schreibsperre = false;

    teil schutz;
    schutz.name = "schutz";
    // Only row 1 of this window counts as protected.
    schutz.ist_geschuetzt = [this](int fenster, long z) { return fenster == id && z == 1; };
    melde_teil_an(schutz);
    cursor(1, 1);
    // In the protected row, duplicate and split are each refused with exactly one box.
    for (int b : {IDM_ZEILE_DUPLIZIEREN, IDM_ZEILE_TRENNEN}) {
        const std::size_t boxen = box_zahl();
        befehl(b);
        EXPECT_EQ(box_zahl(), boxen + 1);
        EXPECT_EQ(letzte_box(), "In diesem Bereich ist diese Funktion nicht möglich.");
    }
    EXPECT_EQ(text(), (std::vector<std::string>{"eins", "zwei"}));
    cursor(0, 1);
    befehl(IDM_ZEILE_DUPLIZIEREN);  // outside the range
    EXPECT_EQ(text(), (std::vector<std::string>{"eins", "eins", "zwei"}));
    // After unregistering the part, row 1 is no longer protected.
    melde_teil_ab("schutz");
    EXPECT_FALSE(teile::ist_geschuetzt(id, 1));
}

}  // namespace
}  // namespace zebo::test
