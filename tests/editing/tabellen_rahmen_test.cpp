// Table frames drawn with the number pad while the switch 207 is on.
#include "dienste/einstellungen.h"
#include "dienste/rahmen_dienste.h"
#include "editing/tabellen_rahmen.h"
#include "resources/befehle.h"
#include "tests/editing/formatieren_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

class TabellenRahmen : public FormatUmgebung {
protected:
    // A number-pad key as the keyboard gives it: the key and its character.
    void ziffernblock(int ziffer) {
        kopflos::druecke_taste(h, TASTE_ZIFFERNBLOCK_0 + ziffer, 0, '0' + ziffer);
        kopflos::pumpe();
    }
    void schalter(bool an) {
        if (tabellen_rahmen_an() != an) menue_haken(rahmen, IDM_TABELLEN_RAHMEN, an);
    }
};

TEST(Rahmenzeichen, ZiffernblockWieDerRahmenAngeordnet) {
    // 7 8 9 / 4 5 6 / 1 2 3 / 0 and the separator.
    const unsigned char oem[] = {0xC4, 0xC0, 0xC1, 0xD9, 0xC3, 0xC5, 0xB4, 0xDA, 0xC2, 0xBF};
    const char ansi[] = {'-', '+', '+', '+', '+', '+', '+', '+', '+', '+'};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(editieren::rahmen_zeichen(TASTE_ZIFFERNBLOCK_0 + k, false), oem[k]) << k;
        EXPECT_EQ(editieren::rahmen_zeichen(TASTE_ZIFFERNBLOCK_0 + k, true), ansi[k]) << k;
    }
    EXPECT_EQ(editieren::rahmen_zeichen(TASTE_ZIFFERNBLOCK_KOMMA, false), 0xB3);
    EXPECT_EQ(editieren::rahmen_zeichen(TASTE_ZIFFERNBLOCK_KOMMA, true), '|');
    EXPECT_EQ(editieren::rahmen_zeichen(TASTE_0 + 5, false), 0);  // the digits above the letters draw nothing
}

TEST_F(TabellenRahmen, ZiffernblockZeichnetUeberDenTextUndVerschlucktDieZiffer) {
    oeffne({"Alter  Anzahl"});
    schalter(true);
    cursor(0, 4);  // before the first blank after "Alter"
    ziffernblock(5);
    EXPECT_EQ(zeile(0), "Alter\xC5 Anzahl");  // overwritten, not inserted
    EXPECT_EQ(akt().crs_spalte, 5);
    cursor(0, 20);
    ziffernblock(0);
    EXPECT_EQ(zeile(0), "Alter\xC5 Anzahl        \xC4");  // the gap became blanks
    einstellungen().ansi_modus = true;
    ziffernblock(9);
    EXPECT_EQ(zeile(0).back(), '+');
    einstellungen().ansi_modus = false;
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);

    // Switched off, the pad types its digit.
    schalter(false);
    ziffernblock(7);
    EXPECT_EQ(zeile(0).back(), '7');
}

TEST_F(TabellenRahmen, MaskenmodusZeichnetNicht) {
    oeffne({"x"});
    schalter(true);
    tabelle().schreibsperre = true;
    cursor(0, 0);
    ziffernblock(5);
    EXPECT_EQ(zeile(0), "x");
    tabelle().schreibsperre = false;
}

}  // namespace
}  // namespace zebo::test
