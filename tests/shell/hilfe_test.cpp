// The help display: sections, missing file and section, the help dialog and
// the help window.
#include "resources/befehle.h"
#include "shell/anordnung.h"
#include "dienste/einstellungen.h"
#include "dienste/hilfe_datei.h"
#include "textwin/hilfe_anzeige.h"
#include "tests/shell/rahmen_umgebung.h"

namespace zebo::test {

namespace {

// The byte escape is cut off from "berschrift" because otherwise the hex escape would also swallow
// the letter b. The headers stand at indexes 0, 2, 5, 7 and 9 of these ten lines.
const std::vector<std::string> test_hilfe{"#0", "Allgemeines", "#1", "Erster Teil", "mit \x81" "berschrift", "#10",
                                          "Zehnter Teil", "#2", "Zweiter Teil", "#3"};
// The preface ends with an empty line, which the help window keeps between the preface and the
// piece.
const std::vector<std::string> vorspann{"Vorspann: Fenster schliessen mit Strg+F4", ""};

}  // namespace

TEST(HilfeDatei, SectionHeadersAndPieces) {
    EXPECT_TRUE(ist_abschnitt_kopf("#1", 1));
    // A header is "#" and the number at the very start of the line, followed by a blank or by
    // nothing; "#10", a leading blank or a missing number do not match.
    EXPECT_TRUE(ist_abschnitt_kopf("#1 Einleitung", 1));
    EXPECT_FALSE(ist_abschnitt_kopf("#10", 1));
    EXPECT_FALSE(ist_abschnitt_kopf("#ZebPrg", 0));
    EXPECT_FALSE(ist_abschnitt_kopf(" #1", 1));
    EXPECT_FALSE(ist_abschnitt_kopf("#", 0));
    struct fall {
        int erster, zweiter;
        bool gefunden;
        int anfang, ende;
    };
    const fall faelle[] = {
        {1, 2, true, 2, 7},  {0, 1, true, 0, 2},  {10, 2, true, 5, 7}, {2, 99, true, 7, 10},
        {3, 99, true, 9, 10}, {2, 1, false, 0, 0},  // the second header only after the first
        {4, 5, false, 0, 0}, {1, 7, false, 0, 0},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.erster) + " bis " + std::to_string(f.zweiter));
        const auto s = finde_hilfe_stueck(test_hilfe, f.erster, f.zweiter);
        ASSERT_EQ(s.has_value(), f.gefunden);
        if (!s) continue;
        EXPECT_EQ(s->anfang, f.anfang);
        EXPECT_EQ(s->ende, f.ende);
    }
    // Only the first 9999 lines are looked at.
    std::vector<std::string> lang(10005, "text");
    lang[10001] = "#5";
    lang[0] = "#4";
    // "#5" stands at index 10001, past the scanned lines, so it is not found.
    EXPECT_FALSE(finde_hilfe_stueck(lang, 5, 99).has_value());
    // A piece that reaches to the end stops at max_hilfe_zeilen, not at the 10005 lines of the
    // vector.
    EXPECT_EQ(finde_hilfe_stueck(lang, 4, 99)->ende, max_hilfe_zeilen);
}

TEST_F(RahmenTest, HelpMissingFileAndMissingSection) {
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "TEST.HLP", test_hilfe);
    starte();
    // The boxes from start-up are dropped so that the box texts and the count of 2 belong only to
    // these two calls.
    kopflos::boxen_leeren();
    zeige_hilfe("FEHLT.HLP", 1, 2, 0);
    EXPECT_EQ(kopflos::letzte_box_text(), "Finde nicht Datei\n" + (basis_ / "ZEBO_RSC" / "FEHLT.HLP").string());
    // Sections 20 and 17 do not exist; the box names both markers in the order they were asked
    // for.
    zeige_hilfe("TEST.HLP", 20, 17, 0);
    EXPECT_EQ(kopflos::letzte_box_text(), "Laden Sie die Datei \n\n" + (basis_ / "ZEBO_RSC" / "TEST.HLP").string() +
                                              "\n\nund schauen Sie nach dem Text zwischen\nden Marken\n\n"
                                              "        #20  und  #17");
    EXPECT_EQ(kopflos::boxen().size(), 2u);
    // Neither failure opens the help dialog.
    EXPECT_EQ(kopflos::gezeigte_dialoge().end(),
              std::find(kopflos::gezeigte_dialoge().begin(), kopflos::gezeigte_dialoge().end(), IDD_HILFE_LISTE));
}

TEST_F(RahmenTest, HelpDialogListsThePieceAndCanPutItInAWindow) {
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "test.hlp", test_hilfe);  // found whatever the letter case
    starte();
    // "Fertig" only closes the dialog: nothing is written and no window opens.
    kopflos::skript_dialog(IDD_HILFE_LISTE, [](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_HILFE_FERTIG); });
    zeige_hilfe("TEST.HLP", 1, 10, 0);
    const kopflos::dialog_zustand* d = kopflos::letzter_dialog(IDD_HILFE_LISTE);
    ASSERT_NE(d, nullptr);
    // The dialog shows the piece with the escaped byte turned into the two-byte UTF-8 form; the
    // ending header "#10" is not part of it.
    EXPECT_EQ(d->elemente.at(IDC_HILFE_LISTE).zeilen,
              (std::vector<std::string>{"#1", "Erster Teil", "mit \xC3\xBC" "berschrift"}));
    EXPECT_EQ(tabelle().offene_fenster, 0);

    kopflos::boxen_leeren();
    // "Drucken" writes the piece to PROGS/Hilfetext.txt with its original bytes, reports this in a
    // box and opens the file in a window.
    kopflos::skript_dialog(IDD_HILFE_LISTE, [](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_HILFE_DRUCKEN); });
    zeige_hilfe("TEST.HLP", 1, 10, 0);
    const fs::path ziel = basis_ / "PROGS" / "Hilfetext.txt";
    EXPECT_EQ(lies_zeilen(ziel), (std::vector<std::string>{"#1", "Erster Teil", "mit \x81" "berschrift"}));
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Der Hilfetext wird in ein Fenster gegeben\nSie können dieses ausdrucken über das Menü\n\n"
              "            Datei / Drucken\n\nSie können den Hilfetext auch speichern\nüber das Menü\n\n"
              "            Datei / Speichern unter dem Namen");
    ASSERT_EQ(tabelle().offene_fenster, 1);
    EXPECT_EQ(tabelle().slots[0].dateiname, ziel.string());
    // The three written lines make the last line index 2.
    EXPECT_EQ(letzte_zeile_von(0), 2);
}

TEST_F(RahmenTest, HelpModeOneReappliesSideBySide) {
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "TEST.HLP", test_hilfe);
    starte();
    const int a = oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    befehl(IDM_NEBENEINANDER);
    // Window a is moved out of the side-by-side layout; help mode 1 must restore that layout.
    plattform::bewege_fenster(hwnd_von(a), {10, 40, 300, 300});
    zeige_hilfe("TEST.HLP", 1, 2, 1);
    kopflos::pumpe();
    const plattform::rechteck bereich = plattform::text_bereich(rahmen_);
    // Window a is back in the left half of the frame's text area.
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(a)),
              (plattform::rechteck{0, bereich.oben, bereich.breite() / 2, bereich.unten}));
    (void)b;
}

TEST_F(RahmenTest, HelpWindowGetsThePrefaceInFrontOfThePiece) {
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "TEST.HLP", test_hilfe);
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "Vorspann.hlp", vorspann);
    starte();
    struct fall {
        int erster, zweiter;
        std::vector<std::string> stueck;
    };
    // The piece at line 0 gets the preface at the very top as well.
    const fall faelle[] = {{2, 3, {"#2", "Zweiter Teil"}}, {0, 1, {"#0", "Allgemeines"}}};
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.erster);
        // Mode 2 writes the preface and the piece to PROGS/ZeboHilfe.hlp and opens that file as
        // the active window.
        zeige_hilfe("TEST.HLP", f.erster, f.zweiter, 2);
        kopflos::pumpe();
        std::vector<std::string> erwartet = vorspann;
        erwartet.insert(erwartet.end(), f.stueck.begin(), f.stueck.end());
        const fs::path ziel = basis_ / "PROGS" / "ZeboHilfe.hlp";
        EXPECT_EQ(lies_zeilen(ziel), erwartet);
        // Only the help window is open: the window of the whole file was closed.
        ASSERT_EQ(tabelle().offene_fenster, 1);
        const int id = tabelle().aktives_fenster;
        ASSERT_TRUE(ist_offen(id));
        EXPECT_EQ(tabelle().slots[id].dateiname, ziel.string());
        // The help window gets run kind 1, and the IDM_RECHNE menu item is disabled while it is
        // active.
        EXPECT_EQ(tabelle().slots[id].lauf_art, 1);
        EXPECT_EQ(letzte_zeile_von(id), static_cast<int>(erwartet.size()) - 1);
        EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_RECHNE));
        // Closing the window lets the next case start again with no open window.
        close_window(id);
        kopflos::pumpe();
    }
}

// In ANSI mode the delivered OEM preface is converted like the piece, so
// that its umlauts read right in the help window.
// A long help text opens at its top: caret on the first line, the scroll
// thumb with it, whatever the loading did meanwhile.
TEST_F(RahmenTest, HelpWindowOpensWithCaretAndThumbAtTheTop) {
    std::vector<std::string> lang{"#1"};
    // The 300 lines between "#1" and "#2" make the window long enough to scroll.
    for (int k = 0; k < 300; ++k) lang.push_back("Zeile " + std::to_string(k));
    lang.push_back("#2");
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "LANG.HLP", lang);
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "Vorspann.hlp", vorspann);
    starte();
    zeige_hilfe("LANG.HLP", 1, 2, 2);
    kopflos::pumpe();
    const int id = tabelle().aktives_fenster;
    ASSERT_TRUE(ist_offen(id));
    const plattform::hwnd h = hwnd_von(id);
    EXPECT_EQ(tabelle().akt.crs_zeile, 0);
    EXPECT_EQ(tabelle().akt.oberste_zeile, 0);
    const auto leiste = kopflos::scroll_leiste(h, plattform::ACHSE_V);
    EXPECT_EQ(leiste.pos, 0);
    // The thumb starts at 0, and its range ends at the last line index of the window's text.
    EXPECT_EQ(leiste.max, letzte_zeile_von(id));
}

TEST_F(RahmenTest, HelpWindowInAnsiModeConvertsThePreface) {
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "TEST.HLP", test_hilfe);
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "Vorspann.hlp", {"Sie k\x94nnen ihn drucken", ""});
    starte();
    einstellungen().ansi_modus = true;
    kopflos::antworte(plattform::ID_NEIN);  // "wurde er nicht in Zebo erzeugt ?" No: convert
    zeige_hilfe("TEST.HLP", 1, 10, 2);
    kopflos::pumpe();
    // In the preface the byte \x94 comes out as \xF6, and in the piece \x81 comes out as \xFC.
    const std::vector<std::string> erwartet{"Sie k\xF6nnen ihn drucken", "", "#1", "Erster Teil",
                                            "mit \xFC" "berschrift"};
    EXPECT_EQ(lies_zeilen(basis_ / "PROGS" / "ZeboHilfe.hlp"), erwartet);
}

TEST_F(RahmenTest, HelpWindowWithAllSlotsUsedLeavesTheUsersWindowsAlone) {
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "TEST.HLP", test_hilfe);
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "Vorspann.hlp", vorspann);
    kopflos::skript_dialog(IDD_GROESSE, [](plattform::hwnd dlg) {
        // With two windows allowed, a and b fill every slot.
        plattform::dlg_setze_text(dlg, IDC_GROESSE_FENSTER, "2");
        kopflos::klicke(dlg, IDC_GROESSE_OK);
    });
    starte();
    const int a = oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    schreibe_an(b, 0, 0, "mein Text");
    // B holds unsaved text, so reusing its slot would lose work.
    tabelle().slots[b].geaendert = 1;
    kopflos::boxen_leeren();
    befehl(IDM_TASTENBELEGUNG);  // EDMENU.HLP, which is missing here
    EXPECT_EQ(kopflos::letzte_box_text(), "Finde nicht Datei\n" + (basis_ / "ZEBO_RSC" / "EDMENU.HLP").string());
    kopflos::boxen_leeren();
    zeige_hilfe("TEST.HLP", 1, 2, 2);
    kopflos::pumpe();
    // The only box says that no window is free; a and b stay open, b keeps its text and its
    // changed flag, and no help file is written.
    ASSERT_EQ(kopflos::boxen().size(), 1u);
    EXPECT_EQ(kopflos::boxen()[0].text, "Es ist kein Fenster mehr frei");
    EXPECT_EQ(tabelle().offene_fenster, 2);
    EXPECT_TRUE(ist_offen(a));
    ASSERT_TRUE(ist_offen(b));
    EXPECT_EQ(tabelle().slots[b].geaendert, 1);
    EXPECT_EQ(letzte_zeile_von(b), 0);
    EXPECT_EQ(zeichen_an(b, 0, 0), 'm');
    EXPECT_FALSE(fs::exists(basis_ / "PROGS" / "ZeboHilfe.hlp"));
}

TEST_F(RahmenTest, HelpItemsAndTheHelpChoice) {
    // Both IDM_HILFE_SPSS and IDM_HILFE read this file.
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "ZEBOMENU.HLP", {"#0", "Menue", "#1", "Rechnen", "#2", "SPSS", "#3"});
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "Vorspann.hlp", vorspann);
    starte();
    befehl(IDM_HILFE_SPSS);  // mode 0: the help dialog
    ASSERT_NE(kopflos::letzter_dialog(IDD_HILFE_LISTE), nullptr);
    // Section 2 is listed up to the "#3" line, which is not included.
    EXPECT_EQ(kopflos::letzter_dialog(IDD_HILFE_LISTE)->elemente.at(IDC_HILFE_LISTE).zeilen,
              (std::vector<std::string>{"#2", "SPSS"}));

    // Command 10, first button: ZEBOMENU.HLP 0 to the end, in a window.
    kopflos::skript_dialog(IDD_HILFE_WAHL, [](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_HILFE_WAHL_1); });
    // The file written is the preface followed by the whole ZEBOMENU.HLP, "#3" included, and it
    // opens in one window.
    befehl(IDM_HILFE);
    std::vector<std::string> erwartet = vorspann;
    for (const char* z : {"#0", "Menue", "#1", "Rechnen", "#2", "SPSS", "#3"}) erwartet.push_back(z);
    EXPECT_EQ(lies_zeilen(basis_ / "PROGS" / "ZeboHilfe.hlp"), erwartet);
    EXPECT_EQ(tabelle().offene_fenster, 1);
}

}  // namespace zebo::test
