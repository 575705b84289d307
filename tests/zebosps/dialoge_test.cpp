// The settings dialogs 100 and 900: controls and initial states, the file
// choice, and what keeps them open.
#include <set>

#include "converter/fenster/einstellungs_dialog.h"
#include "converter/fenster/fenster_umgebung.h"
#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "tests/zebosps/umgebung.h"

namespace zebo::zebosps::test {
namespace {

using konverter::konverter_einstellungen;

// Only controls with an id above 0 go into the map; if two controls share an id, the later one's
// text wins.
std::map<int, std::string> texte_nach_id(int dialog) {
    std::map<int, std::string> t;
    for (const auto& e : vorlage(dialog)->elemente)
        if (e.id > 0) t[e.id] = e.text;
    return t;
}

// Whole maps are compared, so an extra, missing or renamed control fails the test, and the
// trailing blanks in several texts count as part of the text; group boxes are collected by kind
// and checked as a set of titles.
TEST(Vorlagen, SettingsDialogsCarryEveryControlWithItsText) {
    const std::map<int, std::string> gemeinsam{
        {IDC_OK, "Ok"}, {IDC_ABBRECHEN, "Abbrechen"}, {IDC_HILFE_KNOPF, "Hilfe    "},
        {IDC_ABSCHNEIDEN, "Abschneiden"}, {IDC_RUECKFRAGE, "Rückfrage"}, {IDC_UEBERNEHMEN, "Übernehmen"},
        {IDC_AUSGABE_NEIN, "nein         "}, {IDC_AUSGABE_DIREKT_FREI, "Format direkt + frei"},
        {IDC_AUSGABE_FREI, "Format frei  "}, {IDC_AUSGABE_FIX, "Format fix   "},
        {IDC_VARIABLENZAHL, ""}, {IDC_NAMENSLAENGE, ""}, {IDC_NAME_EINGABE, ""}};
    auto spss = gemeinsam;
    spss.insert({{IDC_LABELS, "SPSS-&Labels"}, {IDC_NAMEN, "SPSS-Var.&Namen"},
                 {IDC_VERSION_11, "SPSS Vers.11.5 + frueher"}, {IDC_VERSION_12, "SPSS Vers.12.0 + spaeter"},
                 {IDC_DICTIONARY, "Name des SPSS-Dictionary"}, {IDC_DATENDATEI, "Name der SPSS-Datendatei"},
                 {IDC_NAME_DATEN, ""}});
    auto excel = gemeinsam;
    excel.insert({{IDC_ERSTE_ZEILE_JA, "ja"}, {IDC_ERSTE_ZEILE_NEIN, "nein"},
                  {IDC_EXCEL_DATEI, "Name der EXCEL-Txt-Datei"}});
    EXPECT_EQ(texte_nach_id(IDD_SPSS), spss);
    EXPECT_EQ(texte_nach_id(IDD_EXCEL), excel);
    EXPECT_EQ(vorlage(IDD_SPSS)->titel, "Einstellungen für SPSS nach ZEBO");
    EXPECT_EQ(vorlage(IDD_EXCEL)->titel, "Einstellungen für EXCEL nach ZEBO");
    std::set<std::string> gruppen;
    for (const auto& e : vorlage(IDD_SPSS)->elemente)
        if (e.art == plattform::steuer_art::gruppe) gruppen.insert(e.text);
    EXPECT_EQ(gruppen, (std::set<std::string>{"Variablennamen", "SPSS-Version  ", "Anpassung Variablennamen",
                                              "Schreiben der Daten in ZEBO"}));
    EXPECT_EQ(vorlage(IDD_HILFE)->titel, "Hilfe");
    EXPECT_EQ(texte_nach_id(IDD_HILFE).at(IDC_HILFE_BEENDEN), "Hilfe beenden");
    EXPECT_EQ(vorlage(IDD_NAMENSKORREKTUR)->titel, "Var./Auspraegungsnamen-Korrektur");
}

// Characters of a UTF-8 text (continuation bytes do not count).
std::size_t utf8_zeichen(const std::string& text) {
    std::size_t n = 0;
    // Counts every byte that is not of the form 10xxxxxx: "ü" is the two bytes C3 BC and counts
    // once.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// A dialog unit is a quarter of the average character width; a line of
// capitals and long words needs about five units a character, or the static
// text wraps and its second line is cut off.
TEST(Vorlagen, AboutBoxLinesFitOnOneLine) {
    // Each static text must be at least five units wide per character and must end inside the
    // dialog; a line of 30 characters, for example, needs b of at least 150.
    const auto* d = vorlage(IDD_INFO);
    ASSERT_NE(d, nullptr);
    for (const auto& e : d->elemente) {
        if (e.art != plattform::steuer_art::statisch) continue;
        const int zeichen = static_cast<int>(utf8_zeichen(e.text));
        EXPECT_GE(e.b, zeichen * 5) << e.text;
        EXPECT_LE(e.x + e.b, d->b) << e.text;
    }
}

class DialogTest : public ZebospsTest {
protected:
    // The checked radio buttons and the number fields of the dialog shown last.
    std::set<int> angehakt(int dialog) {
        // Takes the radio buttons of the dialog with this id that were shown last and have their
        // check set.
        std::set<int> ids;
        for (const auto& [id, e] : kopflos::letzter_dialog(dialog)->elemente)
            if (e.art == plattform::steuer_art::radio && e.haken) ids.insert(id);
        return ids;
    }
    // The settings passed to the dialogs; a dialog changes them only when it returns 1.
    konverter_einstellungen e_;
};

// With no script the dialog returns 0: the count field shows 77 from e_ and the length field 16,
// while the radio buttons take their preset choices whatever anpassung says.
TEST_F(DialogTest, InitialChoicesEveryTimeTheDialogOpens) {
    e_.variablenzahl = 77;  // the current numbers are shown, the radio buttons start afresh
    e_.anpassung = 3;
    EXPECT_EQ(spss_einstellungen(0, e_), 0);
    EXPECT_EQ(angehakt(IDD_SPSS), (std::set<int>{IDC_NAMEN, IDC_VERSION_11, IDC_ABSCHNEIDEN, IDC_AUSGABE_DIREKT_FREI}));
    const auto& el = kopflos::letzter_dialog(IDD_SPSS)->elemente;
    EXPECT_EQ(el.at(IDC_VARIABLENZAHL).text, "77");
    EXPECT_EQ(el.at(IDC_NAMENSLAENGE).text, "16");
    EXPECT_EQ(excel_einstellungen(0, e_), 0);
    EXPECT_EQ(angehakt(IDD_EXCEL), (std::set<int>{IDC_ERSTE_ZEILE_NEIN, IDC_ABSCHNEIDEN, IDC_AUSGABE_DIREKT_FREI}));
    EXPECT_EQ(e_.variablenzahl, 77);  // cancelled: nothing taken
}

// Choosing "" stands for a cancelled file dialog, which leaves the field as it was; the program
// name comes from the data file, "/daten.neu/umfrage.dat" giving "/daten.neu/umfrage.zeb".
TEST_F(DialogTest, FileChoiceHasTheFourFiltersAndACancelChangesNothing) {
    kopflos::skript_dialog(IDD_SPSS, [](plattform::hwnd dlg) {
        waehle_als_naechstes("erst.txt");
        kopflos::klicke(dlg, IDC_DICTIONARY);
        waehle_als_naechstes("");
        kopflos::klicke(dlg, IDC_DICTIONARY);
        EXPECT_EQ(plattform::dlg_text(dlg, IDC_NAME_EINGABE), "erst.txt");
        waehle_als_naechstes("/daten.neu/umfrage.dat");
        kopflos::klicke(dlg, IDC_DATENDATEI);
        waehle_als_naechstes("");
        kopflos::klicke(dlg, IDC_DATENDATEI);
        kopflos::klicke(dlg, IDC_OK);
    });
    ASSERT_EQ(spss_einstellungen(0, e_), 1);
    EXPECT_EQ(e_.eingabedatei, "erst.txt");
    EXPECT_EQ(e_.datendatei, "/daten.neu/umfrage.dat");
    EXPECT_EQ(e_.programmdatei, "/daten.neu/umfrage.zeb");
    // The first file dialog opened has four filters, starts at index 1, requires an existing file,
    // opens rather than saves, and starts with no name.
    const auto& w = kopflos::datei_dialoge().at(0);
    ASSERT_EQ(w.filter.size(), 4u);
    EXPECT_EQ(w.filter[0].text, "Beliebig  (*.*)");
    EXPECT_EQ(w.filter[0].muster, "*.*");
    EXPECT_EQ(w.filter[1].text, "Zebo.Prog (*.zeb)");
    EXPECT_EQ(w.filter[2].text, "Daten     (*.dat)");
    EXPECT_EQ(w.filter[3].text, "Textdatei (*.txt)");
    EXPECT_EQ(w.filter[3].muster, "*.txt");
    EXPECT_EQ(w.filter_index, 1);
    EXPECT_TRUE(w.muss_existieren);
    EXPECT_FALSE(w.speichern);
    EXPECT_TRUE(w.name.empty());
}

// The field shows the first 40 characters, with "ü" counted once, so the 41 bytes shown end in
// "noc"; the stored name and the derived ".zeb" name keep the whole path.
TEST_F(DialogTest, NameFieldsShowTheFirstFortyCharacters) {
    const std::string lang = "/sehr/langer/ordner/mit/ümlauten/und/noch/mehr/tabelle.txt";
    kopflos::skript_dialog(IDD_EXCEL, [&](plattform::hwnd dlg) {
        waehle_als_naechstes(lang);
        kopflos::klicke(dlg, IDC_EXCEL_DATEI);
        EXPECT_EQ(plattform::dlg_text(dlg, IDC_NAME_EINGABE), "/sehr/langer/ordner/mit/ümlauten/und/noc");
        kopflos::klicke(dlg, IDC_OK);
    });
    ASSERT_EQ(excel_einstellungen(0, e_), 1);
    EXPECT_EQ(e_.eingabedatei, lang);
    EXPECT_EQ(e_.programmdatei, "/sehr/langer/ordner/mit/ümlauten/und/noch/mehr/tabelle.zeb");
}

// Numbers below 1 or no number, and "Ok" without the file names, keep the
// dialog open with a beep; a valid entry then goes through.
TEST_F(DialogTest, OkKeepsTheDialogOpenUntilTheEntriesMakeSense) {
    // Invalid cases are a count of 0, -999 or "abc", a name length of 0, and no files chosen;
    // "12345" is read from its first four characters as 1234, and clicking Labels sets name source
    // 1.
    struct fall {
        const char* zahl;
        const char* laenge;
        bool mit_dateien;
        bool geht;
    };
    const fall faelle[] = {{"0", "16", true, false},   {"-999", "16", true, false}, {"abc", "16", true, false},
                           {"500", "0", true, false},  {"500", "16", false, false}, {"12345", "8", true, true},
                           {"3", "1", true, true}};
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(f.zahl) + " " + f.laenge);
        konverter_einstellungen e;
        bool beendet = true;
        // The beep count before each case, so each case can be checked for exactly one beep or
        // none.
        const int piepe = kopflos::piep_zahl();
        kopflos::skript_dialog(IDD_SPSS, [&](plattform::hwnd dlg) {
            if (f.mit_dateien) {
                waehle_als_naechstes("l.txt");
                kopflos::klicke(dlg, IDC_DICTIONARY);
                waehle_als_naechstes("d.dat");
                kopflos::klicke(dlg, IDC_DATENDATEI);
            }
            kopflos::tippe_text(dlg, IDC_VARIABLENZAHL, f.zahl);
            kopflos::tippe_text(dlg, IDC_NAMENSLAENGE, f.laenge);
            kopflos::klicke(dlg, IDC_LABELS);
            kopflos::klicke(dlg, IDC_OK);
            // Read right after Ok, before the script ends and the dialog is closed anyway.
            beendet = kopflos::letzter_dialog(IDD_SPSS)->beendet;
        });
        EXPECT_EQ(spss_einstellungen(0, e), f.geht ? 1 : 0);
        EXPECT_EQ(beendet, f.geht);
        EXPECT_EQ(kopflos::piep_zahl() - piepe, f.geht ? 0 : 1);
        if (f.geht) {
            EXPECT_EQ(e.variablenzahl, std::min(std::stoi(f.zahl), 1234));  // at most 4 characters count
            EXPECT_EQ(e.namensquelle, 1);
        }
    }
}

// A chosen name whose program name would not fit the 256-byte field is refused.
TEST_F(DialogTest, NamesThatDoNotFitAreRefused) {
    // "passt" is 251 bytes and accepted; the second choice, 256 bytes with the added "x", is
    // refused with a "FEHLER" box and the earlier name stays.
    const std::string fast_zu_lang = "/" + std::string(250, 'a') + ".txt";  // 255 characters; ".zeb" would not fit
    const std::string passt = "/" + std::string(246, 'a') + ".txt";
    kopflos::skript_dialog(IDD_EXCEL, [&](plattform::hwnd dlg) {
        waehle_als_naechstes(passt);
        kopflos::klicke(dlg, IDC_EXCEL_DATEI);
        waehle_als_naechstes(fast_zu_lang + "x");
        kopflos::klicke(dlg, IDC_EXCEL_DATEI);
        kopflos::klicke(dlg, IDC_OK);
    });
    ASSERT_EQ(excel_einstellungen(0, e_), 1);
    EXPECT_EQ(e_.eingabedatei, passt);
    EXPECT_EQ(kopflos::letzte_box_text(), konverter::text_name_zu_lang);
    EXPECT_EQ(kopflos::boxen().back().titel, "FEHLER");
}

TEST_F(DialogTest, NameCorrectionTakesTheEditedField) {
    kopflos::skript_dialog(IDD_NAMENSKORREKTUR, [](plattform::hwnd dlg) {
        // The field shows the name in UTF-8, while korrigiere_namen takes and returns code page
        // 1252 bytes, where each umlaut and ß is a single byte.
        EXPECT_EQ(plattform::dlg_text(dlg, IDC_KORREKTUR_NAME), "Gr\xC3\xB6\xC3\x9F" "e der Person");
        kopflos::tippe_text(dlg, IDC_KORREKTUR_NAME, "Gr\xC3\xB6\xC3\x9F" "e");
        kopflos::klicke(dlg, IDC_OK);
    });
    EXPECT_EQ(korrigiere_namen(0, "Gr\xF6\xDF" "e der Person"), "Gr\xF6\xDF" "e");  // code page 1252 both ways
}

}  // namespace
}  // namespace zebo::zebosps::test
