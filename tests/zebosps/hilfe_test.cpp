// The help dialog 400: sections of zebosps.hlp, the cut at 85 characters,
// and a missing file or folder.
#include "converter/fenster/hilfe_dialog.h"
#include "converter/fenster/ids_zebosps.h"
#include "tests/zebosps/umgebung.h"

namespace zebo::zebosps::test {
namespace {

// Code page 850, CR LF, with a 100-character line, a line that 0xFF ends,
// the Ä of code page 850 (8Eh) and a mark of a later section inside #1.
const std::string hilfe = "Vorspann\r\n#0\r\nAllgemein\r\n#1\r\nSPSS \x8E" "rger\r\n" + std::string(100, 'x') +
                          "\r\nbis hier\xFFnicht mehr\r\n#7\r\nweiter\r\n#2\r\nExcel\r\n";

class HilfeTest : public ZebospsTest {
protected:
    std::vector<std::string> gezeigt() {
        const auto* d = kopflos::letzter_dialog(IDD_HILFE);
        return d ? d->elemente.at(IDC_HILFE_LISTE).zeilen : std::vector<std::string>{"<kein Dialog>"};
    }
};

TEST_F(HilfeTest, EachCallerSeesItsSection) {
    schreibe_hilfe(hilfe);
    lege_block_an();
    const auto h = starte();
    kopflos::waehle_menue(h, IDM_HILFE);
    EXPECT_EQ(gezeigt(), std::vector<std::string>{"Allgemein"});
    EXPECT_EQ(zustand().einstellungen.hilfe_abschnitt, 0);

    kopflos::skript_dialog(IDD_SPSS, [](plattform::hwnd dlg) { kopflos::klicke(dlg, IDC_HILFE_KNOPF); });
    kopflos::waehle_menue(h, IDM_SPSS);
    EXPECT_EQ(gezeigt(), (std::vector<std::string>{"SPSS \xC3\x84rger", std::string(85, 'x'), "bis hier", "weiter"}));
    EXPECT_TRUE(kopflos::boxen().empty());
}

TEST_F(HilfeTest, ExcelSectionRunsToTheEndOfTheFile) {
    schreibe_hilfe(hilfe);
    const auto zeilen = lies_hilfe_abschnitt(hilfe_pfad(programmordner_.string()), 2);
    ASSERT_TRUE(zeilen);
    EXPECT_EQ(*zeilen, std::vector<std::string>{"Excel"});
    EXPECT_EQ(lies_hilfe_abschnitt(hilfe_pfad(programmordner_.string()), 5), std::vector<std::string>{});
}

// No file, no block, or a block without its NUL: the message, then the empty list.
TEST_F(HilfeTest, WithoutFileTheMessageComesAndTheListStaysEmpty) {
    const std::vector<std::pair<const char*, std::function<void()>>> faelle{
        {"no file", [this] { lege_block_an(); }},
        {"no block", [] {}},
        {"no NUL", [this] {
             lege_block_an("x");
             std::fill_n(block_.daten(), block_groesse, 'a');
         }},
    };
    for (const auto& [name, vorbereitung] : faelle) {
        SCOPED_TRACE(name);
        kopflos::installiere();
        vorbereitung();
        zeige_hilfe(0, 0);
        ASSERT_EQ(kopflos::boxen().size(), 1u);
        EXPECT_EQ(kopflos::boxen()[0].text, "Hilfedatei kann nicht geladen werden");
        EXPECT_EQ(kopflos::boxen()[0].titel, "FEHLER");
        EXPECT_TRUE(gezeigt().empty());
        block_.entferne();
    }
}

// The delivered help file: German in code page 850 with CR LF, the three sections.
TEST(GelieferteHilfe, HasTheThreeSectionsInCodePage850) {
    const fs::path datei = fs::path(ZEBO_QUELLEN) / "resources/basis/Zebo_sps/zebosps.hlp";
    const std::string inhalt = konverter_test::lies(datei);
    ASSERT_FALSE(inhalt.empty());
    EXPECT_EQ(inhalt.find("\n"), inhalt.find("\r\n") + 1);
    EXPECT_NE(inhalt.find("\x94"), std::string::npos);  // the ö of code page 850
    for (int abschnitt = 0; abschnitt < 3; ++abschnitt) {
        const auto zeilen = lies_hilfe_abschnitt(datei.string(), abschnitt);
        ASSERT_TRUE(zeilen);
        EXPECT_GT(zeilen->size(), 10u) << abschnitt;
    }
    EXPECT_NE(lies_hilfe_abschnitt(datei.string(), 1)->at(0).find("SPSS"), std::string::npos);
    EXPECT_NE(lies_hilfe_abschnitt(datei.string(), 2)->at(0).find("Excel"), std::string::npos);
}

}  // namespace
}  // namespace zebo::zebosps::test
