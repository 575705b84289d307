// The settings dialog 460: refusals while windows exist, the checks of the
// numbers and the font, the 208 warning, "Aktivieren" and "Speichern".
#include "resources/befehle.h"
#include "resources/ids_einstellungen.h"
#include "dienste/farben.h"
#include "tests/shell/einstellungen_umgebung.h"

namespace zebo::test {

namespace {

// The warning shown whenever the line length is set below 208.
const char* const warnung_208 =
    "Die Laenge einer Zeile, d.h. die Zahl der Zeichen\npro Zeile darf - aber sollte nicht - kuerzer sein als\n\n"
    "              208\n\nWenn Sie keine Speicherplatzprobleme haben\ndann erhoehen Sie mindestens auf diese Zahl";

// The window handle is ignored; the check reads the finished flag of the last settings dialog
// created, so one must exist.
bool dialog_offen(plattform::hwnd) { return !kopflos::letzter_dialog(IDD_EINSTELLUNGEN)->beendet; }

}  // namespace

TEST_F(EinstellungsTest, RefusedWhileAWindowExists) {
    starte();
    oeffne("a.zeb");
    kopflos::boxen_leeren();
    befehl(IDM_EINSTELLUNGEN);
    // The dialog is refused before it is created.
    EXPECT_EQ(box_texte(), std::vector<std::string>{"Einstellungen können nur\nvorgenommen werden, wenn\nkein Fenster vorhanden ist"});
    EXPECT_EQ(kopflos::letzter_dialog(IDD_EINSTELLUNGEN), nullptr);
}

TEST_F(EinstellungsTest, ShowsTheSettingsInEffect) {
    // The test sets the window count 7, line length 260, tab 4, compression 6, size 11, weight 700
    // and the font name; a weight of 700 is shown as "fett".
    schreibe_ini("7 260 1 0 3 1 1 4 6 1 0 0 0 11 700 DejaVu Sans Mono");
    starte();
    std::map<int, std::string> texte;
    std::vector<int> gehakt;
    // The script runs while the dialog is shown, reads its fields and check marks, then ends it
    // with "Abbruch".
    kopflos::skript_dialog(IDD_EINSTELLUNGEN, [&](plattform::hwnd dlg) {
        for (int id : {IDC_EIN_FENSTER_ZAHL, IDC_EIN_ZEILEN_LAENGE, IDC_EIN_TAB_WEITE, IDC_EIN_KOMPRESS_WEITE,
                       IDC_EIN_SCHRIFT_NAME, IDC_EIN_SCHRIFT_GROESSE, IDC_EIN_SCHRIFT_GEWICHT})
            texte[id] = plattform::dlg_text(dlg, id);
        for (const auto& [id, e] : kopflos::letzter_dialog()->elemente)
            if (e.haken) gehakt.push_back(id);
        kopflos::klicke(dlg, IDC_EIN_ABBRUCH);
    });
    befehl(IDM_EINSTELLUNGEN);
    EXPECT_EQ(texte[IDC_EIN_FENSTER_ZAHL], "7");
    EXPECT_EQ(texte[IDC_EIN_ZEILEN_LAENGE], "260");
    EXPECT_EQ(texte[IDC_EIN_TAB_WEITE], "4");
    EXPECT_EQ(texte[IDC_EIN_KOMPRESS_WEITE], "6");
    EXPECT_EQ(texte[IDC_EIN_SCHRIFT_NAME], "DejaVu Sans Mono");
    EXPECT_EQ(texte[IDC_EIN_SCHRIFT_GROESSE], "11");
    EXPECT_EQ(texte[IDC_EIN_SCHRIFT_GEWICHT], "fett");
    EXPECT_EQ(gehakt, (std::vector<int>{IDC_EIN_UEBERSCHREIBEN, IDC_EIN_BLAU, IDC_EIN_CURSOR_TEXT,
                                        IDC_EIN_MASKE_WEISS, IDC_EIN_ASCII, IDC_EIN_ANDERE}));
}

TEST_F(EinstellungsTest, ShortLineWarnsWith208AndStays) {
    starte();
    kopflos::boxen_leeren();
    kopflos::skript_dialog(IDD_EINSTELLUNGEN, [](plattform::hwnd dlg) {
        // A line length of 150 warns, but is still saved and applied, as the settings and the
        // written line show.
        plattform::dlg_setze_text(dlg, IDC_EIN_ZEILEN_LAENGE, "150");
        kopflos::klicke(dlg, IDC_EIN_SPEICHERN);
    });
    befehl(IDM_EINSTELLUNGEN);
    EXPECT_EQ(box_texte(), std::vector<std::string>{warnung_208});
    EXPECT_EQ(einstellungen().zeilen_laenge, 150);
    EXPECT_EQ(ini_zeile(), "8 150 0 0 0 0 0 3 3 0 0 0 0 9 400 Terminal");
}

TEST_F(EinstellungsTest, AktivierenTakesEffectWithoutWriting) {
    starte();
    kopflos::boxen_leeren();
    kopflos::skript_dialog(IDD_EINSTELLUNGEN, [](plattform::hwnd dlg) {
        kopflos::klicke(dlg, IDC_EIN_BLAU);
        kopflos::klicke(dlg, IDC_EIN_UEBERSCHREIBEN);
        // "Aktivieren" applies the blue scheme and overwrite mode, and moves the menu checks,
        // without writing the settings file.
        kopflos::klicke(dlg, IDC_EIN_AKTIVIEREN);
    });
    befehl(IDM_EINSTELLUNGEN);
    // The default L of 120 is below 208: every "Aktivieren" with it warns.
    EXPECT_EQ(box_texte(), std::vector<std::string>{warnung_208});
    EXPECT_EQ(farben::schema_index(), 1);
    EXPECT_FALSE(tabelle().einfuegemodus);
    EXPECT_TRUE(plattform::menue_hat_haken(rahmen_, IDM_UEBERSCHREIBEMODUS));
    EXPECT_FALSE(plattform::menue_hat_haken(rahmen_, IDM_EINFUEGEMODUS));
    EXPECT_FALSE(fs::exists(ini()));
}

TEST_F(EinstellungsTest, SpeichernResetsFields11To13) {
    // Fields 11 to 13 are nonzero here, and the start dialog is not shown at startup.
    schreibe_ini("8 300 0 0 0 0 0 3 3 0 2 1 1 9 400 Terminal");
    starte();
    EXPECT_EQ(std::count(kopflos::gezeigte_dialoge().begin(), kopflos::gezeigte_dialoge().end(), IDD_START), 0);
    kopflos::skript_dialog(IDD_EINSTELLUNGEN, [](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_EIN_SPEICHERN); });
    befehl(IDM_EINSTELLUNGEN);
    // Saving writes those three fields back as 0 and clears start_dialog_aus, while other sections
    // of the file are kept.
    EXPECT_EQ(ini_zeile(), "8 300 0 0 0 0 0 3 3 0 0 0 0 9 400 Terminal");
    EXPECT_FALSE(einstellungen().start_dialog_aus);
    EXPECT_EQ(plattform::hole_profil_string(ini().string(), "Andere", "Schluessel", ""), "bleibt");
}

// Numbers that would break the window table or divide by zero keep the dialog open with a beep.
TEST_F(EinstellungsTest, BadNumbersKeepTheDialogOpen) {
    struct fall {
        int feld;
        const char* text;
    };
    // The cases are a window count of 0 or 100, a negative or huge line length, a tab width of 0,
    // a non-numeric compression width and an empty line length.
    const fall faelle[] = {{IDC_EIN_FENSTER_ZAHL, "0"},    {IDC_EIN_FENSTER_ZAHL, "100"},
                           {IDC_EIN_ZEILEN_LAENGE, "-1"},  {IDC_EIN_ZEILEN_LAENGE, "999999"},
                           {IDC_EIN_TAB_WEITE, "0"},       {IDC_EIN_KOMPRESS_WEITE, "x"},
                           {IDC_EIN_ZEILEN_LAENGE, ""}};
    starte();
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.feld) + " " + f.text);
        kopflos::boxen_leeren();
        const int piepse = kopflos::piep_zahl();
        bool blieb_offen = false;
        kopflos::skript_dialog(IDD_EINSTELLUNGEN, [&](plattform::hwnd dlg) {
            plattform::dlg_setze_text(dlg, f.feld, f.text);
            kopflos::klicke(dlg, IDC_EIN_SPEICHERN);
            // After one failed save the dialog is still open; the script then cancels it so the
            // next case starts fresh.
            blieb_offen = dialog_offen(dlg);
            kopflos::klicke(dlg, IDC_EIN_ABBRUCH);
        });
        befehl(IDM_EINSTELLUNGEN);
        EXPECT_TRUE(blieb_offen);
        // Each rejection beeps exactly once, shows no box, writes no file and keeps the default
        // line length of 120.
        EXPECT_EQ(kopflos::piep_zahl(), piepse + 1);
        EXPECT_TRUE(kopflos::boxen().empty());
        EXPECT_FALSE(fs::exists(ini()));
        EXPECT_EQ(einstellungen().zeilen_laenge, 120);
    }
}

TEST_F(EinstellungsTest, CourierAndLineDrawNeedASize) {
    starte();
    for (int art : {IDC_EIN_COURIER, IDC_EIN_LINEDRAW}) {
        kopflos::boxen_leeren();
        bool blieb_offen = false;
        std::string vorgabe;
        kopflos::skript_dialog(IDD_EINSTELLUNGEN, [&](plattform::hwnd dlg) {
            kopflos::klicke(dlg, art);
            const int feld = art == IDC_EIN_COURIER ? IDC_EIN_COURIER_GROESSE : IDC_EIN_LINEDRAW_GROESSE;
            // Choosing either font fills its size field from the current font: 9 for Courier, 10
            // for LineDraw.
            vorgabe = plattform::dlg_text(dlg, feld);  // from the current font
            plattform::dlg_setze_text(dlg, feld, "");
            // An empty size shows a box and keeps the dialog open; the second try, with 10,
            // applies the font at weight 400.
            kopflos::klicke(dlg, IDC_EIN_AKTIVIEREN);
            blieb_offen = dialog_offen(dlg);
            plattform::dlg_setze_text(dlg, feld, "10");
            kopflos::klicke(dlg, IDC_EIN_AKTIVIEREN);
        });
        befehl(IDM_EINSTELLUNGEN);
        EXPECT_EQ(vorgabe, art == IDC_EIN_COURIER ? "9" : "10");  // the size of the current font
        EXPECT_TRUE(blieb_offen);
        EXPECT_EQ(box_texte().at(0), "Sie muessen noch die Schriftgroesse angeben");
        EXPECT_EQ(einstellungen().schrift, art == IDC_EIN_COURIER ? "Courier New" : "MS LineDraw");
        EXPECT_EQ(einstellungen().schrift_groesse, 10);
        EXPECT_EQ(einstellungen().schrift_gewicht, 400);
    }
}

TEST_F(EinstellungsTest, OtherFontComesFromThePlatformsFontDialog) {
    starte();
    plattform::schrift_dialog_wahl angeboten;
    // The font dialog is offered the current Terminal at 9 points and answers with another font at
    // 11 points, weight 700.
    kopflos::skript_schrift_dialog([&](plattform::schrift_dialog_wahl& w) {
        angeboten = w;
        w.name = "DejaVu Sans Mono";
        w.punkte = 11;
        w.gewicht = 700;
        return true;
    });
    std::string gewicht;
    kopflos::skript_dialog(IDD_EINSTELLUNGEN, [&](plattform::hwnd dlg) {
        kopflos::klicke(dlg, IDC_EIN_ANDERE);
        gewicht = plattform::dlg_text(dlg, IDC_EIN_SCHRIFT_GEWICHT);
        kopflos::klicke(dlg, IDC_EIN_SPEICHERN);
    });
    befehl(IDM_EINSTELLUNGEN);
    EXPECT_EQ(angeboten.name, "Terminal");
    EXPECT_EQ(angeboten.punkte, 9);
    EXPECT_EQ(gewicht, "fett");
    // Choosing another font sets the fifth field to 3 and writes the new size, weight and name.
    EXPECT_EQ(ini_zeile(), "8 120 0 0 3 0 0 3 3 0 0 0 0 11 700 DejaVu Sans Mono");
    EXPECT_EQ(text_schrift_wahl().name, "DejaVu Sans Mono");
}

TEST_F(EinstellungsTest, WindowOpenedMeanwhileKeepsTheDialogOpen) {
    starte();
    kopflos::boxen_leeren();
    bool blieb_offen = false;
    kopflos::skript_dialog(IDD_EINSTELLUNGEN, [&](plattform::hwnd dlg) {
        // A window opened while the dialog is shown makes "Speichern" refuse with a box; the
        // window is closed again before "Abbruch".
        const int id = oeffne_fenster((basis_ / "PROGS" / "b.zeb").string());
        kopflos::klicke(dlg, IDC_EIN_BLAU);
        kopflos::klicke(dlg, IDC_EIN_SPEICHERN);
        blieb_offen = dialog_offen(dlg);
        close_window(id);
        kopflos::klicke(dlg, IDC_EIN_ABBRUCH);
    });
    befehl(IDM_EINSTELLUNGEN);
    EXPECT_TRUE(blieb_offen);
    EXPECT_EQ(box_texte(), std::vector<std::string>{"Einstellungen koennen nur gespeichert werden\nwenn keine Fenstern "
                                                    "vorhanden sind\nauch nicht minimierte Fenster"});
    EXPECT_EQ(farben::schema_index(), 0);  // "Abbruch" changed nothing
    EXPECT_FALSE(fs::exists(ini()));
}

TEST_F(EinstellungsTest, HelpButtonsShowTheirSections) {
    // Each help button shows the lines from its "#" marker up to the next one.
    schreibe_zeilen(basis_ / "ZEBO_RSC" / "ZEBO_ED.HLP",
                   {"#24", "Schriftarten", "#25", "#30", "Einstellungen", "#31"});
    starte();
    kopflos::skript_dialog(IDD_EINSTELLUNGEN, [](plattform::hwnd dlg) {
        kopflos::klicke(dlg, IDC_EIN_SCHRIFT_HILFE);
        kopflos::klicke(dlg, IDC_EIN_HILFE);
        kopflos::klicke(dlg, IDC_EIN_ABBRUCH);
    });
    std::vector<std::vector<std::string>> stuecke;
    // One script for each of the two help lists the buttons open, collecting their lines in order.
    for (int k = 0; k < 2; ++k)
        kopflos::skript_dialog(IDD_HILFE_LISTE, [&](plattform::hwnd) {
            stuecke.push_back(kopflos::letzter_dialog(IDD_HILFE_LISTE)->elemente.at(IDC_HILFE_LISTE).zeilen);
        });
    befehl(IDM_EINSTELLUNGEN);
    ASSERT_EQ(stuecke.size(), 2u);
    EXPECT_EQ(stuecke[0], (std::vector<std::string>{"#24", "Schriftarten"}));
    EXPECT_EQ(stuecke[1], (std::vector<std::string>{"#30", "Einstellungen"}));
}

}  // namespace zebo::test
