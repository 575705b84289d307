// The message boxes and the choice boxes 709/710.
#include "resources/befehle.h"
#include "dienste/meldungen.h"
#include "tests/shell/rahmen_umgebung.h"

namespace zebo::test {

TEST_F(RahmenTest, SixBoxesCarryTitleAndFlags) {
    starte();
    // Clears the box record after start-up so that index 0 of boxen() is the first box shown by
    // the calls below.
    kopflos::boxen_leeren();
    using namespace plattform;
    warnung("w");
    task_warnung("tw");
    besitzer_warnung(rahmen_, "bw");
    // The scripted answer is used only by the next box, so frage returns ID_NEIN; task_frage has
    // nothing scripted and is expected to return ID_JA.
    kopflos::antworte(ID_NEIN);
    EXPECT_EQ(frage("f"), ID_NEIN);
    EXPECT_EQ(task_frage("tf"), ID_JA);
    kopflos::antworte(ID_ABBRECHEN);
    EXPECT_EQ(task_frage_mit_abbruch("tfa"), ID_ABBRECHEN);
    // The order must match the six calls above: warnung, task_warnung, besitzer_warnung
    // (MB_SYSTEM), frage, task_frage and task_frage_mit_abbruch.
    const unsigned erwartet[] = {MB_OK | MB_AUSRUFE,          MB_OK | MB_AUSRUFE | MB_TASK,
                                 MB_OK | MB_AUSRUFE | MB_SYSTEM, MB_JA_NEIN | MB_FRAGE,
                                 MB_JA_NEIN | MB_FRAGE | MB_TASK, MB_JA_NEIN_ABBRECHEN | MB_FRAGE | MB_TASK};
    // Asserted rather than expected, so the loop below never indexes past the record.
    ASSERT_EQ(kopflos::boxen().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(kopflos::boxen()[i].titel, "ZEBO");
        EXPECT_EQ(kopflos::boxen()[i].art, erwartet[i]) << i;
    }
    // The flag is set only while a box is open and must be false again once the last box has
    // closed.
    EXPECT_FALSE(modale_meldung_offen);
}

TEST_F(RahmenTest, ChoiceBoxFillsFromTheBottomAndReturnsTheButton) {
    starte();
    std::vector<std::string> felder;
    bool dritter_sichtbar = true, flag_offen = false;
    // Runs inside the scripted dialog, so it records the six fields, the third button and the flag
    // while the box is still open.
    auto lies = [&](plattform::hwnd dlg) {
        felder.clear();
        for (int id = IDC_AUSWAHL_TEXT_1; id < IDC_AUSWAHL_TEXT_1 + 6; ++id) felder.push_back(plattform::dlg_text(dlg, id));
        dritter_sichtbar = kopflos::letzter_dialog()->elemente.at(IDC_AUSWAHL_KNOPF_1 + 2).sichtbar;
        flag_offen = modale_meldung_offen;
    };

    // The script runs when IDD_AUSWAHL3 is shown; clicking the second button makes the box return
    // 2.
    kopflos::skript_dialog(IDD_AUSWAHL3, [&](plattform::hwnd dlg) {
        lies(dlg);
        kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1 + 1);
    });
    // '+' splits the text into lines. Two lines fill the last two of the six fields and leave the
    // first four empty. The empty third label hides the third button.
    EXPECT_EQ(auswahl_box("eins+zwei", "OK", "Hilfe", ""), 2);
    EXPECT_EQ(felder, (std::vector<std::string>{"", "", "", "", "eins", "zwei"}));
    EXPECT_FALSE(dritter_sichtbar);
    EXPECT_TRUE(flag_offen);
    EXPECT_FALSE(modale_meldung_offen);
    // letzter_dialog keeps the elements after the dialog has closed, so the label set on the first
    // button can still be read.
    EXPECT_EQ(kopflos::letzter_dialog(IDD_AUSWAHL3)->elemente.at(IDC_AUSWAHL_KNOPF_1).text, "OK");

    // More than six lines: the last six.
    kopflos::skript_dialog(IDD_AUSWAHL3, [&](plattform::hwnd dlg) {
        lies(dlg);
        kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1 + 2);
    });
    // With eight lines only "3" to "8" fit. A non-empty third label shows that button, and
    // clicking it returns 3.
    EXPECT_EQ(auswahl_box("1+2+3+4+5+6+7+8", "a", "b", "Abbrechen"), 3);
    EXPECT_EQ(felder, (std::vector<std::string>{"3", "4", "5", "6", "7", "8"}));
    EXPECT_TRUE(dritter_sichtbar);

    // Four buttons.
    kopflos::skript_dialog(IDD_AUSWAHL4, [&](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1 + 3); });
    EXPECT_EQ(auswahl_box4("Was wollen Sie", "a", "b", "c", "d"), 4);
    EXPECT_EQ(kopflos::letzter_dialog(IDD_AUSWAHL4)->elemente.at(IDC_AUSWAHL_KNOPF_1 + 3).text, "d");

    // Closed without a button: no button number.
    kopflos::skript_dialog(IDD_AUSWAHL3, [&](plattform::hwnd dlg) { kopflos::schliesse_dialog(dlg); });
    // A box closed without any button returns 0 instead of a button number.
    EXPECT_EQ(auswahl_box("x", "a", "b", "c"), 0);
}

// The text may hold at most 504 characters and a label at most 18, counted in characters rather
// than UTF-8 bytes. Over either limit no dialog is shown and the result is 0.
TEST_F(RahmenTest, ChoiceBoxLimitsOfTextAndLabels) {
    starte();
    struct fall {
        std::string text, knopf;
        bool gezeigt;
    };
    const std::string ue = "\xC3\xBC";  // one character, two bytes
    // The third case has 500 + 4 = 504 characters in 508 bytes and is still shown. The last case
    // has 16 + 2 = 18 characters in 20 bytes.
    const fall faelle[] = {
        {std::string(504, 'x'), "OK", true},
        {std::string(505, 'x'), "OK", false},
        {std::string(500, 'x') + ue + ue + ue + ue, "OK", true},  // 504 characters, 508 bytes
        {"kurz", std::string(18, 'k'), true},
        {"kurz", std::string(19, 'k'), false},
        {"kurz", std::string(16, 'k') + ue + ue, true},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.text.size()) + " / " + f.knopf);
        // The dialog count before the call shows whether a refused case opened no dialog at all.
        const std::size_t vorher = kopflos::gezeigte_dialoge().size();
        // A script is registered only when a dialog is expected, so a refused case leaves no
        // unused script for the next case.
        if (f.gezeigt)
            kopflos::skript_dialog(IDD_AUSWAHL3, [](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1); });
        const int antwort = auswahl_box(f.text, f.knopf, "b", "c");
        EXPECT_EQ(antwort, f.gezeigt ? 1 : 0);
        EXPECT_EQ(kopflos::gezeigte_dialoge().size(), vorher + (f.gezeigt ? 1 : 0));
    }
}

}  // namespace zebo::test
