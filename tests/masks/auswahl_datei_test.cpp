// The selection lists of the "Auswahl-Knopf" from the parameter lists, the
// file button with its dialog "Dateiname in Eingabefeld einsetzen" and its
// choices, and the program number of a mask.
#include <string>
#include <vector>

#include "dienste/basis.h"
#include "masks/programm_nummer.h"
#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "resources/ids_knopf_aktionen.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

// The lists in param.rsc are headed by "#" lines with a number, and the "#-1" line ends the file.
// The "#5   " heading keeps trailing blanks, and param3.rsc starts with "#3$". PROGS is created
// because the file dialog opens there.
class AuswahlDatei : public MaskenUmgebung {
protected:
    void SetUp() override {
        MaskenUmgebung::SetUp();
        // The base folder is set first, so the program finds ZEBO_RSC and PROGS under it; the
        // expected message at the end of the first test shows the path it builds.
        setze_basis_ordner(basis.pfad());
        schreibe_zeilen(basis.datei("ZEBO_RSC/param.rsc"),
                        {"Listen der Auswahl-Knoepfe", "#4", "Tukey", "Scheffe", "Bonferroni", "#5   ", "andere", "#-1"});
        schreibe_zeilen(basis.datei("ZEBO_RSC/param3.rsc"), {"#3$", "Balken", "Linien", "#-1"});
        std::filesystem::create_directories(basis.datei("PROGS"));
    }
    // Column 3 of a mask line is where the button sits.
    void klicke(std::int64_t zeile) { klicke_zelle(zeile, 3); }
    // Drops the first seven characters, so the checks see only the field text after the button
    // prefix.
    std::string rest(std::int64_t i) { return zeile(i).substr(7); }
    TempOrdner basis;
};

TEST_F(AuswahlDatei, AuswahlListeSchreibtJedeWahlSofort) {
    lade_maske({maskenzeile_mit(knopf + "043 Verfahren = [ ];  Vergleiche"), maskenzeile_mit(knopf + "03l Grafik [x]")});
    std::vector<std::string> zeilen;
    std::string nach_erster_wahl;
    kopflos::skript_dialog(IDD_AUSWAHL_LISTE, [&](hwnd dlg) {
        zeilen = kopflos::letzter_dialog()->elemente.at(IDC_AUSWAHL_LISTE).zeilen;
        kopflos::waehle_zeile(dlg, IDC_AUSWAHL_LISTE, 0);
        nach_erster_wahl = zeile(1);
        kopflos::waehle_zeile(dlg, IDC_AUSWAHL_LISTE, 2, true);
    });
    klicke(1);
    // Button "043" shows the entries under "#4" of param.rsc, sorted alphabetically.
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Bonferroni", "Scheffe", "Tukey"}));  // sorted
    // The ";" stays at the "]"; the field takes the blanks behind it before it moves the text.
    EXPECT_EQ(nach_erster_wahl, maskenzeile_mit(knopf + "043 Verfahren = [Bonferroni];Vergleiche"));
    EXPECT_EQ(rest(1), " Verfahren = [Tukey];     Vergleiche");
    EXPECT_TRUE(kopflos::letzter_dialog(IDD_AUSWAHL_LISTE)->beendet);
    // "l": the list of param3.rsc.
    kopflos::skript_dialog(IDD_AUSWAHL_LISTE, [&](hwnd dlg) {
        kopflos::waehle_zeile(dlg, IDC_AUSWAHL_LISTE, 1);
        kopflos::klicke(dlg, IDC_AUSWAHL_LISTE_FERTIG);
    });
    klicke(2);
    EXPECT_EQ(rest(2), " Grafik [Linien]");
    // Without the list file nothing opens.
    std::filesystem::remove(basis.datei("ZEBO_RSC/param3.rsc"));
    // With param3.rsc removed, the click only shows the "Finde nicht" box, and the field keeps its
    // last choice.
    klicke(2);
    EXPECT_EQ(kopflos::letzte_box_text(), "Finde nicht Datei\n ..\\ZEBO_RSC\\param3.rsc");
    EXPECT_EQ(rest(2), " Grafik [Linien]");
}

// An empty field first gets a question box and then the file dialog, and the chosen name is
// inserted in double quotes.
TEST_F(AuswahlDatei, LeeresFeldBekommtNamenAusDemDialog) {
    lade_maske({maskenzeile_mit(knopf + "00c Datendatei = [ ];"), maskenzeile_mit(knopf + "01c Umkodierung [ ]")});
    kopflos::skript_datei_dialog([](datei_dialog_wahl& w) {
        w.name = "/daten/umfrage.fre";
        return true;
    });
    klicke(1);
    ASSERT_EQ(kopflos::datei_dialoge().size(), 1u);
    EXPECT_EQ(kopflos::datei_dialoge()[0].titel, "Dateiname in Eingabefeld einsetzen");
    EXPECT_EQ(kopflos::datei_dialoge()[0].ordner, basis.datei("PROGS"));
    EXPECT_EQ(kopflos::boxen().at(0).text,
              "Sie können in das leere Eingabefeld\neinen Dateinamen (mit vollem Pfad) schreiben\n\nOder wollen Sie "
              "über die Datei-Auswahlbox\neinen (bereits bestehenden) Dateinamen einsetzen");
    EXPECT_EQ(rest(1), " Datendatei = [\"/daten/umfrage.fre\"];");
    // A "1" button: the statement that includes the file of recodings.
    kopflos::skript_datei_dialog([](datei_dialog_wahl& w) {
        w.name = "/daten/umkod.txt";
        return true;
    });
    klicke(2);
    // The "1" button wraps the chosen name in an include statement instead of inserting the bare
    // name.
    EXPECT_EQ(rest(2), " Umkodierung [Inkludiere Datei 15 \"/daten/umkod.txt\";]");
    // "Nein" to the question: no dialog.
    lade_maske({maskenzeile_mit(knopf + "00c Datendatei = [ ];")});
    kopflos::antworte(ID_NEIN);
    klicke(1);
    // datei_dialoge keeps its entries across the whole test, so a count that stays at 2 means
    // answering "Nein" opened no new dialog.
    EXPECT_EQ(kopflos::datei_dialoge().size(), 2u);
    EXPECT_EQ(rest(1), " Datendatei = [ ];");
}

TEST_F(AuswahlDatei, GefuelltesFeldLaedtDieDatei) {
    // Relative paths in a field, such as "./TESTDAT/...", are resolved against the base folder, as
    // the expected file name on the new window shows.
    schreibe_zeilen(basis.datei("TESTDAT/Beispiel.fre"), {"1 2 3"});
    lade_maske({maskenzeile_mit(knopf + "00c Datendatei = [\"./TESTDAT/Beispiel.fre\"];"),
                maskenzeile_mit(knopf + "00c Daten = [Eingabe];")});
    // The mask's id is saved before the loaded file becomes the active window.
    const int maske = id;
    // ".fre" cannot merely be viewed: the box with three buttons, "Datei laden".
    kopflos::skript_dialog(IDD_AUSWAHL3, [](hwnd dlg) { kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1); });
    klicke(1);
    ASSERT_EQ(tabelle().offene_fenster, 2);
    const int neu = tabelle().aktives_fenster;
    EXPECT_NE(neu, maske);
    EXPECT_EQ(tabelle().slots[neu].dateiname, basis.datei("TESTDAT/Beispiel.fre"));
    zeige(maske);
    setze_fokus(h);
    klicke(2);
    // "Eingabe" is no file name, so only the explaining box appears and no window opens.
    EXPECT_EQ(kopflos::letzte_box_text(),
              "\"Eingabe\" kann nicht geladen werden\n\n\"Eingabe\" heisst, dass sich die Daten am Ende der "
              "Programm-Maske befinden\nbzw. dort erwartet und vom Benutzer geschrieben werden sollten");
}

// A double click on a quoted name in a mask offers the same choices as the file button.
TEST_F(AuswahlDatei, DoppelklickAufDateinamen) {
    schreibe_zeilen(basis.datei("TESTDAT/Beispiel.nam"), {"name 1 = Geschlecht"});
    lade_maske({maskenzeile_mit("Daten = [\"/daten/umfrage.fre\"];"), maskenzeile_mit("Namen \"./TESTDAT/Beispiel.nam\";")});
    const auto doppelklick = [&](std::int64_t zeile, int spalte) {
        klicke_zelle(zeile, spalte);
        sende(h, N_MAUS_LINKS_DOPPEL, 0, mache_lparam(4 + spalte * 8 + 2, static_cast<int>(zeile) * 16 + 2));
        kopflos::pumpe();
    };
    // ".fre" cannot merely be viewed: three buttons; "Abbruch" opens nothing.
    kopflos::skript_dialog(IDD_AUSWAHL3, [](hwnd dlg) { kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1 + 2); });
    doppelklick(1, 20);
    ASSERT_NE(kopflos::letzter_dialog(IDD_AUSWAHL3), nullptr);
    EXPECT_EQ(tabelle().offene_fenster, 1);
    // A name under the base folder can be viewed: four buttons, "Datei anschauen".
    kopflos::skript_dialog(IDD_AUSWAHL4, [](hwnd dlg) { kopflos::klicke(dlg, IDC_AUSWAHL_KNOPF_1); });
    doppelklick(2, 14);
    ASSERT_EQ(tabelle().offene_fenster, 2);
    EXPECT_EQ(tabelle().slots[tabelle().aktives_fenster].dateiname, basis.datei("TESTDAT/Beispiel.nam"));
}

// "p= 1 2 ;" gives 12, so blanks between digits are skipped. "xp=5;" is passed over, while "
// p=4;" counts. With endgueltig set, the p=7 on the eleventh line wins; without it, the p=1 on the
// first line does. Every failing case returns -1, but "p=0;" gets a message without the
// "Zebointerner Fehler" prefix.
TEST_F(AuswahlDatei, ProgrammNummer) {
    struct fall {
        std::vector<std::string> text;
        bool endgueltig;
        int erwartet;
        std::string meldung;
    } faelle[] = {
        {{"Mittelwert", "p=8;"}, false, 8, ""},
        {{"p= 1 2 ;", "p=3;"}, false, 12, ""},
        {{"xp=5;", "  p=4;"}, false, 4, ""},
        {{"p=1;", "", "", "", "", "", "", "", "", "", "p=7;"}, true, 7, ""},
        {{"p=1;", "", "", "", "", "", "", "", "", "", "p=7;"}, false, 1, ""},
        {{"Kein Verfahren"}, false, -1, "Zebointerner Fehler\n\nkeine Programm-Nummer gefunden"},
        {{"p=0;"}, false, -1, "keine Programm-Nummer gefunden"},
        {{"p=x;", "p=;"}, false, -1, "Zebointerner Fehler\n\nkeine Programm-Nummer gefunden"},
    };
    for (const fall& f : faelle) {
        // Clearing the boxes makes letzte_box_text show only this case; an empty expected message
        // means no box was shown.
        kopflos::boxen_leeren();
        lade_maske(f.text);
        EXPECT_EQ(masken::programm_nummer(id, 1, f.endgueltig), f.erwartet) << f.text[0];
        EXPECT_EQ(kopflos::letzte_box_text(), f.meldung) << f.text[0];
        // Each case closes its window, so the next lade_maske starts fresh.
        close_window(id);
    }
}

}  // namespace
}  // namespace zebo::test
