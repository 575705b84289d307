// The block as plain text for a word processor (dialog 924): paragraphs end
// at blank lines, the other line ends are marked as chosen.
#include <filesystem>

#include "editing/text_export.h"
#include "resources/ids_export.h"
#include "tests/editing/export_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

class TextExport : public ExportUmgebung {};

TEST_F(TextExport, AbsaetzeEndenAnLeerzeilenZeilenendenWieGewaehlt) {
    oeffne({oem("Die Größe   "), "  wird gemessen.", "", "", "Zweiter Absatz", "   ", "Ende"});
    const int letzte = letzte_zeile_von(id);
    using editieren::zeilenende_marke;
    EXPECT_EQ(editieren::klartext_von_bereich(id, 0, letzte, zeilenende_marke::ascii11),
              "Die Größe\x0b  wird gemessen.\r\n\r\nZweiter Absatz\r\nEnde\r\n");
    EXPECT_EQ(editieren::klartext_von_bereich(id, 0, 1, zeilenende_marke::blank), "Die Größe   wird gemessen.\r\n");
}

TEST_F(TextExport, DialogWaehltDieMarkeUndDerNameBekommtTxt) {
    const TempOrdner ordner;
    oeffne({"eins", "zwei", "", "drei"}, ordner.datei("t.zeb"));
    markierungen().block = {id, 0, 3};
    kopflos::skript_dialog(IDD_ZEILENENDE, [](hwnd dlg) {
        kopflos::klicke(dlg, IDC_ZEILENENDE_BLANK);
        kopflos::klicke(dlg, IDC_ZEILENENDE_OK);
    });
    waehle_datei(ordner.datei("absatz"));
    befehl(IDM_RTF_BLOCK_2);
    EXPECT_EQ(lies_datei(ordner.datei("absatz.txt")), "eins zwei\r\ndrei\r\n");
    kopflos::skript_dialog(IDD_ZEILENENDE, [](hwnd dlg) { kopflos::klicke(dlg, IDC_ZEILENENDE_ABBRUCH); });
    befehl(IDM_RTF_BLOCK_2);
    EXPECT_EQ(kopflos::datei_dialoge().size(), 1u);  // no file dialog after the cancel
    EXPECT_EQ(ordner.anzahl(), 1u);
}

}  // namespace
}  // namespace zebo::test
