// The one cursor setter: where the cursor goes, how the view follows, and
// that a window that is not active keeps the values for later.
#include <string>
#include <vector>

#include "tests/textwin/ansicht_umgebung.h"
#include "textwin/text_fenster.h"

namespace zebo::test {
namespace {

using namespace plattform;
using CursorSetzen = AnsichtUmgebung;

TEST_F(CursorSetzen, DieSichtFolgtWieVerlangt) {
    struct fall {
        const char* name;
        std::int32_t oberste_vorher;
        std::int64_t zeile;
        sicht s;
        std::int32_t oberste_danach;
    };
    const fall faelle[] = {
        {"sichtbare Zeile: die Sicht bleibt", 0, 5, sicht::folgt(), 0},
        {"weit unten: die Zeile wird die letzte sichtbare", 0, 50, sicht::folgt(), 41},
        {"weit oben: die Zeile wird die erste sichtbare", 40, 3, sicht::folgt(), 3},
        {"ausser Sicht mit Abstand: drei Zeilen darueber", 0, 50, sicht::mit_abstand(3), 47},
        {"in Sicht mit Abstand: die Sicht bleibt", 0, 8, sicht::mit_abstand(3), 0},
        {"oberste Zeile vorgegeben", 0, 22, sicht::oberste_zeile(20), 20},
        {"Sicht bleibt, auch wenn die Zeile ausser Sicht ist", 0, 50, sicht::bleibt(), 0},
    };
    oeffne(nummerierte_zeilen(100));
    for (const fall& f : faelle) {
        // Column -1 with an explicit top line resets the view, so no case depends on where the
        // case before left it.
        setze_cursor(id, 0, -1, sicht::oberste_zeile(f.oberste_vorher));
        setze_cursor(id, f.zeile, 2, f.s);
        EXPECT_EQ(akt().crs_zeile, f.zeile) << f.name;
        EXPECT_EQ(akt().crs_spalte, 2) << f.name;
        EXPECT_EQ(akt().oberste_zeile, f.oberste_danach) << f.name;
        // Scroll bar and position display follow in every case.
        EXPECT_EQ(kopflos::scroll_leiste(h, ACHSE_V).pos, f.zeile) << f.name;
        EXPECT_EQ(anzeige(), cursor_anzeige_text(f.zeile, 2)) << f.name;
    }
}

// Out-of-range values clamp: line -5 goes to 0, column -9 to -1, and a column past the line to
// zeilen_laenge - 2. The true flag moves the left column so the caret stays between linke_spalte
// and letzte_sichtbare_spalte, and column -1 brings it back to 0.
TEST_F(CursorSetzen, WerteAusserhalbWerdenGeklemmtUndDieSpalteFolgtSeitwaerts) {
    oeffne(nummerierte_zeilen(3));
    setze_cursor(id, -5, -9, sicht::folgt(true));
    EXPECT_EQ(akt().crs_zeile, 0);
    EXPECT_EQ(akt().crs_spalte, -1);
    setze_cursor(id, 1, tabelle().zeilen_laenge + 50, sicht::folgt(true));
    EXPECT_EQ(akt().crs_spalte, tabelle().zeilen_laenge - 2);
    EXPECT_GT(akt().linke_spalte, 0);  // the caret is in sight
    EXPECT_LE(akt().crs_spalte, akt().letzte_sichtbare_spalte);
    setze_cursor(id, 1, -1, sicht::folgt(true));
    EXPECT_EQ(akt().linke_spalte, 0);
}

TEST_F(CursorSetzen, EinNichtAktivesFensterBehaeltDieWerteBisEsAktivWird) {
    const int a = oeffne(nummerierte_zeilen(100), "a.zeb");
    const int b = oeffne(nummerierte_zeilen(5), "b.zeb");
    ASSERT_EQ(tabelle().aktives_fenster, b);
    setze_cursor(a, 60, 4, sicht::mit_abstand(2));
    EXPECT_EQ(akt().crs_zeile, 0);  // b's current values are untouched
    EXPECT_EQ(tabelle().slots[a].crs_zeile, 60);
    EXPECT_EQ(tabelle().slots[a].oberste_zeile, 58);
    setze_fokus(tabelle().slots[a].fenster_hwnd);
    // Pumping delivers the focus change, which loads a's slot into the current values.
    kopflos::pumpe();
    ASSERT_EQ(tabelle().aktives_fenster, a);
    EXPECT_EQ(akt().crs_zeile, 60);
    EXPECT_EQ(akt().crs_spalte, 4);
    EXPECT_EQ(akt().oberste_zeile, 58);
}

TEST_F(CursorSetzen, GeschlosseneFensterBleibenUnberuehrt) {
    oeffne(nummerierte_zeilen(3));
    // Ids of no open window, here one past the only one and -1, are ignored.
    setze_cursor(id + 1, 2, 2);
    setze_cursor(-1, 2, 2);
    EXPECT_EQ(akt().crs_zeile, 0);
    EXPECT_TRUE(tabellen_heil());
}

}  // namespace
}  // namespace zebo::test
