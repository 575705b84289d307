// The converter window: start-up, the menu, the end of the program with its
// write-back, and the conversions run from the settings dialogs.
#include <algorithm>

#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "tests/zebosps/umgebung.h"

namespace zebo::zebosps::test {
namespace {

using konverter_test::daten_ordner;
using konverter_test::lies;

// The block content that every cancelled or failed run is expected to leave behind; tests compare
// it as a whole string against block_inhalt().
const std::string abbruch{"x0x"};

// Flattens the main menu into one list so that a single comparison checks labels, order and
// command ids. Each popup contributes its text, then each child contributes "-" for a separator or
// "text=command" otherwise; for example, a child "&Beenden" with command 30 becomes "&Beenden=30".
std::vector<std::string> menue_texte() {
    std::vector<std::string> t;
    for (const auto& popup : hauptmenue().eintraege) {
        t.push_back(popup.text);
        for (const auto& e : popup.kinder) t.push_back(e.trenner ? "-" : e.text + "=" + std::to_string(e.befehl));
    }
    return t;
}

// Starts with a block present, so the window comes up without the missing-block message. It then
// checks the title, the window class, the maximised state, the menu layout and that no input file
// is chosen yet.
TEST_F(ZebospsTest, StartShowsTheWindowMaximisedWithItsMenuAndLine) {
    lege_block_an();
    const auto h = starte();
    EXPECT_EQ(plattform::titel(h), "ZEBO-SCHNITTSTELLE");
    EXPECT_EQ(plattform::klasse_von(h), "CMDLG");
    EXPECT_TRUE(plattform::ist_maximiert(h));
    EXPECT_EQ(menue_texte(), (std::vector<std::string>{"&Ausführen", "S&PSS nach ZEBO=1", "E&xcel nach ZEBO=20", "-",
                                                       "&Beenden=30", "\a&Hilfe", "&Hilfe=40", "&Info=50"}));
    ASSERT_NE(kopflos::menue(h), nullptr);
    EXPECT_TRUE(zustand().einstellungen.eingabedatei.empty());
    // Clears the recorded drawings before invalidating and repainting, so that the text search
    // below only sees output from this one paint and not from the start-up paint.
    kopflos::zeichnungen_leeren(h);
    plattform::invalidiere(h);
    kopflos::zeichne_ungueltige();
    const auto& z = kopflos::zeichnungen(h);
    EXPECT_NE(std::find_if(z.begin(), z.end(),
                           [](const std::string& s) { return s.find("ZEBO-SCHNITTSTELLE fuer SPSS") != std::string::npos; }),
              z.end());
}

// "Beenden", the close box and a cancelled settings dialog all end the
// program with exit code 0 and the cancel mark in the block.
TEST_F(ZebospsTest, EveryWayOutWithoutConversionWritesTheCancelMark) {
    // Each entry pairs a name, shown through SCOPED_TRACE, with the action applied to the freshly
    // started window. The two menu entries open a settings dialog that has no script, and the
    // dialog then ends as cancelled.
    const std::vector<std::pair<const char*, std::function<void(plattform::hwnd)>>> wege{
        {"Beenden", [](plattform::hwnd h) { kopflos::waehle_menue(h, IDM_BEENDEN); }},
        {"close box", [](plattform::hwnd h) { plattform::sende(h, plattform::N_SCHLIESSEN); }},
        {"SPSS cancelled", [](plattform::hwnd h) { kopflos::waehle_menue(h, IDM_SPSS); }},
        {"Excel cancelled", [](plattform::hwnd h) { kopflos::waehle_menue(h, IDM_EXCEL); }},
    };
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        // Each round calls installiere and lege_block_an again and starts its own window, as SetUp
        // and the single-path tests do.
        kopflos::installiere();
        lege_block_an();
        const auto h = starte();
        weg(h);  // an unscripted dialog counts as cancelled
        // Whichever way was taken, the window no longer exists, the message loop returns 0, the
        // block holds abbruch and no message box was shown.
        EXPECT_FALSE(plattform::ist_fenster(h));
        EXPECT_EQ(ende(), 0);
        EXPECT_EQ(block_inhalt(), abbruch);
        EXPECT_TRUE(kopflos::boxen().empty());
    }
}

TEST_F(ZebospsTest, ExcelThroughTheDialogGivesTheExpectedFilesAndThePathInTheBlock) {
    ordner_.hole("tabelle.txt");
    lege_block_an();
    const auto h = starte();
    // The script runs once the IDD_EXCEL dialog opens, and the menu command below opens it. The
    // script must therefore be registered before waehle_menue is called.
    kopflos::skript_dialog(IDD_EXCEL, [](plattform::hwnd dlg) {
        // Queues the file-dialog answer before clicking the button that opens the file dialog.
        waehle_als_naechstes("tabelle.txt");
        kopflos::klicke(dlg, IDC_EXCEL_DATEI);
        // Choosing the file puts the chosen name into the name field.
        EXPECT_EQ(plattform::dlg_text(dlg, IDC_NAME_EINGABE), "tabelle.txt");
        kopflos::klicke(dlg, IDC_ERSTE_ZEILE_JA);
        kopflos::tippe_text(dlg, IDC_VARIABLENZAHL, "10");
        kopflos::klicke(dlg, IDC_OK);
    });
    kopflos::waehle_menue(h, IDM_EXCEL);
    EXPECT_EQ(ende(), 0);
    EXPECT_EQ(lies("tabelle.zeb"), lies(daten_ordner() / "tabelle_erwartet.zeb"));
    EXPECT_EQ(lies("tabelle.DAT"), lies(daten_ordner() / "tabelle_erwartet.DAT"));
    // The name as it is on disk, so that zebo finds it on a case-sensitive file system.
    EXPECT_EQ(block_inhalt(), "tabelle.zeb");
    // Exactly one box appears: the "Mitteilung" box whose text starts with FERTIG.
    ASSERT_EQ(kopflos::boxen().size(), 1u);
    EXPECT_EQ(kopflos::boxen()[0].titel, "Mitteilung");
    EXPECT_EQ(kopflos::boxen()[0].text.substr(0, 6), "FERTIG");
    // at(0) throws if no file dialog was recorded, so the test fails instead of reading past the
    // end.
    const auto& datei = kopflos::datei_dialoge().at(0);
    EXPECT_EQ(datei.titel, "Namen der EXCEL-Txt-Datei angeben");
}

TEST_F(ZebospsTest, SpssThroughTheDialogGivesTheExpectedFiles) {
    ordner_.hole("spss12.txt");
    // The data file is written here with the single line "1 2" rather than fetched from the
    // fixtures.
    konverter_test::schreibe("spss12.dat", "1 2\r\n");
    lege_block_an();
    const auto h = starte();
    kopflos::skript_dialog(IDD_SPSS, [](plattform::hwnd dlg) {
        waehle_als_naechstes("spss12.txt");
        kopflos::klicke(dlg, IDC_DICTIONARY);
        waehle_als_naechstes("spss12.dat");
        kopflos::klicke(dlg, IDC_DATENDATEI);
        EXPECT_EQ(plattform::dlg_text(dlg, IDC_NAME_EINGABE), "spss12.txt");
        EXPECT_EQ(plattform::dlg_text(dlg, IDC_NAME_DATEN), "spss12.dat");
        kopflos::tippe_text(dlg, IDC_VARIABLENZAHL, "20");
        kopflos::tippe_text(dlg, IDC_NAMENSLAENGE, "8");
        kopflos::klicke(dlg, IDC_VERSION_12);
        kopflos::klicke(dlg, IDC_UEBERNEHMEN);
        kopflos::klicke(dlg, IDC_AUSGABE_FIX);
        kopflos::klicke(dlg, IDC_OK);
    });
    kopflos::waehle_menue(h, IDM_SPSS);
    EXPECT_EQ(ende(), 0);
    EXPECT_EQ(lies("spss12.zeb"), lies(daten_ordner() / "spss12_erwartet.zeb"));
    EXPECT_EQ(block_inhalt(), "spss12.zeb");
    const auto& d = kopflos::datei_dialoge();
    // Exactly two file dialogs are recorded: the dictionary first, then the data file, in the
    // order of the clicks.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].titel, "Namen des SPSS-Dictonary angeben");
    EXPECT_EQ(d[1].titel, "Namen der Datendatei angeben");
}

// A conversion that fails (here: the dictionary cannot be read) ends the
// program like a cancel: zebo must not load anything.
TEST_F(ZebospsTest, AFailedConversionWritesTheCancelMark) {
    konverter_test::schreibe("daten.dat", "1\r\n");
    konverter_test::schreibe("listing.txt", "");
    lege_block_an();
    const auto h = starte();
    kopflos::skript_dialog(IDD_SPSS, [this](plattform::hwnd dlg) {
        waehle_als_naechstes("listing.txt");
        kopflos::klicke(dlg, IDC_DICTIONARY);
        waehle_als_naechstes("daten.dat");
        kopflos::klicke(dlg, IDC_DATENDATEI);
        // Deleting the dictionary after it was chosen but before OK makes the conversion itself
        // fail to open it.
        fs::remove("listing.txt");
        kopflos::klicke(dlg, IDC_OK);
    });
    kopflos::waehle_menue(h, IDM_SPSS);
    EXPECT_EQ(ende(), 0);
    EXPECT_EQ(block_inhalt(), abbruch);
    EXPECT_EQ(kopflos::letzte_box_text(), "SPSS-Dictionary kann nicht geoeffnet werden");
}

// Started by hand there is no block: the message comes, the conversion may
// run, and nothing is written anywhere but the files.
TEST_F(ZebospsTest, WithoutBlockTheConversionRunsAndNothingIsWrittenBack) {
    // No lege_block_an here, so the program starts without a shared block.
    ordner_.hole("tabelle.txt");
    const auto h = starte();
    kopflos::skript_dialog(IDD_EXCEL, [](plattform::hwnd dlg) {
        waehle_als_naechstes("tabelle.txt");
        kopflos::klicke(dlg, IDC_EXCEL_DATEI);
        kopflos::klicke(dlg, IDC_OK);
    });
    kopflos::waehle_menue(h, IDM_EXCEL);
    EXPECT_EQ(ende(), 0);
    // The first box is the missing-shared-memory message with an empty title; the boxes after it
    // come from the conversion.
    ASSERT_GE(kopflos::boxen().size(), 2u);
    EXPECT_EQ(kopflos::boxen()[0].text, "Kein gemeinsamer Speicher vorhanden");
    EXPECT_EQ(kopflos::boxen()[0].titel, "");
    EXPECT_TRUE(fs::exists("tabelle.zeb"));
    // Opening the block name fails, which shows that the run did not create a block.
    plattform::geteilter_speicher s;
    EXPECT_FALSE(s.oeffne(block_name(), block_groesse));
}

TEST_F(ZebospsTest, AboutBoxShowsNameAndLine) {
    lege_block_an();
    const auto h = starte();
    kopflos::skript_dialog(IDD_INFO, [](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_OK); });
    kopflos::waehle_menue(h, IDM_INFO);
    const auto* d = kopflos::letzter_dialog(IDD_INFO);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ergebnis, IDC_OK);
    std::vector<std::string> texte;
    // Collects the element texts in the dialog's own order. The third text is not checked.
    for (int id : d->reihenfolge) texte.push_back(d->elemente.at(id).text);
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[0], "ZEBOSPS");
    EXPECT_EQ(texte[1], "ZEBO-Schnittstelle für SPSS");
    EXPECT_EQ(texte[3], "OK");
    EXPECT_TRUE(plattform::ist_fenster(h));  // help and info do not end the program
}

}  // namespace
}  // namespace zebo::zebosps::test
