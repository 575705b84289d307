// Cursor keys, typing, Tab, Enter, Backspace and Delete in a plain text window.
#include <string>

#include "tests/textwin/ansicht_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;
using Tastatur = AnsichtUmgebung;

TEST_F(Tastatur, RunterUnterDenTextUndTippenLegtZeilenAn) {
    oeffne({"eins", "zwei"});
    for (int k = 0; k < 3; ++k) taste(TASTE_RUNTER);
    EXPECT_EQ(akt().crs_zeile, 3);
    EXPECT_EQ(letzte_zeile_von(id), 1);  // moving alone creates nothing
    taste(TASTE_RECHTS);
    taste(TASTE_RECHTS);
    tippe("x");
    EXPECT_EQ(letzte_zeile_von(id), 3);
    EXPECT_EQ(zeile(2), "");
    // The gap before the typed character holds blanks, never zero bytes.
    EXPECT_EQ(std::string(zeile_von(id, 3), 3), "  x");
    // Typing marks the window as changed.
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
    EXPECT_TRUE(tabellen_heil());
}

TEST_F(Tastatur, RechtsHaeltVorDerLetztenStelleEndeAuchBeiVollerZeile) {
    oeffne({std::string(L, 'a'), "kurz"});
    for (int k = 0; k < L + 5; ++k) taste(TASTE_RECHTS);
    // crs_spalte L - 2 puts the caret on index L - 1, the last of the L places, and further
    // presses do not move it.
    EXPECT_EQ(akt().crs_spalte, L - 2);
    taste(TASTE_POS1);
    EXPECT_EQ(akt().crs_spalte, -1);
    EXPECT_EQ(akt().linke_spalte, 0);
    // On a full line, End also stops on the last place rather than after it. On "kurz" it goes
    // after the four characters, to crs_spalte 3.
    taste(TASTE_ENDE);
    EXPECT_EQ(akt().crs_spalte, L - 2);
    taste(TASTE_RUNTER);
    taste(TASTE_ENDE);
    EXPECT_EQ(akt().crs_spalte, 3);
    for (int k = 0; k < 10; ++k) taste(TASTE_LINKS);
    EXPECT_EQ(akt().crs_spalte, -1);
    for (int k = 0; k < 3; ++k) taste(TASTE_HOCH);
    EXPECT_EQ(akt().crs_zeile, 0);
}

TEST_F(Tastatur, RechtsUeberDenRandVerschiebtDieAnsicht) {
    oeffne({std::string(L, 'b')});
    for (int k = 0; k < spalten; ++k) taste(TASTE_RECHTS);
    // After spalten presses the caret sits on index spalten, one past the visible columns, so the
    // view shifts by one. The caret x is then the margin 4 plus spalten - 1 cells of 8 pixels.
    EXPECT_EQ(akt().crs_spalte, spalten - 1);
    EXPECT_EQ(akt().linke_spalte, 1);
    EXPECT_EQ(kopflos::caret().x, (spalten - 1) * 8 + 4);
    taste(TASTE_POS1);
    EXPECT_EQ(akt().linke_spalte, 0);
}

TEST_F(Tastatur, VolleZeileImEinfuegemodusPiepstUeberschreibenErsetztDieLetzteStelle) {
    oeffne({std::string(L, 'a')});
    cursor(0, 5);
    const int vorher = pieps();
    tippe("x");
    // Inserting into a line that already holds L characters beeps once and changes neither the
    // line nor the caret.
    EXPECT_EQ(pieps(), vorher + 1);
    EXPECT_EQ(zeile(0), std::string(L, 'a'));
    EXPECT_EQ(akt().crs_spalte, 5);

    taste(TASTE_EINFG);
    EXPECT_FALSE(tabelle().einfuegemodus);
    EXPECT_TRUE(menue_hat_haken(rahmen, IDM_UEBERSCHREIBEMODUS));
    EXPECT_FALSE(menue_hat_haken(rahmen, IDM_EINFUEGEMODUS));
    cursor(0, L - 2);
    // Overwriting on the last place replaces it, but the caret cannot move on. So 'z' overwrites
    // the 'y' just typed, and neither key beeps.
    tippe("yz");
    EXPECT_EQ(zeile(0), std::string(L - 1, 'a') + "z");
    EXPECT_EQ(akt().crs_spalte, L - 2);
    EXPECT_EQ(pieps(), vorher + 1);
}

TEST_F(Tastatur, EinfuegenSchiebtDenRestUeberschreibenNicht) {
    oeffne({"abcd"});
    cursor(0, 1);
    // crs_spalte 1 is index 2: 'X' goes in before 'c', and the caret moves one place on.
    tippe("X");
    EXPECT_EQ(zeile(0), "abXcd");
    EXPECT_EQ(akt().crs_spalte, 2);
    sende(h, N_BEFEHL, befehl_wparam(IDM_UEBERSCHREIBEMODUS, Q_MENUE));
    // Overwrite replaces "cd" and then appends the 'W' beyond the old end.
    tippe("YZW");
    EXPECT_EQ(zeile(0), "abXYZW");
    sende(h, N_BEFEHL, befehl_wparam(IDM_EINFUEGEMODUS, Q_MENUE));
    EXPECT_TRUE(tabelle().einfuegemodus);
    EXPECT_TRUE(menue_hat_haken(rahmen, IDM_EINFUEGEMODUS));
}

TEST_F(Tastatur, TabMitBeidenWirkungen) {
    struct fall {
        int wirkung, weite;
        std::int32_t spalte;
        std::string danach;
        std::int32_t crs_danach;
    };
    const fall faelle[] = {
        {0, 4, -1, "abcdefgh", 3},   // caret at 0: four places
        {0, 4, 1, "abcdefgh", 3},    // at position 2: two places
        {1, 4, 1, "ab  cdefgh", 3},  // the same number of blanks moves the text
        {1, 0, -1, "   abcdefgh", 2},  // a width below 1 counts as 3
        {1, 3, 7, "abcdefgh", 8},    // after the text only the caret moves
    };
    // Each case opens and closes its own window, so text and caret start the same every time. Tab
    // stops lie at multiples of the width counted in character indexes: width 4 from index 2
    // (crs_spalte 1) reaches index 4, which is crs_spalte 3.
    for (const fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.wirkung << " " << f.weite << " " << f.spalte);
        einstellungen().tab_effekt = f.wirkung;
        einstellungen().tab_weite = f.weite;
        oeffne({"abcdefgh"});
        cursor(0, f.spalte);
        tippe("\t");
        EXPECT_EQ(zeile(0), f.danach);
        EXPECT_EQ(akt().crs_spalte, f.crs_danach);
        close_window(id);
    }
}

TEST_F(Tastatur, TabAmZeilenendePiepst) {
    einstellungen().tab_effekt = 1;
    einstellungen().tab_weite = 8;
    oeffne({std::string(L - 2, 'a')});
    // Passing the last position only beeps.
    cursor(0, L - 5);
    int vorher = pieps();
    tippe("\t");
    EXPECT_EQ(pieps(), vorher + 1);
    EXPECT_EQ(akt().crs_spalte, L - 5);
    // A line that would grow beyond L beeps, inserts nothing, and the caret still moves.
    cursor(0, 99);
    vorher = pieps();
    tippe("\t");
    EXPECT_EQ(pieps(), vorher + 1);
    EXPECT_EQ(zeile(0), std::string(L - 2, 'a'));
    EXPECT_EQ(akt().crs_spalte, 99 + 4);
}

TEST_F(Tastatur, EingabeTeiltDieZeileShiftEingabeNicht) {
    oeffne({"abcdef", "zwei"});
    tabelle().akt.marken[0] = 1;
    cursor(0, 2);
    // Enter at index 3 splits "abcdef" after "abc", and the caret goes to the start of the new
    // line.
    tippe("\r");
    EXPECT_EQ(zeile(0), "abc");
    EXPECT_EQ(zeile(1), "def");
    EXPECT_EQ(zeile(2), "zwei");
    EXPECT_EQ(akt().crs_zeile, 1);
    EXPECT_EQ(akt().crs_spalte, -1);

    cursor(1, 0);
    kopflos::setze_modifikatoren(MOD_SHIFT);
    // Shift+Enter leaves "def" whole and inserts an empty line after it. The modifiers are reset
    // at once so later keys are not shifted.
    tippe("\r");
    kopflos::setze_modifikatoren(0);
    EXPECT_EQ(zeile(1), "def");
    EXPECT_EQ(zeile(2), "");
    EXPECT_EQ(zeile(3), "zwei");
    EXPECT_EQ(akt().crs_zeile, 2);
    EXPECT_EQ(letzte_zeile_von(id), 3);
    EXPECT_TRUE(tabellen_heil());
}

TEST_F(Tastatur, EingabeUnterDemTextLegtDieFehlendenZeilenAn) {
    oeffne({"eins"});
    cursor(3, -1);
    tippe("\r");
    EXPECT_EQ(letzte_zeile_von(id), 4);
    EXPECT_EQ(akt().crs_zeile, 4);
    EXPECT_TRUE(tabellen_heil());
}

TEST_F(Tastatur, RuecktasteVerbindetMitDerZeileDarueber) {
    struct fall {
        std::size_t oben, unten;
        bool verbunden;
    };
    // The joined lengths 120 and 121 bracket the limit: 70 + 50 joins, 71 + 50 is refused with a
    // box, and an empty upper line takes a 120-character line.
    for (const fall& f : {fall{70, 50, true}, fall{71, 50, false}, fall{0, 120, true}}) {
        SCOPED_TRACE(::testing::Message() << f.oben << " + " << f.unten);
        kopflos::boxen_leeren();
        oeffne({std::string(f.oben, 'o'), std::string(f.unten, 'u'), "rest"});
        cursor(1, -1);
        tippe("\b");
        if (f.verbunden) {
            EXPECT_EQ(zeile(0), std::string(f.oben, 'o') + std::string(f.unten, 'u'));
            EXPECT_EQ(zeile(1), "rest");
            EXPECT_EQ(akt().crs_zeile, 0);
            // After a join the caret lands right after the former upper text, at index oben.
            EXPECT_EQ(akt().crs_spalte, static_cast<std::int32_t>(f.oben) - 1);
            EXPECT_EQ(box_zahl(), 0u);
        } else {
            EXPECT_EQ(letzte_box(), "Verbinden mit Zeile darueber nicht moeglich\nGesamtzeile wuerde zu lang werden");
            EXPECT_EQ(zeile(1), std::string(f.unten, 'u'));
            EXPECT_EQ(akt().crs_zeile, 1);
        }
        close_window(id);
        kopflos::antworte(ID_JA);
    }
}

TEST_F(Tastatur, RuecktasteUndEntfLoeschenEinZeichenUnterDemTextNichts) {
    oeffne({"abcdef"});
    cursor(0, 2);
    // Backspace at index 3 removes the 'c' before the caret, and Delete then removes the 'd' under
    // it.
    tippe("\b");
    EXPECT_EQ(zeile(0), "abdef");
    EXPECT_EQ(akt().crs_spalte, 1);
    taste(TASTE_ENTF);
    EXPECT_EQ(zeile(0), "abef");
    cursor(0, 3);
    taste(TASTE_ENTF);  // at the end of the text nothing happens
    EXPECT_EQ(zeile(0), "abef");
    cursor(0, -1);
    tippe("\b");  // line 0 has nothing above it
    EXPECT_EQ(zeile(0), "abef");
    cursor(4, -1);
    // Below the text, Backspace and Delete neither create lines nor show a box.
    tippe("\b");
    taste(TASTE_ENTF);
    EXPECT_EQ(letzte_zeile_von(id), 0);
    EXPECT_EQ(box_zahl(), 0u);
}

TEST_F(Tastatur, SchreibsperreSchuetztDenText) {
    oeffne({"abc"});
    tabelle().schreibsperre = true;
    cursor(0, 0);
    // With the write lock set, typing, Enter, Backspace and Tab leave the text as it is, while
    // Right still moves the caret from 0 to 1.
    tippe("x\r\b\t");
    taste(TASTE_RECHTS);
    EXPECT_EQ(zeile(0), "abc");
    EXPECT_EQ(letzte_zeile_von(id), 0);
    EXPECT_EQ(akt().crs_spalte, 1);
}

}  // namespace
}  // namespace zebo::test
