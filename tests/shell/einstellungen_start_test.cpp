// The settings at start-up: the INI line read by the frame, a faulty line,
// the start-dialog flag, and two runs of the program one after the other.
#include "resources/befehle.h"
#include "resources/ids_einstellungen.h"
#include "dienste/farben.h"
#include "tests/shell/einstellungen_umgebung.h"

namespace zebo::test {

TEST_F(EinstellungsTest, LineInEffectAtStartWithoutSizeDialog) {
    schreibe_ini("5 300 1 1 0 1 1 4 6 1 0 1 0 9 400 Courier");
    starte();
    EXPECT_EQ(std::count(kopflos::gezeigte_dialoge().begin(), kopflos::gezeigte_dialoge().end(), IDD_GROESSE), 0);
    EXPECT_EQ(tabelle().fenster_zahl, 5);
    EXPECT_EQ(tabelle().zeilen_laenge, 300);
    EXPECT_FALSE(tabelle().einfuegemodus);
    EXPECT_EQ(farben::aktuelles_schema().hintergrund, farben::aus_colorref(0x800000));
    EXPECT_TRUE(plattform::menue_hat_haken(rahmen_, IDM_ANSI_CODE));
    EXPECT_FALSE(plattform::menue_hat_haken(rahmen_, IDM_ASCII_CODE));
    EXPECT_EQ(zeichen_modus_byte(), 0);
    // Field 12 keeps the start dialog away.
    EXPECT_EQ(std::count(kopflos::gezeigte_dialoge().begin(), kopflos::gezeigte_dialoge().end(), IDD_START), 0);
    EXPECT_TRUE(kopflos::boxen().empty());
}

TEST_F(EinstellungsTest, MissingLineGivesDefaultsAndTheSizeDialogWithoutMessage) {
    starte();
    EXPECT_EQ(kopflos::gezeigte_dialoge().front(), IDD_GROESSE);
    EXPECT_EQ(zeichen_modus_byte(), 255);
    EXPECT_TRUE(kopflos::boxen().empty());
    // Neither the size dialog nor the start dialog writes the file.
    EXPECT_FALSE(fs::exists(ini()));
}

TEST_F(EinstellungsTest, FaultyLineGivesDefaultsAndOneMessageAndStaysInTheFile) {
    struct fall {
        const char* zeile;
        bool groessen_dialog;
        const char* grund;  // what the message says is wrong
        const char* weiter; // and what happens next
    };
    const char* standard = "Zebo nimmt für dieses Feld die Standardwerte.";
    const char* frage = "Zebo fragt gleich nach der Zahl der Fenster und der Zeilenlänge";
    const fall faelle[] = {
        {"8 120 0 0", true, "sind unbrauchbar: die Zeile enthält keine 15 Zahlen.", frage},
        {"8 120 0 0 0 9 0 3 3 0 0 0 0 9 400 Terminal", false, "sind fehlerhaft (Feld 6).", standard},
        {"8 120 0 0 0 0 0 0 3 0 0 0 0 9 400 Terminal", false, "sind fehlerhaft (Feld 8).", standard},
        {"-8 120 0 0 0 0 0 3 3 0 0 0 0 9 400 Terminal", true, "sind fehlerhaft (Feld 1).", frage},
        {"8 999999 0 0 0 9 0 3 3 0 0 0 0 9 400 Terminal", true, "sind fehlerhaft (Felder 2, 6).",
         "und nimmt für die übrigen dieser Felder die Standardwerte."},
        {"acht hundertzwanzig", true, "sind unbrauchbar", frage},
        {"8 120 0 0 0 0 0 3 3 0 0 0 0 9 400 Ein-Schriftname-der-viel-zu-lang-ist", false,
         "sind fehlerhaft (Feld 16).", standard},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        schreibe_ini(f.zeile);
        kopflos::installiere();
        rahmen_zuruecksetzen();
        kopflos::skript_dialog(IDD_START, [](plattform::hwnd dlg) {
            kopflos::klicke(dlg, IDC_START_NIE_MEHR);
            kopflos::klicke(dlg, IDC_START_WEITER);
        });
        starte();
        ASSERT_EQ(kopflos::boxen().size(), 1u);
        const std::string& text = kopflos::boxen()[0].text;
        EXPECT_NE(text.find(f.grund), std::string::npos) << text;
        EXPECT_NE(text.find(f.weiter), std::string::npos) << text;
        EXPECT_EQ(std::count(kopflos::gezeigte_dialoge().begin(), kopflos::gezeigte_dialoge().end(), IDD_GROESSE),
                  f.groessen_dialog ? 1 : 0);
        EXPECT_EQ(farben::schema_index(), 0);
        EXPECT_EQ(tabelle().fenster_zahl, 8);
        EXPECT_EQ(tabelle().zeilen_laenge, 120);
        // Not even the start dialog's flag overwrites the faulty line.
        EXPECT_EQ(ini_zeile(), f.zeile);
        plattform::zerstoere_fenster(rahmen_);
    }
}

TEST_F(EinstellungsTest, StartDialogFlagRewritesFields11To13Only) {
    schreibe_ini("6 250 1 0 0 2 0 3 3 0 0 0 0 9 400 Terminal");
    kopflos::skript_dialog(IDD_START, [](plattform::hwnd dlg) {
        einstellungen().masken_wahl_1 = 2;  // remembered by the masks meanwhile
        einstellungen().farb_schema = 1;    // not saved: stays out of the file
        kopflos::klicke(dlg, IDC_START_NIE_MEHR);
        kopflos::klicke(dlg, IDC_START_WEITER);
    });
    starte();
    EXPECT_EQ(ini_zeile(), "6 250 1 0 0 2 0 3 3 0 2 1 0 9 400 Terminal");
    EXPECT_EQ(plattform::hole_profil_string(ini().string(), "Andere", "Schluessel", ""), "bleibt");
}

// zebo started twice: what the first run saved is in effect in the second.
TEST_F(EinstellungsTest, SecondRunUsesWhatTheFirstRunSaved) {
    kopflos::skript_dialog(IDD_GROESSE, [](plattform::hwnd dlg) {
        plattform::dlg_setze_text(dlg, IDC_GROESSE_FENSTER, "4");
        plattform::dlg_setze_text(dlg, IDC_GROESSE_ZEILE, "240");
        kopflos::klicke(dlg, IDC_GROESSE_OK);
    });
    starte();
    // The size dialog's N and L are not written.
    EXPECT_FALSE(fs::exists(ini()));
    kopflos::skript_dialog(IDD_EINSTELLUNGEN, [](plattform::hwnd dlg) {
        plattform::dlg_setze_text(dlg, IDC_EIN_FENSTER_ZAHL, "6");
        plattform::dlg_setze_text(dlg, IDC_EIN_ZEILEN_LAENGE, "400");
        kopflos::klicke(dlg, IDC_EIN_UEBERSCHREIBEN);
        kopflos::klicke(dlg, IDC_EIN_SAND);
        kopflos::klicke(dlg, IDC_EIN_MASKE_WEISS);
        kopflos::klicke(dlg, IDC_EIN_CURSOR_TEXT);
        plattform::dlg_setze_text(dlg, IDC_EIN_TAB_WEITE, "5");
        kopflos::klicke(dlg, IDC_EIN_COURIER);
        plattform::dlg_setze_text(dlg, IDC_EIN_COURIER_GROESSE, "12");
        kopflos::klicke(dlg, IDC_EIN_SPEICHERN);
    });
    befehl(IDM_EINSTELLUNGEN);
    // N and L wait for the next start.
    EXPECT_EQ(tabelle().fenster_zahl, 4);
    EXPECT_EQ(tabelle().zeilen_laenge, 240);
    EXPECT_EQ(ini_zeile(), "6 400 1 0 1 2 1 5 3 1 0 0 0 12 700 Courier New");

    neu_starten();
    EXPECT_EQ(std::count(kopflos::gezeigte_dialoge().begin(), kopflos::gezeigte_dialoge().end(), IDD_GROESSE), 0);
    EXPECT_EQ(tabelle().fenster_zahl, 6);
    EXPECT_EQ(tabelle().zeilen_laenge, 400);
    EXPECT_FALSE(tabelle().einfuegemodus);
    EXPECT_EQ(farben::schema_index(), 2);
    EXPECT_EQ(farben::masken_farben().hintergrund, farben::weiss);
    EXPECT_EQ(einstellungen().tab_effekt, 1);
    EXPECT_EQ(einstellungen().tab_weite, 5);
    EXPECT_EQ(text_schrift_wahl().name, "Courier New");
    EXPECT_EQ(text_schrift_wahl().gewicht, 700);
    // Field 12 was written as 0: the start dialog is back.
    EXPECT_EQ(std::count(kopflos::gezeigte_dialoge().begin(), kopflos::gezeigte_dialoge().end(), IDD_START), 1);
    EXPECT_TRUE(kopflos::boxen().empty());
}

}  // namespace zebo::test
