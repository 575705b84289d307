// Edit mode: the data file read back, records fetched by number (clamped
// with their messages), changed, deleted and written back, or left alone.
#include <gtest/gtest.h>

#include "dataentry/bearbeiten.h"
#include "dataentry/datendatei.h"
#include "resources/ids_dateneingabe.h"
#include "tests/dataentry/eingabe_umgebung.h"
#include "textwin/text_fenster.h"

namespace zebo::test {
namespace {

using namespace dateneingabe;

// Fixture that loads the eight-variable mask through EingabeTest and then gives it a data file of
// three known records, so each test opens edit mode on the same contents.
class Bearbeiten : public EingabeTest {
protected:
    // The records in the writer's format: every value followed by a space, CR LF after the eighth
    // value, and texts in single quotes. The tests compare daten() with this string byte for byte.
    const std::string drei = "1 2 3 4 5 1 20 'eins' \r\n2 2 2 0 0 0 30 'zwei' \r\n3 9 9 9 9 9 40 'drei' \r\n";

    void SetUp() override {
        EingabeTest::SetUp();
        // lade() writes an empty data file along with the mask, so the records must be written
        // after it or they would be overwritten.
        ASSERT_TRUE(lade());
        // Binary mode keeps the CR LF exactly as written.
        std::ofstream(basis_ / "ZEBO_EMK" / "noten.fre", std::ios::binary) << drei;
        // Drops the boxes shown while loading, so box_texte() in a test holds only what editing
        // shows.
        kopflos::boxen_leeren();
    }
    // The next record dialog: number, then the button.
    static void satz(const std::string& nummer, int knopf) {
        // Each call scripts one showing of the record dialog. Calls made before befehl() run in
        // order, one per showing, which is how the tests chain read, delete and Ende.
        kopflos::skript_dialog(IDD_EMK_LESE, [=](plattform::hwnd dlg) {
            // An empty number is used with Ende, where the number does not matter.
            plattform::dlg_setze_text(dlg, IDC_EMK_SATZ_NR, nummer);
            kopflos::klicke(dlg, knopf);
        });
    }
    // The eight form fields, trimmed, so a blanked form compares as eight empty strings.
    std::vector<std::string> felder() const {
        std::vector<std::string> f;
        for (std::size_t k = 0; k < 8; ++k) f.push_back(getrimmt(feld_text(k)));
        return f;
    }
};

TEST_F(Bearbeiten, SatzNullWirdSatzEinsUndZuGrossDerLetzte) {
    satz("0", IDC_EMK_LESEN);
    befehl(IDM_DATEN_BEA);
    // The count comes on opening, and the clamp message comes when number 0 is read.
    EXPECT_EQ(box_texte(), (std::vector<std::string>{"Die Datei enthaelt 3 Datensaetze.",
                                                     "Datensatznummer 0 nicht erlaubt.\nWird 1 gesetzt!"}));
    EXPECT_EQ(felder(), (std::vector<std::string>{"1", "2", "3", "4", "5", "1", "20", "eins"}));
    EXPECT_TRUE(am_feldanfang(0));
    // Opening edit mode copies the data file unchanged to noten.bak.
    EXPECT_EQ(lies(basis_ / "ZEBO_EMK" / "noten.bak"), drei);  // the backup copy
    // The clamp is also called directly: -5 gets the same message as 0, and 7 is cut to the record
    // count.
    for (const auto& [nummer, meldung] : std::vector<std::pair<std::string, std::string>>{
             {"-5", "Datensatznummer 0 nicht erlaubt.\nWird 1 gesetzt!"},
             {"7", "Datensatznummer 7 zu groß.\nWird gleich 3 gesetzt!"}}) {
        kopflos::boxen_leeren();
        // With three records, -5 gives 1 and 7 gives 3.
        EXPECT_EQ(geklemmte_satznummer(std::stol(nummer)), nummer == "7" ? 3 : 1);
        EXPECT_EQ(kopflos::letzte_box_text(), meldung);
    }
}

TEST_F(Bearbeiten, Satz2AendernUndSpeichern) {
    satz("2", IDC_EMK_LESEN);
    befehl(IDM_DATEN_BEA);
    EXPECT_EQ(felder(), (std::vector<std::string>{"2", "2", "2", "0", "0", "0", "30", "zwei"}));
    // V7 becomes 33; Return through to the end stores the record; "Ende" with Yes saves.
    const auto& f = zustand().felder[6];
    // Puts the caret at the start of V7, which holds "30", so the typing overwrites both of its
    // characters.
    setze_cursor(id, f.zeile, f.spalte, sicht::bleibt());
    satz("", IDC_EMK_ENDE);
    tippe("33");
    // The first Return accepts V7; the second leaves V8 and stores the record, which brings up the
    // scripted Ende.
    eingabe();
    eingabe();
    // Only V7 of record 2 changed; records 1 and 3 are written back exactly as they were read.
    EXPECT_EQ(daten(), "1 2 3 4 5 1 20 'eins' \r\n2 2 2 0 0 0 33 'zwei' \r\n3 9 9 9 9 9 40 'drei' \r\n");
    EXPECT_FALSE(zustand().bearbeiten);
    // Edit mode is left with the form blank.
    EXPECT_EQ(felder(), std::vector<std::string>(8, ""));
}

TEST_F(Bearbeiten, UnveraendertZurueckgeschriebenUndNeinLaesstDieDateiWieSie) {
    satz("", IDC_EMK_ENDE);
    befehl(IDM_DATEN_BEA);
    EXPECT_EQ(daten(), drei);  // read and written back unchanged
    // Scripts for the second opening: delete record 1, then end.
    satz("1", IDC_EMK_LOESCHEN);
    satz("", IDC_EMK_ENDE);
    // Box answers are used in the order the boxes come: Yes deletes, No discards the deletion.
    kopflos::antworte(plattform::ID_JA);   // "Datensatz 1 löschen?"
    kopflos::antworte(plattform::ID_NEIN);  // "Änderungen auf der Platte abspeichern?"
    befehl(IDM_DATEN_BEA);
    EXPECT_EQ(daten(), drei);
    EXPECT_EQ(box_texte().back(), "Änderungen auf der Platte abspeichern?");
}

TEST_F(Bearbeiten, LoeschenUndLeereDatei) {
    satz("2", IDC_EMK_LOESCHEN);
    satz("", IDC_EMK_ENDE);
    befehl(IDM_DATEN_BEA);
    EXPECT_EQ(daten(), "1 2 3 4 5 1 20 'eins' \r\n3 9 9 9 9 9 40 'drei' \r\n");
    // An empty file: "Lesen" and "Löschen" say so and do nothing.
    std::ofstream(basis_ / "ZEBO_EMK" / "noten.fre", std::ios::binary | std::ios::trunc).close();
    kopflos::boxen_leeren();
    satz("1", IDC_EMK_LESEN);
    satz("1", IDC_EMK_LOESCHEN);
    satz("", IDC_EMK_ENDE);
    befehl(IDM_DATEN_BEA);
    // The count appears once on opening and once for each of Lesen and Löschen; the save question
    // is still asked.
    EXPECT_EQ(box_texte(), (std::vector<std::string>{"Die Datei enthaelt 0 Datensaetze.", "Die Datei enthaelt 0 Datensaetze.",
                                                     "Die Datei enthaelt 0 Datensaetze.",
                                                     "Änderungen auf der Platte abspeichern?"}));
    EXPECT_EQ(daten(), "");
}

TEST_F(Bearbeiten, ScheitertDasSpeichernBleibtDerDialog) {
    // The script runs only when the dialog shows, after the records were read. Turning the file
    // into a folder there makes the later rewrite fail.
    kopflos::skript_dialog(IDD_EMK_LESE, [&](plattform::hwnd dlg) {
        // The data file became a folder while the records were in memory.
        fs::remove(basis_ / "ZEBO_EMK" / "noten.fre");
        fs::create_directory(basis_ / "ZEBO_EMK" / "noten.fre");
        plattform::dlg_setze_text(dlg, IDC_EMK_SATZ_NR, "2");
        kopflos::klicke(dlg, IDC_EMK_LOESCHEN);
    });
    // The first Ende leads to the failed save; the second ends after the dialog comes back.
    satz("", IDC_EMK_ENDE);
    satz("", IDC_EMK_ENDE);
    kopflos::antworte(plattform::ID_JA);    // "Datensatz 2 löschen?"
    kopflos::antworte(plattform::ID_JA);    // save: it fails, the dialog comes again
    kopflos::antworte(plattform::ID_NEIN);  // "Ende" without saving
    befehl(IDM_DATEN_BEA);
    EXPECT_EQ(box_texte(), (std::vector<std::string>{"Die Datei enthaelt 3 Datensaetze.", "Datensatz 2 löschen?",
                                                     "Änderungen auf der Platte abspeichern?",
                                                     "Beim Abspeichern der Daten traten Probleme auf.\nÜberprüfen Sie Ihre Daten!",
                                                     "Änderungen auf der Platte abspeichern?"}));
    EXPECT_FALSE(zustand().bearbeiten);
    // The failed rewrite leaves the folder in place.
    EXPECT_TRUE(fs::is_directory(basis_ / "ZEBO_EMK" / "noten.fre"));
}

TEST_F(Bearbeiten, ZuVieleDatensaetzeVerweigernDasBearbeiten) {
    std::string viele;
    // 51 records, one more than the mask's datensatz_zahl of 50.
    for (int i = 0; i < 51; ++i) viele += "1 1 1 1 1 1 20 'x' \r\n";
    std::ofstream(basis_ / "ZEBO_EMK" / "noten.fre", std::ios::binary | std::ios::trunc) << viele;
    befehl(IDM_DATEN_BEA);
    EXPECT_EQ(box_texte(), (std::vector<std::string>{"Zu viele Datensaetze. \nErhoehe Datsatzahl in der Eingabemaske"}));
    // The refusal leaves edit mode off and the file untouched.
    EXPECT_FALSE(zustand().bearbeiten);
    EXPECT_EQ(daten(), viele);
}

}  // namespace
}  // namespace zebo::test
