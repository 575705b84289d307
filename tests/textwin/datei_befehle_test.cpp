// The file commands: the dialog's filters, loading into a new window, the
// three saves with their questions, rename and delete, insert from file.
#include "resources/befehle.h"
#include "textwin/markierungen.h"
#include "tests/textwin/datei_umgebung.h"

namespace zebo::test {
namespace {

using plattform::kopflos::antworte;
using plattform::kopflos::datei_dialoge;
using plattform::kopflos::skript_datei_dialog;

// Scripts the file dialogs: waehle answers the next dialog, and letzter_dialog reads the last
// recorded one, so at least one dialog must have been shown.
class DateiBefehle : public DateiUmgebung {
protected:
    // The next file dialog chooses `pfad` (with the filter `filter`), or is cancelled when empty.
    static void waehle(const std::string& pfad, int filter = 0) {
        skript_datei_dialog([pfad, filter](plattform::datei_dialog_wahl& w) {
            // Filter 0 keeps the index the code preselected. Returning false for an empty path
            // makes the dialog count as cancelled, which the commands treat as doing nothing.
            if (filter > 0) w.filter_index = filter;
            w.name = pfad;
            return !pfad.empty();
        });
    }
    static const plattform::datei_dialog_wahl& letzter_dialog() { return datei_dialoge().back(); }
};

TEST_F(DateiBefehle, DateiDialogFilterUndVorauswahl) {
    std::string puffer;
    waehle(temp.datei("a.zeb"), 2);
    ASSERT_TRUE(datei_auswahl(0, puffer, "Datei laden", false, false));
    const auto& w = letzter_dialog();
    // The table has 13 filters while filter_index counts from 1: index 13 picks filter[12], the
    // Zebo graphics entry, and index 2 gives the default extension *.zeb.
    ASSERT_EQ(w.filter.size(), 13u);
    EXPECT_EQ(w.filter[0].text, "Beliebig  (*.*)");
    EXPECT_EQ(w.filter[5].muster, "*.wmf;*.emf");
    EXPECT_EQ(w.filter[12].text, "Zebo-Grafik   (*.grf)");
    EXPECT_TRUE(w.muss_existieren);
    EXPECT_EQ(puffer, temp.datei("a.zeb"));
    EXPECT_EQ(standard_erweiterung(), "*.zeb");

    struct Fall {
        const char* titel;
        bool speichern;
        int filter;
        bool muss_existieren;
    };
    // The preselected filter and the must-exist flag follow the dialog title. A title with no rule
    // keeps filter 2 from the first call. Loads require an existing file and saves do not, and
    // creating a new file does not either.
    const Fall faelle[] = {
        {"Irgendwas", false, 2, true},  // the filter chosen last
        {"Name für ZEBO Programm", true, 2, false},
        {"Text im rtf-Format speichern", true, 5, false},
        {"Grafik als Metafile laden", false, 6, true},
        {"Eingabemaske laden", false, 10, true},
        {"Name für Eingabemaske", true, 10, false},
        {"Name für Datendatei", true, 11, false},
        {"Grafik im Zebo-Format speichern", true, 13, false},
        {"Datei neu anlegen", false, 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        // Cancelled, so each case leaves only the recorded dialog behind.
        waehle("");
        EXPECT_FALSE(datei_auswahl(0, puffer, f.titel, f.speichern, false));
        EXPECT_TRUE(puffer.empty());  // a cancelled dialog leaves the buffer empty
        EXPECT_EQ(letzter_dialog().filter_index, f.filter);
        EXPECT_EQ(letzter_dialog().muss_existieren, f.muss_existieren);
    }
}

TEST_F(DateiBefehle, LadenUndNeueDatei) {
    const std::string pfad = datei_mit("a.zeb", "#ZebPrg\r\nx\r\n");
    waehle("");
    // IDM_LADEN and IDM_KNOPF_LADEN run the same load; the loaded window becomes the active one
    // and keeps the chosen path.
    datei_rahmen_befehl(IDM_LADEN);
    EXPECT_EQ(tabelle().offene_fenster, 0);  // cancelled: nothing happens
    waehle(pfad);
    datei_rahmen_befehl(IDM_KNOPF_LADEN);
    ASSERT_EQ(tabelle().offene_fenster, 1);
    EXPECT_EQ(letzter_dialog().titel, "Datei laden");
    const int id = tabelle().aktives_fenster;
    EXPECT_EQ(tabelle().slots[id].dateiname, pfad);
    EXPECT_EQ(text_von(id, 1), "x");

    waehle(temp.datei("neu.zeb"));
    antworte(plattform::ID_JA);
    datei_rahmen_befehl(IDM_NEUE_DATEI);
    EXPECT_EQ(letzter_dialog().titel, "Datei neu anlegen");
    EXPECT_EQ(tabelle().offene_fenster, 2);
    EXPECT_EQ(text_von(tabelle().aktives_fenster, 2), "Neues Programm");
}

TEST_F(DateiBefehle, OhneFreiesFensterKommtKeinDialog) {
    // All N slots are filled first, so each of the four commands reports that no window is free
    // and opens no dialog.
    for (int k = 0; k < N; ++k) fenster_mit(temp.datei("f" + std::to_string(k)), {"x"});
    for (const int befehl : {IDM_LADEN, IDM_KNOPF_LADEN, IDM_NEUE_DATEI, IDM_KNOPF_NEU}) {
        SCOPED_TRACE(befehl);
        const std::size_t dialoge = datei_dialoge().size();
        datei_rahmen_befehl(befehl);
        EXPECT_EQ(datei_dialoge().size(), dialoge);
        EXPECT_EQ(letzte_box(), "Es ist kein Fenster mehr frei");
        EXPECT_EQ(tabelle().offene_fenster, N);
    }
}

TEST_F(DateiBefehle, SpeichernLoeschtAenderungNurNachErfolg) {
    // The save into ZEBO_BSP does not take place here, so the changed flag stays 1 and no file
    // appears.
    std::filesystem::create_directories(temp.datei("ZEBO_BSP"));
    const std::string pfad = temp.datei("ZEBO_BSP/b.zeb");
    const int id = fenster_mit(pfad, {"neu"});
    tabelle().slots[id].geaendert = 1;
    // The protected-folder box is not scripted: it ends without saving.
    antworte(plattform::ID_JA);
    datei_text_befehl(id, IDM_SPEICHERN);
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
    EXPECT_FALSE(std::filesystem::exists(pfad));

    const std::string frei = temp.datei("f.zeb");
    tabelle().slots[id].dateiname = frei;
    // No to the save question keeps the flag; only the Yes that follows writes the file and clears
    // it.
    antworte(plattform::ID_NEIN);
    datei_text_befehl(id, IDM_SPEICHERN);
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
    antworte(plattform::ID_JA);
    datei_text_befehl(id, IDM_SPEICHERN);
    // rfind at position 0 is a prefix test; the box shows only the first 40 characters of the
    // path.
    EXPECT_EQ(letzte_box().rfind("Datei speichern\n\n" + frei.substr(0, 40) + "\n", 0), 0u);
    EXPECT_EQ(tabelle().slots[id].geaendert, 0);
    EXPECT_EQ(lies_datei(frei), "neu\r\n");

    // This command only reports the flag: 0 gives the saved message, 1 the not-saved one.
    datei_text_befehl(id, IDM_AENDERUNG_GESPEICHERT);
    EXPECT_EQ(letzte_box(), "Aenderung in aktivem Fenster wurde gespeichert\nOder keine Aenderung vorgenommen");
    tabelle().slots[id].geaendert = 1;
    datei_text_befehl(id, IDM_AENDERUNG_GESPEICHERT);
    EXPECT_EQ(letzte_box(), "Aenderung in aktivem Fenster noch nicht gespeichert");
}

// Saving with backup moves the previous contents of A.zeb into A.BAK, replacing the older backup,
// and writes the window's lines with CR LF.
TEST_F(DateiBefehle, SpeichernMitBackup) {
    const std::string pfad = datei_mit("A.zeb", "alt\r\n");
    datei_mit("A.BAK", "uralt\r\n");
    const int id = fenster_mit(pfad, {"neu"});
    tabelle().slots[id].geaendert = 1;
    antworte(plattform::ID_JA);
    datei_text_befehl(id, IDM_SPEICHERN_BACKUP);
    EXPECT_EQ(lies_datei(pfad), "neu\r\n");
    EXPECT_EQ(lies_datei(temp.datei("A.BAK")), "alt\r\n");
    EXPECT_EQ(tabelle().slots[id].geaendert, 0);

    // A save that does not happen leaves file and backup as they were.
    std::filesystem::create_directories(temp.datei("TESTDAT"));
    // No answer is queued here. For d.fre the backup name is d.BAK, with the extension replaced as
    // in A.zeb to A.BAK.
    const std::string geschuetzt = datei_mit("TESTDAT/d.fre", "daten\r\n");
    datei_mit("TESTDAT/d.BAK", "alte daten\r\n");
    tabelle().slots[id].dateiname = geschuetzt;
    tabelle().slots[id].geaendert = 1;
    datei_text_befehl(id, IDM_SPEICHERN_BACKUP);
    EXPECT_EQ(lies_datei(geschuetzt), "daten\r\n");
    EXPECT_EQ(lies_datei(temp.datei("TESTDAT/d.BAK")), "alte daten\r\n");
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
}

TEST_F(DateiBefehle, SpeichernUnterUndUmbenennenImFenster) {
    const std::string eigen = temp.datei("eigen.zeb");
    const int id = fenster_mit(eigen, {"text"});
    tabelle().slots[id].geaendert = 1;
    const std::string anderer = datei_mit("anderer.zeb", "alt\r\n");

    // Two answers in order: Yes to the save question, then No to the overwrite question, so
    // anderer.zeb keeps its contents.
    waehle(anderer);
    antworte(plattform::ID_JA);
    antworte(plattform::ID_NEIN);  // do not overwrite
    datei_text_befehl(id, IDM_SPEICHERN_UNTER);
    EXPECT_EQ(letzte_box(), "Datei existiert schon\nSoll sie überschrieben werden");
    EXPECT_EQ(lies_datei(anderer), "alt\r\n");

    // Run again without queuing answers, the copy is written, yet the window keeps its own name
    // and its changed flag.
    waehle(anderer);
    datei_text_befehl(id, IDM_SPEICHERN_UNTER);
    EXPECT_EQ(lies_datei(anderer), "text\r\n");
    // The dialog starts in the folder of the window's file, with an empty name.
    EXPECT_EQ(letzter_dialog().ordner, std::filesystem::path(eigen).parent_path().string());
    EXPECT_EQ(letzter_dialog().name, "");
    EXPECT_EQ(tabelle().slots[id].dateiname, eigen);
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);

    waehle("");
    // Renaming in the window only changes the name. A cancel keeps it. A chosen name sets slot and
    // title and marks the text changed, from 0 to 1, but writes no file.
    datei_text_befehl(id, IDM_DATEI_UMBENENNEN);
    EXPECT_EQ(tabelle().slots[id].dateiname, eigen);
    EXPECT_EQ(letzter_dialog().ordner, std::filesystem::path(eigen).parent_path().string());
    tabelle().slots[id].geaendert = 0;
    waehle(temp.datei("neu.zeb"));
    datei_text_befehl(id, IDM_DATEI_UMBENENNEN);
    EXPECT_EQ(tabelle().slots[id].dateiname, temp.datei("neu.zeb"));
    EXPECT_EQ(plattform::titel(tabelle().slots[id].fenster_hwnd), temp.datei("neu.zeb"));
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
    EXPECT_FALSE(std::filesystem::exists(temp.datei("neu.zeb")));

    datei_text_befehl(id, IDM_BLOCK_SPEICHERN_UNTER);
    EXPECT_EQ(letzte_box(), "Kein Block vorhanden");
}

TEST_F(DateiBefehle, BlockSpeichernSchreibtNurDieBlockzeilen) {
    const int id = fenster_mit(temp.datei("ganz.zeb"), {"a", "b", "c", "d"});
    markierungen().block = {id, 1, 2};
    const std::string ziel = temp.datei("block.txt");
    waehle(ziel);
    antworte(plattform::ID_JA);
    datei_text_befehl(id, IDM_BLOCK_SPEICHERN_UNTER_2);
    EXPECT_EQ(letzter_dialog().titel, "Block speichern");
    EXPECT_EQ(lies_datei(ziel), "b\r\nc\r\n");

    const int andere = fenster_mit(temp.datei("andere.zeb"), {"x"});
    // A block command in a window other than the block's names the block's file.
    datei_text_befehl(andere, IDM_BLOCK_SPEICHERN_UNTER);
    EXPECT_EQ(letzte_box(), "Block ist in anderem Fenster:\n" + temp.datei("ganz.zeb"));
}

// The name typed without extension gets the filter's default extension: the
// question must look at that file, or an existing one would be replaced unasked.
TEST_F(DateiBefehle, SpeichernUnterFragtAuchNachDerStandardErweiterung) {
    const int id = fenster_mit(temp.datei("eigen.zeb"), {"text"});
    const std::string vorhanden = datei_mit("anderer.zeb", "alt\r\n");
    // The dialog returns anderer without extension; filter 2 adds .zeb, so the overwrite question
    // concerns the existing anderer.zeb.
    waehle(temp.datei("anderer"), 2);  // filter 2: programs, "*.zeb"
    antworte(plattform::ID_JA);
    antworte(plattform::ID_NEIN);  // do not overwrite
    datei_text_befehl(id, IDM_SPEICHERN_UNTER);
    EXPECT_EQ(standard_erweiterung(), "*.zeb");
    EXPECT_EQ(letzte_box(), "Datei existiert schon\nSoll sie überschrieben werden");
    EXPECT_EQ(lies_datei(vorhanden), "alt\r\n");
}

TEST_F(DateiBefehle, UmbenennenUndLoeschenAufPlatte) {
    const std::string a = datei_mit("a.txt", "A");
    const std::string b = datei_mit("b.txt", "B");
    // Renaming on disk takes two dialogs in order, first the file and then its new name; b.txt
    // exists, so the rename is refused.
    waehle(a);
    waehle(b);
    datei_rahmen_befehl(IDM_DATEI_PLATTE_UMBENENNEN);
    EXPECT_EQ(letzte_box(), "Kann Datei nicht umbenennen");  // never over an existing file
    EXPECT_EQ(lies_datei(b), "B");

    waehle(a);
    waehle(temp.datei("c.txt"));
    datei_rahmen_befehl(IDM_DATEI_PLATTE_UMBENENNEN);
    EXPECT_FALSE(std::filesystem::exists(a));
    EXPECT_EQ(lies_datei(temp.datei("c.txt")), "A");

    // One dialog only: with a missing source the command stops before asking for a new name.
    waehle(temp.datei("fehlt.txt"));
    datei_rahmen_befehl(IDM_DATEI_PLATTE_UMBENENNEN);
    EXPECT_EQ(letzte_box(), "Datei existiert nicht");

    waehle(b);
    // No to the confirmation keeps b; the second delete, run without queuing an answer, removes
    // it.
    antworte(plattform::ID_NEIN);
    datei_rahmen_befehl(IDM_DATEI_PLATTE_LOESCHEN);
    EXPECT_EQ(letzte_box(), "Wollen Sie wirklich die Datei loeschen:\n\n" + b);
    EXPECT_TRUE(std::filesystem::exists(b));
    waehle(b);
    datei_rahmen_befehl(IDM_DATEI_PLATTE_LOESCHEN);
    EXPECT_FALSE(std::filesystem::exists(b));
}

TEST_F(DateiBefehle, EinfuegenNachCursorzeile) {
    const std::string quelle = datei_mit("q.txt", "x\r\ny\r\n");
    const int id = fenster_mit(temp.datei("z.txt"), {"a", "b", "c"});
    tabelle().akt.crs_zeile = 0;
    waehle(quelle);
    datei_text_befehl(id, IDM_EINFUEGEN_AUS_DATEI);
    EXPECT_EQ(letzter_dialog().titel, "Datei laden und nach Cursor einfuegen ");
    EXPECT_EQ(alle_zeilen(id), (std::vector<std::string>{"a", "x", "y", "b", "c"}));
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
    // The inserted lines are the block.
    EXPECT_EQ(markierungen().block.fenster, id);
    EXPECT_EQ(markierungen().block.anfang, 1);
    EXPECT_EQ(markierungen().block.ende, 2);
    // A cursor below the text inserts after the last line.
    tabelle().akt.crs_zeile = 40;
    EXPECT_EQ(fuege_datei_ein(quelle), 1);
    EXPECT_EQ(alle_zeilen(id), (std::vector<std::string>{"a", "x", "y", "b", "c", "x", "y"}));
    EXPECT_EQ(markierungen().block.anfang, 5);
    EXPECT_EQ(markierungen().block.ende, 6);
    EXPECT_TRUE(tabellen_heil());
}

}  // namespace
}  // namespace zebo::test
