// Jump marks, "Gehe zu Zeile", the character code under the caret, and the mouse.
#include <string>

#include "resources/ids_textansicht.h"
#include "tests/textwin/ansicht_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;
using Marken = AnsichtUmgebung;

// Sends command b to window h the way an accelerator key would, with Q_BESCHLEUNIGER as its source
// rather than a menu.
void befehl(hwnd h, int b) { sende(h, N_BEFEHL, befehl_wparam(b, Q_BESCHLEUNIGER)); }

TEST_F(Marken, AltDreiNeinBehaeltJaSetztStrgDreiSpringt) {
    oeffne({"a", "b", "c", "d", "e"});
    cursor(1, -1);
    befehl(h, IDM_SETZE_MARKE_1 + 2);
    EXPECT_EQ(letzte_box(), "Marke an Cursorzeile setzen ?");
    EXPECT_EQ(akt().marken[2], 1);
    cursor(4, -1);
    kopflos::antworte(ID_NEIN);
    befehl(h, IDM_SETZE_MARKE_1 + 2);
    EXPECT_EQ(akt().marken[2], 1);
    befehl(h, IDM_SPRINGE_MARKE_1 + 2);
    EXPECT_EQ(akt().crs_zeile, 1);
    // Emptying the box list makes letzte_box report only the message of the next command.
    kopflos::boxen_leeren();
    befehl(h, IDM_SPRINGE_MARKE_1 + 5);
    EXPECT_EQ(letzte_box(), "Marke nicht vorhanden");
    EXPECT_EQ(akt().crs_zeile, 1);
}

TEST_F(Marken, DialogZeigtGesetzteMarkenGekuerzt) {
    const std::string lang = "   " + std::string(60, 'x');
    oeffne({"erste", lang, "dritte \x84"});
    // Dialog rows show line numbers counted from 1, so marken[0] = 1 appears as "2: " and
    // marken[3] = 2 as "3: ".
    tabelle().akt.marken[0] = 1;
    tabelle().akt.marken[3] = 2;
    kopflos::skript_dialog(IDD_MARKEN, [](hwnd dlg) { kopflos::klicke(dlg, IDM_SPRINGE_MARKE_1 + 3); });
    befehl(h, IDM_MARKEN);
    const auto* d = kopflos::letzter_dialog(IDD_MARKEN);
    ASSERT_NE(d, nullptr);
    // The three leading blanks are not shown, and the 60 characters are cut to 51 followed by six
    // dots.
    EXPECT_EQ(d->elemente.at(IDC_MARKEN_ZEILE_1).text, "2: " + std::string(51, 'x') + "......");
    // The single byte above 0x7F at the end of the text line reaches the dialog as the two bytes
    // expected here.
    EXPECT_EQ(d->elemente.at(IDC_MARKEN_ZEILE_1 + 3).text, "3: dritte \xC3\xA4");
    // Rows of unset marks stay empty.
    EXPECT_EQ(d->elemente.at(IDC_MARKEN_ZEILE_1 + 1).text, "");
    EXPECT_EQ(akt().crs_zeile, 2);
    // Not in mask mode.
    tabelle().slots[id].maskenmodus = 1;
    // In mask mode the command shows no dialog, so the count of shown dialogs stays the same.
    const auto gezeigt = kopflos::gezeigte_dialoge().size();
    befehl(h, IDM_MARKEN);
    EXPECT_EQ(kopflos::gezeigte_dialoge().size(), gezeigt);
}

TEST_F(Marken, GeheZuZeileWirdGeklemmt) {
    std::vector<std::string> text;
    for (int k = 0; k < 50; ++k) text.push_back("z" + std::to_string(k));
    oeffne(text);
    struct fall {
        const char* eingabe;
        std::int32_t zeile;
    };
    // The input counts lines from 1, so "20" lands on index 19. Zero, negative and non-numeric
    // input clamp to the first line, and 9999 clamps to the last line, 49.
    for (const fall& f : {fall{"20", 19}, fall{"0", 0}, fall{"-7", 0}, fall{"abc", 0}, fall{"9999", 49}}) {
        SCOPED_TRACE(f.eingabe);
        cursor(5, -1);
        const std::string eingabe = f.eingabe;
        kopflos::skript_dialog(IDD_GEHE_ZU_ZEILE, [eingabe](hwnd dlg) {
            kopflos::tippe_text(dlg, IDC_GEHE_ZEILE, eingabe);
            kopflos::klicke(dlg, IDC_GEHE_OK);
        });
        befehl(h, IDM_GEHE_ZU_ZEILE);
        EXPECT_EQ(akt().crs_zeile, f.zeile);
        // Each jump also scrolls the view so that the cursor line lies between the first and last
        // visible lines.
        EXPECT_GE(akt().crs_zeile, akt().oberste_zeile);
        EXPECT_LE(akt().crs_zeile, akt().letzte_sichtbare_zeile);
    }
    kopflos::skript_dialog(IDD_GEHE_ZU_ZEILE, [](hwnd dlg) { kopflos::klicke(dlg, IDC_GEHE_ABBRUCH); });
    befehl(h, IDM_GEHE_ZU_ZEILE);
    EXPECT_EQ(akt().crs_zeile, 49);
}

TEST_F(Marken, ZeichenCodeUnterDemCursor) {
    oeffne({"A\x84"});
    struct fall {
        std::int32_t zeile, spalte;
        const char* text;
    };
    for (const fall& f : {fall{0, -1, "ASCII-Code des Zeichens unter Cursor\n65"},
                          fall{0, 0, "ASCII-Code des Zeichens unter Cursor\n132"},
                          fall{0, 1, "Kein Zeichen unter Cursor"}, fall{3, -1, "Kein Zeichen unter Cursor"}}) {
        cursor(f.zeile, f.spalte);
        befehl(h, IDM_ZEICHEN_CODE);
        EXPECT_EQ(letzte_box(), f.text);
    }
}

TEST_F(Marken, ErsteUndLetzteZeile) {
    std::vector<std::string> text(30, "x");
    oeffne(text);
    befehl(h, IDM_LETZTE_ZEILE);
    EXPECT_EQ(akt().crs_zeile, 29);
    EXPECT_EQ(akt().oberste_zeile, 20);
    befehl(h, IDM_ERSTE_ZEILE);
    EXPECT_EQ(akt().crs_zeile, 0);
    EXPECT_EQ(akt().oberste_zeile, 0);
    // On the one-character line, line end sets crs_spalte 0, the place after 'x'; line start
    // returns it to -1.
    befehl(h, IDM_ZEILENENDE);
    EXPECT_EQ(akt().crs_spalte, 0);
    befehl(h, IDM_ZEILENANFANG);
    EXPECT_EQ(akt().crs_spalte, -1);
}

// ---------------------------------------------------------------- mouse

TEST_F(Marken, KlickSetztDenCursorAufDasZeichen) {
    oeffne({"abcdef", "ghi"});
    sende(h, N_MAUS_LINKS_RUNTER, MK_LINKS, mache_lparam(4 + 3 * 8 + 2, 16 + 5));
    EXPECT_EQ(akt().crs_zeile, 1);
    EXPECT_EQ(akt().crs_spalte, 2);
    EXPECT_EQ(kopflos::caret().x, 4 + 3 * 8);
    EXPECT_EQ(anzeige(), "Z    2  S  4");
    // Below the text the caret goes there too; nothing is created.
    sende(h, N_MAUS_LINKS_RUNTER, MK_LINKS, mache_lparam(4, 5 * 16));
    EXPECT_EQ(akt().crs_zeile, 5);
    EXPECT_EQ(letzte_zeile_von(id), 1);
}

TEST_F(Marken, KlickInEinInaktivesFensterAktiviertNur) {
    oeffne({"erstes"});
    const hwnd erstes = h;
    oeffne({"zweites"});
    ASSERT_NE(tabelle().aktives_fenster, fenster_id(erstes));
    // The click would hit column 3 of the first window, yet it only makes that window active and
    // leaves its cursor at -1.
    sende(erstes, N_MAUS_LINKS_RUNTER, MK_LINKS, mache_lparam(4 + 3 * 8, 0));
    EXPECT_EQ(tabelle().aktives_fenster, fenster_id(erstes));
    EXPECT_EQ(akt().crs_spalte, -1);
}

TEST_F(Marken, ShiftKlickZeigtDieHinweisbox) {
    oeffne({"a", "b", "c", "d"});
    cursor(0, -1);
    // The scripted reply presses the first button, OK, so the test goes on after the hint.
    kopflos::skript_dialog(IDD_AUSWAHL3, [](hwnd dlg) { kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1); });
    sende(h, N_MAUS_LINKS_RUNTER, MK_LINKS | MK_SHIFT, mache_lparam(4, 2 * 16));
    const auto* d = kopflos::letzter_dialog(IDD_AUSWAHL3);
    ASSERT_NE(d, nullptr);
    std::string text;
    // The six text fields are joined with '|', so each find below must match a whole field.
    for (int k = 0; k < 6; ++k) text += d->elemente.at(IDC_AUSWAHL_TEXT_1 + k).text + "|";
    // The literal is split after the hex escape because the following 'c' would otherwise be read
    // as another hex digit.
    EXPECT_NE(text.find("Soll ein Textblock durch Drü\xC2\x81" "cken der Hochstell-Taste markiert werden|"),
              std::string::npos);
    EXPECT_NE(text.find("wie in Zebo Texblöcke markiert werden|"), std::string::npos);
    EXPECT_EQ(d->elemente.at(IDC_AUSWAHL_KNOPF_1).text, "OK");
    EXPECT_EQ(d->elemente.at(IDC_AUSWAHL_KNOPF_1 + 1).text, "HILFE");
    EXPECT_EQ(akt().crs_zeile, 2);
}

}  // namespace
}  // namespace zebo::test
