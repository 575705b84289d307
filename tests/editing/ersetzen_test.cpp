// Replace in a window: without and with the question before each
// replacement, the line that would grow too long, an empty replace word,
// and "Wiederhole" after a halted replace.
#include <string>
#include <vector>

#include "tests/editing/such_umgebung.h"
#include "textwin/markierungen.h"

namespace zebo::test {
namespace {

using namespace plattform;
using texte = std::vector<std::string>;

class Ersetzen : public SuchUmgebung {};

TEST_F(Ersetzen, OhneRueckfrageAbTextanfang) {
    oeffne({"a-a", "xyz", "aa"});
    cursor(1, 0);
    markierungen().stueck = {id, 1, 0, 1};
    such_dialog("a", {IDC_SUCHE_OHNE_RUECKFRAGE, IDC_SUCHE_AB_TEXTANFANG}, "bb");
    befehl(IDM_ERSETZEN);
    EXPECT_EQ(text(), (texte{"bb-bb", "xyz", "bbbb"}));
    EXPECT_EQ(letztpos_von(id, 0), 4);
    EXPECT_EQ(letzte_box(), "Suche und Ersetzen beendet\ngesucht wurde von Zeile  [ 1 ]  bis letzte Zeile");
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
    EXPECT_EQ(markierungen().stueck.fenster, -1);  // the marks of the window go
}

TEST_F(Ersetzen, KuerzerLeertDieZeileBisMinusEins) {
    oeffne({"abc", "x abc y"});
    kopflos::antworte(ID_JA);  // "Kein Ersetzwort angegeben ... Wollen Sie das ?"
    such_dialog("abc", {IDC_SUCHE_OHNE_RUECKFRAGE});
    befehl(IDM_ERSETZEN);
    EXPECT_EQ(text(), (texte{"", "x  y"}));
    EXPECT_EQ(letztpos_von(id, 0), -1);
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(zeile_von(id, 1)[k], ' ') << k;  // no stale bytes behind the text
}

TEST_F(Ersetzen, LeeresErsetzwortNeinAendertNichts) {
    oeffne({"abc"});
    kopflos::antworte(ID_NEIN);
    such_dialog("abc", {IDC_SUCHE_OHNE_RUECKFRAGE});
    befehl(IDM_ERSETZEN);
    EXPECT_EQ(kopflos::boxen().at(0).text,
              "Kein Ersetzwort angegeben\n\nDie zu ersetzenden Zeichen\nwerden dadurch geloescht\n\nWollen Sie das ?");
    EXPECT_EQ(text(), texte{"abc"});
    EXPECT_EQ(tabelle().slots[id].geaendert, 0);
}

// A line of L characters: replacing a by bb asks, and neither answer makes the line longer.
TEST_F(Ersetzen, ZuLangeZeileFragtUndBleibt) {
    const std::string voll = "a" + std::string(L - 1, 'x');
    for (int antwort : {ID_JA, ID_NEIN}) {
        SCOPED_TRACE(antwort);
        oeffne({voll, "a"}, "z" + std::to_string(antwort) + ".zeb");
        kopflos::boxen_leeren();
        kopflos::antworte(antwort);
        such_dialog("a", {IDC_SUCHE_OHNE_RUECKFRAGE}, "bb");
        befehl(IDM_ERSETZEN);
        EXPECT_EQ(kopflos::boxen().at(0).text, "Ersetzen nicht moeglich\nZeile wuerde zu lang\n---  Abbrechen ?");
        EXPECT_EQ(text_von(id, 0), voll);
        // Yes ends the run; No skips the match and goes on.
        EXPECT_EQ(text_von(id, 1), antwort == ID_JA ? "a" : "bb");
    }
}

TEST_F(Ersetzen, MitRueckfrageJedeAntwort) {
    oeffne({"a a a a a"});
    frage_antwort(IDC_FRAGE_ERSETZEN);
    frage_antwort(IDC_FRAGE_NICHT_ERSETZEN);
    frage_antwort(IDC_FRAGE_ANHALTEN);
    such_dialog("a", {}, "B");
    befehl(IDM_ERSETZEN);
    EXPECT_EQ(text_von(id, 0), "B a a a a");
    EXPECT_EQ(akt().crs_spalte, 3);  // before the third match
    EXPECT_TRUE(zustand().angehalten);
    // "Wiederhole" goes on with the halted replace from the cursor.
    frage_antwort(IDC_FRAGE_ERSETZEN_ANHALTEN);
    befehl(IDM_WIEDERHOLE);
    EXPECT_EQ(text_von(id, 0), "B a B a a");
    EXPECT_EQ(akt().crs_spalte, 4);  // after the replacement, shown
    frage_antwort(IDC_FRAGE_ERSETZEN);
    frage_antwort(IDC_FRAGE_ABBRUCH);
    befehl(IDM_WIEDERHOLE);
    EXPECT_EQ(text_von(id, 0), "B a B B a");
    EXPECT_FALSE(zustand().angehalten);
}

TEST_F(Ersetzen, NichtsGefundenMeldetUndKehrtZurueck) {
    oeffne({"abc", "def"});
    cursor(1, 1);
    such_dialog("xyz", {IDC_SUCHE_OHNE_RUECKFRAGE, IDC_SUCHE_AB_TEXTANFANG}, "q");
    befehl(IDM_ERSETZEN);
    EXPECT_EQ(letzte_box(), "Suchwort in Suchbereich nicht enthalten");
    EXPECT_EQ(akt().crs_zeile, 1);
    EXPECT_EQ(akt().crs_spalte, 1);
}

TEST_F(Ersetzen, ImBlockMitSeinerEndmeldung) {
    oeffne({"a", "a", "a"});
    markierungen().block = {id, 1, 1};
    such_dialog("a", {IDC_SUCHE_OHNE_RUECKFRAGE, IDC_SUCHE_IN_BLOCK}, "c");
    befehl(IDM_ERSETZEN);
    EXPECT_EQ(text(), (texte{"a", "c", "a"}));
    EXPECT_EQ(letzte_box(), "Suchen und Ersetzen beendet\ngesucht wurde von Blockanfang bis Blockende");
    EXPECT_EQ(markierungen().block.fenster, -1);
}

// The replace word holds the search word: the run goes on behind the inserted text.
TEST_F(Ersetzen, ErsetzwortMitSuchwortEndetTrotzdem) {
    oeffne({"a a"});
    such_dialog("a", {IDC_SUCHE_OHNE_RUECKFRAGE}, "aa");
    befehl(IDM_ERSETZEN);
    EXPECT_EQ(text(), texte{"aa aa"});
}

}  // namespace
}  // namespace zebo::test
