// Typing under the write lock, the write lock itself (F4, loading) and the
// field table it keeps.
#include <string>
#include <vector>

#include "dienste/einstellungen.h"
#include "masks/feld_tippen.h"
#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

class Feld : public MaskenUmgebung {
protected:
    void befehl(int b) {
        sende(h, N_BEFEHL, befehl_wparam(b, Q_MENUE));
        kopflos::pumpe();
    }
};

const char* const kein_feld = "Kein Eingabefeld";

TEST_F(Feld, LadenSchaltetSchreibsperreEinUndSammeltFelder) {
    lade_maske({maskenzeile_mit(" Titel [abc] [x]"), "  text [y]"});
    EXPECT_EQ(tabelle().slots[id].maskenmodus, 1);
    EXPECT_TRUE(tabelle().schreibsperre);
    EXPECT_TRUE(menue_hat_haken(rahmen, IDM_MASKENMODUS_EIN));
    EXPECT_FALSE(menue_hat_haken(rahmen, IDM_MASKENMODUS_AUS));
    ASSERT_EQ(felder().size(), 3u);
    EXPECT_EQ(felder()[0].zeile, 1);
    EXPECT_EQ(felder()[0].erste_spalte, 11);
    EXPECT_EQ(felder()[0].letzte_spalte, 13);
    EXPECT_EQ(felder()[2].zeile, 2);
}

TEST_F(Feld, GewoehnlichesProgrammOhneSchreibsperre) {
    lade({"#ZebPrg", "  x [a]"});
    EXPECT_EQ(tabelle().slots[id].maskenmodus, 0);
    EXPECT_FALSE(tabelle().schreibsperre);
    tippe("z");
    EXPECT_EQ(zeile(0), "z#ZebPrg");
}

// More than 200 fields: the first 200, the message, the text ends before the line of the 201st.
TEST_F(Feld, ZweihundertFelderBeimLaden) {
    std::vector<std::string> zeilen;
    for (int i = 0; i < 100; ++i) zeilen.push_back(maskenzeile_mit(" [a] [b]"));
    zeilen.push_back(maskenzeile_mit(" [c]"));
    zeilen.push_back("rest");
    lade_maske(zeilen);
    EXPECT_EQ(letzte_box(), "*** Zu viele Masken-Editierfelder");
    EXPECT_EQ(felder().size(), 200u);
    EXPECT_EQ(letzte_zeile_von(id), 100);
    EXPECT_TRUE(laden_unvollstaendig(id));
    EXPECT_TRUE(tabelle().schreibsperre);
    // F4 off and on again builds the same table from the text that stayed.
    befehl(IDM_MASKENMODUS_EIN);
    befehl(IDM_MASKENMODUS_EIN);
    EXPECT_EQ(felder().size(), 200u);
}

TEST_F(Feld, F4SchaltetUmUndBautTabelleNeu) {
    lade_maske({maskenzeile_mit(" [a]")});
    befehl(IDM_MASKENMODUS_EIN);
    EXPECT_EQ(tabelle().slots[id].maskenmodus, 0);
    EXPECT_FALSE(tabelle().schreibsperre);
    EXPECT_TRUE(menue_hat_haken(rahmen, IDM_MASKENMODUS_AUS));
    EXPECT_FALSE(menue_hat_haken(rahmen, IDM_MASKENMODUS_EIN));
    // Without the lock the text is edited like any other, brackets included.
    cursor(1, 3);
    tippe("[q] ");
    befehl(IDM_MASKENMODUS_AUS);  // both items toggle
    EXPECT_TRUE(tabelle().schreibsperre);
    EXPECT_TRUE(menue_hat_haken(rahmen, IDM_MASKENMODUS_EIN));
    ASSERT_EQ(felder().size(), 2u);
    EXPECT_EQ(felder()[0].erste_spalte, 5);
}

TEST_F(Feld, TippenNurImFeld) {
    lade_maske({maskenzeile_mit(" Name [] Rest")});
    const std::string vorher = zeile(1);
    cursor(1, 0);
    tippe("x");
    EXPECT_EQ(letzte_box(), kein_feld);
    EXPECT_EQ(zeile(1), vorher);
    // Into "[]": the field grows to one character, "]" moves one column right.
    cursor(1, 9);  // the caret after "["
    tippe("7");
    // The blank behind "]" is used up: "Rest" keeps its column.
    EXPECT_EQ(zeile(1), maskenzeile_mit(" Name [7]Rest"));
    EXPECT_EQ(felder()[0].erste_spalte, 10);
    EXPECT_EQ(felder()[0].letzte_spalte, 10);
    EXPECT_EQ(akt().crs_spalte, 10);
    // One beyond the last column is still in the field; now the rest of the line moves.
    tippe("8");
    EXPECT_EQ(zeile(1), maskenzeile_mit(" Name [78]Rest"));
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
}

// The blank behind "]" is used up so that the text behind keeps its columns;
// a ";" right after "]" goes with it; without text behind, the line grows.
TEST_F(Feld, WachsenUndSchrumpfen) {
    lade_maske({maskenzeile_mit(" a=[1]; b=[2]  \\"), maskenzeile_mit(" c=[x];")});
    cursor(1, 7);  // after "1"
    tippe("5");
    EXPECT_EQ(zeile(1), maskenzeile_mit(" a=[15];b=[2]  \\"));
    EXPECT_EQ(felder()[1].erste_spalte, 14);  // the second field kept its columns
    cursor(2, 7);
    tippe("yz");
    EXPECT_EQ(zeile(2), maskenzeile_mit(" c=[xyz];"));
    // Delete shrinks the field: with text behind, a blank keeps its columns.
    cursor(1, 6);
    taste(TASTE_ENTF);
    EXPECT_EQ(zeile(1), maskenzeile_mit(" a=[5]; b=[2]  \\"));
    EXPECT_EQ(felder()[1].erste_spalte, 14);
    cursor(2, 8);
    sende(h, N_ZEICHEN, 8);  // Backspace: the "y" left of the caret
    EXPECT_EQ(zeile(2), maskenzeile_mit(" c=[xz];"));
    EXPECT_EQ(akt().crs_spalte, 7);
    // Deleting at "]" (outside the field) beeps and leaves the line alone.
    const int pieps_vorher = pieps();
    cursor(2, 8);
    taste(TASTE_ENTF);
    EXPECT_EQ(pieps(), pieps_vorher + 1);
    EXPECT_EQ(zeile(2), maskenzeile_mit(" c=[xz];"));
}

// Insert mode over blanks that end the field: the blank is overwritten.
TEST_F(Feld, EinfuegenInLeereStellen) {
    lade_maske({maskenzeile_mit(" [   ] x")});
    cursor(1, 4);
    tippe("ab");
    EXPECT_EQ(zeile(1), maskenzeile_mit(" [ab ] x"));
    EXPECT_EQ(felder()[0].letzte_spalte, 7);
    // Overwrite mode replaces inside the field.
    tabelle().einfuegemodus = false;
    cursor(1, 4);
    tippe("Z");
    EXPECT_EQ(zeile(1), maskenzeile_mit(" [Zb ] x"));
}

// The third field of a line takes input like the first two.
TEST_F(Feld, DritteFeldDerZeile) {
    lade_maske({maskenzeile_mit(" [a] [b] [c]")});
    cursor(1, 13);  // after "c"
    tippe("d");
    EXPECT_EQ(zeile(1), maskenzeile_mit(" [a] [b] [cd]"));
    EXPECT_EQ(felder()[2].letzte_spalte, 14);
}

// Tab goes from field to field; after the last one back to the first.
TEST_F(Feld, TabSpringtZumNaechstenFeld) {
    lade_maske({maskenzeile_mit(" [a] [b]"), maskenzeile_mit(" [c]")});
    cursor(1, 0);
    tippe("\t");
    EXPECT_EQ(akt().crs_spalte, 4);
    tippe("\t");
    EXPECT_EQ(akt().crs_spalte, 8);
    tippe("\t");
    EXPECT_EQ(akt().crs_zeile, 2);
    tippe("\t");
    EXPECT_EQ(akt().crs_zeile, 1);
    EXPECT_EQ(akt().crs_spalte, 4);
}

// A field of 192 characters takes no more; the lines are long enough here.
TEST_F(Feld, GrenzeVon192Zeichen) {
    gib_tabellen_frei();
    ASSERT_EQ(baue_tabellen(N, 256), 1);
    lade_maske({maskenzeile_mit(" [" + std::string(191, 'x') + "]")});
    cursor(1, 5);
    tippe("y");  // the 192nd character
    EXPECT_EQ(felder()[0].letzte_spalte - felder()[0].erste_spalte + 1, 192);
    const std::string voll = zeile(1);
    const int pieps_vorher = pieps();
    tippe("z");
    EXPECT_EQ(pieps(), pieps_vorher + 1);
    EXPECT_EQ(letzte_box(), "Maximale Länge des Eingabefelds überschritten\nnur 192 Zeichen in Eingabefeld möglich");
    EXPECT_EQ(zeile(1), voll);
}

// With the line length below 192 the message names the line length; a full line refuses.
TEST_F(Feld, VolleZeileNenntZeilenlaenge) {
    lade_maske({maskenzeile_mit(" [a]" + std::string(L - 7, '.'))});
    ASSERT_EQ(letztpos_von(id, 1), L - 1);
    cursor(1, 4);
    tippe("b");
    EXPECT_EQ(letzte_box(), "Maximale Länge des Eingabefelds überschritten\nnur 120 Zeichen in Eingabefeld möglich");
    EXPECT_EQ(zeile(1), maskenzeile_mit(" [a]" + std::string(L - 7, '.')));
}

// The lock comes back with the focus to a window that holds a mask.
TEST_F(Feld, SperreKehrtMitDemFokusZurueck) {
    const int maske = lade_maske({maskenzeile_mit(" [a]")});
    befehl(IDM_MASKENMODUS_EIN);
    ASSERT_FALSE(tabelle().schreibsperre);
    const int anderes = oeffne({"#ZebPrg"}, "b.zeb");
    EXPECT_FALSE(tabelle().schreibsperre);
    setze_fokus(tabelle().slots[maske].fenster_hwnd);
    kopflos::pumpe();
    EXPECT_EQ(tabelle().aktives_fenster, maske);
    EXPECT_TRUE(tabelle().schreibsperre);
    EXPECT_NE(anderes, maske);
}

// One mask file, read in OEM and in ANSI mode: the markers follow the mode
// and buttons and fields are found in both.
TEST_F(Feld, GleicheMaskeInOemUndAnsi) {
    const std::vector<std::string> maske{"#KrzPrg", maskenzeile_mit(knopf + "05d [abc]")};
    for (const bool ansi : {false, true}) {
        einstellungen().ansi_modus = ansi;
        lade(maske);
        const unsigned char erwartet = ansi ? 0xD8 : 0x9D;
        EXPECT_EQ(static_cast<unsigned char>(zeichen_an(id, 1, 3)), erwartet) << ansi;
        EXPECT_EQ(static_cast<unsigned char>(zeichen_an(id, 1, 2)), ansi ? 0xA1 : 0xAD) << ansi;
        ASSERT_EQ(felder().size(), 1u);
        cursor(1, 11);
        tippe("d");
        EXPECT_EQ(zeile(1).substr(8), "[abcd]") << ansi;
        close_window(id);
    }
    einstellungen().ansi_modus = false;
}

// Closing or exiting never asks about a mask in mask mode.
TEST_F(Feld, SchliessenFragtNichtImMaskenmodus) {
    lade_maske({maskenzeile_mit(" [a]")});
    cursor(1, 4);
    tippe("b");
    ASSERT_EQ(tabelle().slots[id].geaendert, 1);
    const std::size_t vorher = box_zahl();
    EXPECT_EQ(close_window(id), 1);
    EXPECT_EQ(box_zahl(), vorher);
}

}  // namespace
}  // namespace zebo::test
