// Character mode (48, 49) with its boxes, check marks and marker values, and
// the window colours 202 and 203.
#include "resources/befehle.h"
#include "dienste/farben.h"
#include "tests/shell/einstellungen_umgebung.h"

namespace zebo::test {

namespace {

// waehle joins the non-empty text lines of a choice box with "+", so this is the full text of the
// box that asks before switching to ANSI; a second identical entry in texte means the box was
// shown again.
const char* const ansi_frage =
    "Das Zebo-Virodizudsystem ist auf den IBM-Code+abgestellt. Sie sollten den ANSI-Code+vermeiden. Was wollen Sie";
// Shown instead of the ANSI question while a text window is open; the switch is then refused.
const char* const ansi_fenster = "Wenn Sie auf ANSI-Code umschalten wollen+dann müssen Sie zuvor alle Fenster löschen";
const char* const oem_fenster = "Wenn Sie auf IBM-Code umschalten wollen+dann müssen Sie zuvor alle Fenster löschen";

// Answers the coming choice boxes with the given buttons (1-based); records their texts.
void waehle(std::vector<std::string>& texte, std::initializer_list<int> knoepfe) {
    // One dialog script is queued per button, in the order given; the tests rely on the n-th
    // choice box getting the n-th button.
    for (int k : knoepfe)
        kopflos::skript_dialog(IDD_AUSWAHL3, [&texte, k](plattform::hwnd dlg) {
            std::string text;
            // All six text items are read and the empty ones skipped, so "A", "", "B" records
            // "A+B".
            for (int id = IDC_AUSWAHL_TEXT_1; id < IDC_AUSWAHL_TEXT_1 + 6; ++id) {
                const std::string z = plattform::dlg_text(dlg, id);
                if (!z.empty()) text += (text.empty() ? "" : "+") + z;
            }
            texte.push_back(text);
            // The button ids are consecutive, so k = 3 clicks IDC_AUSWAHL_KNOPF_1 + 2.
            kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1 + k - 1);
        });
}

}  // namespace

class ZeichenModusTest : public EinstellungsTest {
protected:
    void SetUp() override {
        EinstellungsTest::SetUp();
        // The piece between "#36" and "#37" reads "IBM" and the piece between "#38" and "#39"
        // reads "ANSI", so a recorded header tells which help piece was shown.
        schreibe_zeilen(basis_ / "ZEBO_RSC" / "ZEBO_ED.HLP", {"#36", "IBM", "#37", "#38", "ANSI", "#39"});
    }
    std::vector<std::string> hilfen;
    void merke_hilfen(int anzahl) {
        for (int k = 0; k < anzahl; ++k)
            kopflos::skript_dialog(IDD_HILFE_LISTE, [this](plattform::hwnd) {
                // Keeps the first line of the listed piece, which is its section header.
                hilfen.push_back(kopflos::letzter_dialog(IDD_HILFE_LISTE)->elemente.at(IDC_HILFE_LISTE).zeilen.at(0));
            });
    }
    bool ansi_haken() const {
        // Exactly one of the two menu items must carry the check mark; both checked or neither
        // fails the test.
        return plattform::menue_hat_haken(rahmen_, IDM_ANSI_CODE) && !plattform::menue_hat_haken(rahmen_, IDM_ASCII_CODE);
    }
    bool oem_haken() const {
        return plattform::menue_hat_haken(rahmen_, IDM_ASCII_CODE) && !plattform::menue_hat_haken(rahmen_, IDM_ANSI_CODE);
    }
};

TEST_F(ZeichenModusTest, AnsiOnlyWhenTheUserInsistsAfterHelp) {
    starte();
    std::vector<std::string> texte;
    // Button 1 keeps IBM code, so the mode byte stays 255 and the OEM item stays checked.
    waehle(texte, {1});  // "IBM-Code"
    befehl(IDM_ANSI_CODE);
    EXPECT_EQ(texte, std::vector<std::string>{ansi_frage});
    EXPECT_TRUE(oem_haken());
    EXPECT_EQ(zeichen_modus_byte(), 255);

    texte.clear();
    // "Hilfe" shows the help and then asks the same question again, so two boxes appear and two
    // help pieces are recorded.
    waehle(texte, {3, 2});  // "Hilfe", then "ANSI-Code"
    merke_hilfen(2);
    befehl(IDM_ANSI_CODE);
    EXPECT_EQ(texte, (std::vector<std::string>{ansi_frage, ansi_frage}));
    // The ANSI piece is listed first and the IBM piece second.
    EXPECT_EQ(hilfen, (std::vector<std::string>{"#38", "#36"}));
    EXPECT_TRUE(ansi_haken());
    EXPECT_EQ(zeichen_modus_byte(), 0);
    EXPECT_EQ(text_schrift_wahl().name, "Fixedsys");
    const marker_werte m = aktuelle_marker();
    EXPECT_EQ(m.knopf_zeichen, 0xD8);
    EXPECT_EQ(m.maskenzeile_zeichen, 0xA1);
    EXPECT_EQ(m.bereich_anfang_zeichen, 0xB0);
    EXPECT_EQ(m.bereich_ende_zeichen, 0xBF);
    EXPECT_EQ(m.schattier_zeichen, 0xF7);

    // Back to OEM without windows: no question.
    texte.clear();
    // No window is open, so the switch back is done without a box and the font returns to
    // Terminal.
    befehl(IDM_ASCII_CODE);
    EXPECT_TRUE(texte.empty());
    EXPECT_TRUE(oem_haken());
    EXPECT_EQ(text_schrift_wahl().name, "Terminal");
    const marker_werte o = aktuelle_marker();
    EXPECT_EQ(o.knopf_zeichen, 157);
    EXPECT_EQ(o.maskenzeile_zeichen, 173);
    EXPECT_EQ(o.bereich_anfang_zeichen, 248);
    EXPECT_EQ(o.bereich_ende_zeichen, 168);
    EXPECT_EQ(o.schattier_zeichen, 246);
}

TEST_F(ZeichenModusTest, NoSwitchWhileWindowsExist) {
    starte();
    oeffne("a.zeb");
    std::vector<std::string> texte;
    // Each "Hilfe" press brings the box back, so two scripts yield two boxes and two help pieces.
    waehle(texte, {2, 1});  // "Hilfe" asks again, "OK" ends
    merke_hilfen(2);
    befehl(IDM_ANSI_CODE);
    EXPECT_EQ(texte, (std::vector<std::string>{ansi_fenster, ansi_fenster}));
    EXPECT_EQ(hilfen, (std::vector<std::string>{"#38", "#36"}));
    // The refused switch leaves the OEM check mark where it was.
    EXPECT_TRUE(oem_haken());

    // In ANSI mode, 48 with a window: one box, "Hilfe" shows the help once.
    close_window(0);
    kopflos::pumpe();
    einstellungen().ansi_modus = true;
    oeffne("b.zeb");
    texte.clear();
    hilfen.clear();
    waehle(texte, {2});
    merke_hilfen(1);
    // Unlike the ANSI question, this box is not shown again after "Hilfe": one box and only the
    // IBM piece.
    befehl(IDM_ASCII_CODE);
    EXPECT_EQ(texte, std::vector<std::string>{oem_fenster});
    EXPECT_EQ(hilfen, std::vector<std::string>{"#36"});
    // The refused switch keeps ANSI mode.
    EXPECT_TRUE(einstellungen().ansi_modus);
}

// 202 cycles white, blue, sand, white in ordinary windows; 203 toggles the
// mask pair in short programs. Each does nothing in the other kind of window.
TEST_F(EinstellungsTest, WindowColoursFollowTheirCommands) {
    starte();
    const int prog = oeffne_art("p.zeb", "#ZebPrg");
    const int kurz = oeffne_art("k.zeb", "#KrzPrg");
    plattform::setze_fokus(hwnd_von(prog));
    // Starting from white, three presses step through these backgrounds and end on white again.
    const std::uint32_t erwartet[] = {0x800000, 0x008080, 0xFFFFFF};
    for (std::uint32_t hintergrund : erwartet) {
        // The invalid state is cleared before each press, so the check below proves that this
        // press caused the repaint.
        kopflos::zeichne_ungueltige();
        befehl(IDM_FARBE_FENSTER);
        EXPECT_EQ(farben::schema_hintergrund(), farben::aus_colorref(hintergrund));
        EXPECT_EQ(farben::farben_fuer(false).hintergrund, farben::aus_colorref(hintergrund));
        EXPECT_TRUE(kopflos::ist_ungueltig(hwnd_von(prog)));
    }
    befehl(IDM_FARBE_MASKE);  // not a short program: nothing
    EXPECT_EQ(farben::masken_farben().hintergrund, farben::oliv);

    plattform::setze_fokus(hwnd_von(kurz));
    befehl(IDM_FARBE_FENSTER);  // a short program: nothing
    // After three presses the scheme is back at index 0, and the press in the short program did
    // not move it.
    EXPECT_EQ(farben::schema_index(), 0);
    befehl(IDM_FARBE_MASKE);
    EXPECT_EQ(farben::farben_fuer(true).hintergrund, farben::weiss);
    EXPECT_EQ(farben::farben_fuer(true).text, farben::schwarz);
    // A second press toggles the mask pair back to olive with white text.
    befehl(IDM_FARBE_MASKE);
    EXPECT_EQ(farben::farben_fuer(true).hintergrund, farben::oliv);
    EXPECT_EQ(farben::farben_fuer(true).text, farben::weiss);
    // Neither command, in either kind of window, shows a message box.
    EXPECT_TRUE(kopflos::boxen().empty());
}

}  // namespace zebo::test
