// Start-up: the size dialog of the first size message, the tables, the shared
// memory blocks, the menu state and the start dialog.
#include "plattform/os.h"
#include "resources/befehle.h"
#include "dienste/einstellungen.h"
#include "dienste/geteilter_speicher.h"
#include "tests/shell/rahmen_umgebung.h"
#include "textwin/text_fenster.h"

namespace zebo::test {

namespace {

// The strings are passed unchanged, so padding such as " 5 " reaches the size check.
void setze_groesse(plattform::hwnd dlg, const std::string& n, const std::string& l) {
    plattform::dlg_setze_text(dlg, IDC_GROESSE_FENSTER, n);
    plattform::dlg_setze_text(dlg, IDC_GROESSE_ZEILE, l);
    kopflos::klicke(dlg, IDC_GROESSE_OK);
}

}  // namespace

TEST_F(RahmenTest, SizeDialogComesFirstWithItsDefaultsBeforeAnyWindow) {
    std::string fenster_text, zeilen_text;
    bool tabellen_schon_da = true;
    // Registered before starte so that it runs during start-up, when the size dialog appears.
    kopflos::skript_dialog(IDD_GROESSE, [&](plattform::hwnd dlg) {
        fenster_text = plattform::dlg_text(dlg, IDC_GROESSE_FENSTER);
        zeilen_text = plattform::dlg_text(dlg, IDC_GROESSE_ZEILE);
        // Read while the dialog is open: false here shows the tables are built only after the
        // sizes are chosen.
        tabellen_schon_da = tabelle().gebaut;
        setze_groesse(dlg, " 5 ", " 200 ");
    });
    starte();
    ASSERT_FALSE(kopflos::gezeigte_dialoge().empty());
    EXPECT_EQ(kopflos::gezeigte_dialoge().front(), IDD_GROESSE);
    EXPECT_EQ(fenster_text, " 8 ");
    EXPECT_EQ(zeilen_text, " 120 ");
    EXPECT_FALSE(tabellen_schon_da);
    EXPECT_EQ(tabelle().fenster_zahl, 5);
    EXPECT_EQ(tabelle().zeilen_laenge, 200);
    // The engine reads L from the shared block: it holds the chosen length.
    plattform::geteilter_speicher s;
    ASSERT_TRUE(s.oeffne("/ZEBOZEILAENGE", 10));
    std::int32_t l = 0, mb = 0;
    ASSERT_TRUE(s.lies_wort(0, l));
    ASSERT_TRUE(s.lies_wort(1, mb));
    EXPECT_EQ(l, 200);
    EXPECT_EQ(mb, 50);
}

// Each bad pair brings the size dialog back filled with the defaults, not the rejected input. The
// second script then enters 3 and 99, which are accepted. The cases are zero windows, a negative
// length, text, trailing junk, 100 windows, a very large length and an empty field.
TEST_F(RahmenTest, BadSizesShowTheDialogAgainWithTheDefaults) {
    struct fall {
        const char *n, *l;
    };
    const fall faelle[] = {{"0", "120"}, {"8", "-5"}, {"abc", "120"}, {"8", "12x"},
                           {"100", "120"}, {"8", "2000000000"}, {"", "120"}};
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(f.n) + " / " + f.l);
        // Each case reinstalls the headless platform and resets the frame, so scripts and the
        // dialog record start empty; TearDown runs only once, at the end of the test.
        kopflos::installiere();
        rahmen_zuruecksetzen();
        std::string zweites_n, zweites_l;
        // Two scripts for the same dialog: the first show uses the first, the repeated show uses
        // the second.
        kopflos::skript_dialog(IDD_GROESSE, [&](plattform::hwnd dlg) { setze_groesse(dlg, f.n, f.l); });
        kopflos::skript_dialog(IDD_GROESSE, [&](plattform::hwnd dlg) {
            zweites_n = plattform::dlg_text(dlg, IDC_GROESSE_FENSTER);
            zweites_l = plattform::dlg_text(dlg, IDC_GROESSE_ZEILE);
            setze_groesse(dlg, "3", "99");
        });
        starte();
        EXPECT_EQ(std::count(kopflos::gezeigte_dialoge().begin(), kopflos::gezeigte_dialoge().end(), IDD_GROESSE), 2);
        EXPECT_EQ(zweites_n, " 8 ");
        EXPECT_EQ(zweites_l, " 120 ");
        EXPECT_EQ(tabelle().fenster_zahl, 3);
        EXPECT_EQ(tabelle().zeilen_laenge, 99);
    }
}

// Closing without OK ignores the edited field, so the "0" typed here never replaces the defaults
// of 8 windows and 120.
TEST_F(RahmenTest, SizeDialogClosedWithoutOkKeepsTheDefaults) {
    kopflos::skript_dialog(IDD_GROESSE, [](plattform::hwnd dlg) {
        plattform::dlg_setze_text(dlg, IDC_GROESSE_FENSTER, "0");
        kopflos::schliesse_dialog(dlg);
    });
    starte();
    EXPECT_EQ(tabelle().fenster_zahl, 8);
    EXPECT_EQ(tabelle().zeilen_laenge, 120);
}

TEST_F(RahmenTest, SharedMemoryBlocksAreCreatedAtStart) {
    starte();
    plattform::geteilter_speicher zeilaenge, mem;
    ASSERT_TRUE(zeilaenge.oeffne("/ZEBOZEILAENGE", 10));
    ASSERT_TRUE(mem.oeffne("/ZEBOmem", 100));
    // wort starts at 1 so that the check below fails if lies_wort leaves the value unchanged.
    std::int32_t l = 0, mb = 0, wort = 1;
    ASSERT_TRUE(zeilaenge.lies_wort(0, l));
    ASSERT_TRUE(zeilaenge.lies_wort(1, mb));
    ASSERT_TRUE(mem.lies_wort(0, wort));
    EXPECT_EQ(l, 120);
    EXPECT_EQ(mb, 50);
    EXPECT_EQ(wort, 0);
    EXPECT_TRUE(lauf_speicher_bereit());
}

// Once the blocks are closed, both writers refuse and return false. lauf_speicher_bereit also
// reports false and shows the box checked below; the record is cleared just before it so that its
// text is the last box.
TEST_F(RahmenTest, MissingSharedMemoryIsRefusedNotWritten) {
    starte();
    schliesse_geteilte_speicher();
    EXPECT_FALSE(setze_zebomem_wort(0));
    EXPECT_FALSE(schreibe_daten_speicher_mb(40));
    kopflos::boxen_leeren();
    EXPECT_FALSE(lauf_speicher_bereit());
    EXPECT_EQ(kopflos::letzte_box_text(), "Kein Speicher fuer shared memory vorhanden\nZebo wird abstuerzen");
}

// Items that act on a text window are disabled while none is open. IDM_NEBENEINANDER needs two
// windows and is disabled again as soon as one of two closes.
TEST_F(RahmenTest, MenuAndToolBarFollowTheNumberOfWindows) {
    starte();
    EXPECT_EQ(plattform::titel(rahmen_), "ZEBO V15");
    EXPECT_TRUE(plattform::ist_maximiert(rahmen_));
    // Start state: window items off, checks as at start.
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_SPEICHERN));
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_RECHNE));
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_LETZT_PROG));
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_LADE_ERGEBNIS));
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_DATEN_BEA));
    EXPECT_TRUE(plattform::menue_ist_aktiv(rahmen_, IDM_LADEN));
    EXPECT_TRUE(plattform::menue_hat_haken(rahmen_, IDM_EINFUEGEMODUS));
    EXPECT_TRUE(plattform::menue_hat_haken(rahmen_, IDM_ASCII_CODE));
    EXPECT_FALSE(plattform::menue_hat_haken(rahmen_, IDM_ANSI_CODE));
    EXPECT_TRUE(plattform::menue_hat_haken(rahmen_, IDM_MASKENMODUS_AUS));
    EXPECT_FALSE(plattform::leiste_knopf_ist_aktiv(rahmen_, IDM_KNOPF_SPEICHERN));
    EXPECT_FALSE(plattform::leiste_knopf_ist_aktiv(rahmen_, IDM_KNOPF_RECHNE));

    const int a = oeffne("A.ZEB");
    EXPECT_TRUE(plattform::menue_ist_aktiv(rahmen_, IDM_SPEICHERN));
    EXPECT_TRUE(plattform::leiste_knopf_ist_aktiv(rahmen_, IDM_KNOPF_SPEICHERN));
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_NEBENEINANDER));
    const int b = oeffne("B.ZEB");
    EXPECT_TRUE(plattform::menue_ist_aktiv(rahmen_, IDM_NEBENEINANDER));
    close_window(b);
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_NEBENEINANDER));
    close_window(a);
    // Pumps once more after the last window closes before checking the disabled save item and
    // button.
    kopflos::pumpe();
    EXPECT_FALSE(plattform::menue_ist_aktiv(rahmen_, IDM_SPEICHERN));
    EXPECT_FALSE(plattform::leiste_knopf_ist_aktiv(rahmen_, IDM_KNOPF_SPEICHERN));
}

// Ticking "never again" and then continuing sets start_dialog_aus, and the dialog is shown once.
// The second start clicks help: the setting stays off, and one window opens on
// PROGS/ZeboHilfe.hlp. That file holds Vorspann.hlp followed by section #1 of ANLEIT2.TXT up to
// the line before #2.
TEST_F(RahmenTest, StartDialogTickedStaysAwayAndItsHelpOpensAWindow) {
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "ANLEIT2.TXT", {"#1", "So rechnet man", "#2", "Ende"});
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "Vorspann.hlp", {"Vorspann"});
    kopflos::skript_dialog(IDD_START, [](plattform::hwnd dlg) {
        kopflos::klicke(dlg, IDC_START_NIE_MEHR);
        kopflos::klicke(dlg, IDC_START_WEITER);
    });
    starte();
    EXPECT_TRUE(einstellungen().start_dialog_aus);
    EXPECT_EQ(std::count(kopflos::gezeigte_dialoge().begin(), kopflos::gezeigte_dialoge().end(), IDD_START), 1);

    kopflos::installiere();
    rahmen_zuruecksetzen();
    kopflos::skript_dialog(IDD_START, [](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_START_HILFE); });
    starte();
    EXPECT_FALSE(einstellungen().start_dialog_aus);
    EXPECT_EQ(tabelle().offene_fenster, 1);
    const auto hilfe = lies_zeilen(basis_ / "PROGS" / "ZeboHilfe.hlp");
    EXPECT_EQ(hilfe, (std::vector<std::string>{"Vorspann", "#1", "So rechnet man"}));
}

TEST_F(RahmenTest, StatusBarShowsTheHintOfTheHighlightedItem) {
    starte();
    // With no item highlighted the status bar shows the general hint, and id 0 brings it back.
    EXPECT_EQ(plattform::statusleiste_text(rahmen_), "Info zu Menü-Einträgen");
    plattform::sende(rahmen_, plattform::N_MENUE_AUSWAHL, IDM_RECHNE);
    EXPECT_EQ(plattform::statusleiste_text(rahmen_), "Rechne ZEBO-Prog in aktivem Fenster");
    plattform::sende(rahmen_, plattform::N_MENUE_AUSWAHL, IDM_SPEICHERN_BACKUP);
    EXPECT_EQ(plattform::statusleiste_text(rahmen_),
              "Datei speichern. Wenn schon vorhanden, dann alte Datei mit Endung ...BAK retten");
    plattform::sende(rahmen_, plattform::N_MENUE_AUSWAHL, 0);
    EXPECT_EQ(plattform::statusleiste_text(rahmen_), "Info zu Menü-Einträgen");
}

}  // namespace zebo::test

namespace zebo::test {

namespace {

// True if any line contains teil as a substring.
bool enthaelt(const std::vector<std::string>& zeilen, const std::string& teil) {
    return std::any_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.find(teil) != std::string::npos; });
}

}  // namespace

// The classes and frame are set up by hand instead of with starte, so the frame can first be shown
// normal rather than maximised.
TEST_F(RahmenTest, PaintShowsPictureAndHintsUntilTheFirstMaximisation) {
    // A frame shown normal first: picture, the two hints and the name.
    plattform::registriere_klasse({"ZEBO", rahmen_prozedur, plattform::KS_NEU_ZEICHNEN, 0, plattform::fenster_art::rahmen, 0, 1});
    plattform::registriere_klasse({"ZEBO.Child", text_fenster_prozedur, 0, 2, plattform::fenster_art::text_kind, 0, 0});
    rahmen_ = plattform::erzeuge_fenster("ZEBO", "ZEBO V15", plattform::WS_STANDARD, {0, 0, 800, 600}, 0);
    plattform::zeige_fenster(rahmen_, plattform::ZM_NORMAL);
    // Clearing before invalidating and painting means the record holds only this paint.
    kopflos::zeichnungen_leeren(rahmen_);
    plattform::invalidiere(rahmen_);
    kopflos::zeichne_ungueltige();
    const plattform::rechteck c = plattform::client_rechteck(rahmen_);
    // The text starts 128 left of the middle: for a client width of 800 this gives 272.
    const int links = c.breite() / 2 - 128;
    const auto& z = kopflos::zeichnungen(rahmen_);
    EXPECT_TRUE(enthaelt(z, "zeichne_bild "));
    EXPECT_TRUE(enthaelt(z, "text_aus " + std::to_string(links) + " "));
    EXPECT_TRUE(enthaelt(z, "Klicken Sie auf den Maximierungsknopf"));
    EXPECT_TRUE(enthaelt(z, "(im Eck oben rechts)"));
    EXPECT_TRUE(enthaelt(z, "ZEBO Virodizud-System"));

    // Maximised: only the picture (no text window open) and the name.
    plattform::zeige_fenster(rahmen_, plattform::ZM_MAXIMIERT);
    kopflos::pumpe();
    kopflos::zeichnungen_leeren(rahmen_);
    plattform::invalidiere(rahmen_);
    kopflos::zeichne_ungueltige();
    EXPECT_TRUE(enthaelt(kopflos::zeichnungen(rahmen_), "zeichne_bild "));
    EXPECT_FALSE(enthaelt(kopflos::zeichnungen(rahmen_), "Maximierungsknopf"));
    EXPECT_TRUE(enthaelt(kopflos::zeichnungen(rahmen_), "ZEBO Virodizud-System"));

    // With a text window open the picture stays away.
    ASSERT_GE(oeffne("A.ZEB"), 0);
    kopflos::zeichnungen_leeren(rahmen_);
    plattform::invalidiere(rahmen_);
    kopflos::zeichne_ungueltige();
    EXPECT_FALSE(enthaelt(kopflos::zeichnungen(rahmen_), "zeichne_bild "));
    EXPECT_EQ(alte_plattform, 0);
}

// The registered help message makes the frame show a section of ZEBO_ED.HLP. With no search it
// shows #2, and during a search it shows #17. For a replace it looks for #20 and then #17, but #17
// comes before #20 in the file, so it shows a box instead of a dialog.
TEST_F(RahmenTest, DialogHelpMessageShowsTheSectionsOfTheRunningSearch) {
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "ZEBO_ED.HLP",
                   {"#2", "Dialoge", "#3", "#17", "Suchen", "#19", "#20", "Ersetzen"});
    starte();
    const unsigned hilfe = plattform::registriere_nachricht("commdlg_help");
    struct fall {
        bool aktiv, ersetzen;
        std::vector<std::string> zeilen;
        std::string meldung;
    };
    const fall faelle[] = {
        {false, false, {"#2", "Dialoge"}, ""},
        {true, false, {"#17", "Suchen"}, ""},
        // 20 to 17: the second header is looked for only after the first.
        {true, true, {}, "        #20  und  #17"},
    };
    for (const fall& f : faelle) {
        // These globals choose the section and are set before each message is posted.
        suche_ueber_dateien_aktiv = f.aktiv;
        ersetzen_ueber_dateien = f.ersetzen;
        kopflos::boxen_leeren();
        // The dialog count before posting shows whether the help opened a list dialog or only a
        // box.
        const std::size_t dialoge = kopflos::gezeigte_dialoge().size();
        plattform::poste(rahmen_, hilfe, 0, 0);
        kopflos::pumpe();
        if (f.meldung.empty()) {
            ASSERT_EQ(kopflos::gezeigte_dialoge().size(), dialoge + 1);
            EXPECT_EQ(kopflos::letzter_dialog(IDD_HILFE_LISTE)->elemente.at(IDC_HILFE_LISTE).zeilen, f.zeilen);
        } else {
            EXPECT_EQ(kopflos::gezeigte_dialoge().size(), dialoge);
            EXPECT_TRUE(kopflos::letzte_box_text().ends_with(f.meldung)) << kopflos::letzte_box_text();
        }
    }
}

TEST_F(RahmenTest, MovingTheFrameRepostsTheArrangement) {
    starte();
    const int a = oeffne("A.ZEB");
    const int b = oeffne("B.ZEB");
    // Arranges the two windows one under the other; b is needed only so that there are two
    // windows.
    befehl(IDM_UNTEREINANDER);
    plattform::bewege_fenster(hwnd_von(a), {0, 100, 50, 200});
    // After A is moved away, the move message makes the frame apply the arrangement again.
    plattform::sende(rahmen_, plattform::N_BEWEGT);
    kopflos::pumpe();
    const plattform::rechteck bereich = plattform::text_bereich(rahmen_);
    // A is put back in the top half of the text area at full width. For a text area 500 high with
    // its top at 30, the bottom is 30 + 250 = 280.
    EXPECT_EQ(plattform::fenster_rechteck(hwnd_von(a)),
              (plattform::rechteck{0, bereich.oben, bereich.breite(), bereich.oben + bereich.hoehe() / 2}));
    (void)b;
}

}  // namespace zebo::test
