// Creating an entry mask through its dialogs: the names, the counts with
// their limits, the definitions and skip rules with their checks, and a
// creation that writes nothing until it is complete.
#include <gtest/gtest.h>

#include "dataentry/masken_text.h"
#include "dataentry/programm_text.h"
#include "resources/ids_dateneingabe.h"
#include "tests/dataentry/eingabe_umgebung.h"

namespace zebo::test {
namespace {

using namespace dateneingabe;
using plattform::hwnd;

// Fixture that queues scripted answers for the headless dialogs before the create command runs;
// each helper adds one answer, and the dialogs consume them in the order they were queued.
class Anlegen : public EingabeTest {
protected:
    fs::path emk() const { return basis_ / "ZEBO_EMK"; }

    // The three file dialogs answered with these names (empty: cancelled).
    void namen(const std::vector<std::string>& pfade) {
        // One scripted file dialog per path: it records the dialog's title and proposed name, sets
        // the path as the answer, and reports a cancel when the path is empty.
        for (const std::string& p : pfade)
            kopflos::skript_datei_dialog([=, this](plattform::datei_dialog_wahl& w) {
                titel.push_back(w.titel);
                vorschlaege.push_back(w.name);
                w.name = p;
                return !p.empty();
            });
    }
    static void zahlen(const std::string& variablen, const std::string& saetze) {
        kopflos::skript_dialog(IDD_EMK_ZAHLEN, [=](hwnd dlg) {
            plattform::dlg_setze_text(dlg, IDC_EMK_VARIABLEN, variablen);
            plattform::dlg_setze_text(dlg, IDC_EMK_SAETZE, saetze);
            kopflos::klicke(dlg, IDC_EMK_ZAHLEN_OK);
        });
    }
    // Values fill von, bis, lower bound, upper bound, missing value and width in that order, so a
    // shorter list leaves the later fields as the dialog shows them; typ selects a radio button
    // counted from IDC_EMK_TYP0.
    static void definition(const std::vector<std::string>& werte, int typ, int knopf = IDC_EMK_DEF_OK) {
        kopflos::skript_dialog(IDD_EMK_DEFINITION, [=](hwnd dlg) {
            const int felder[] = {IDC_EMK_VON, IDC_EMK_BIS, IDC_EMK_UG, IDC_EMK_OG, IDC_EMK_KW, IDC_EMK_BREITE};
            for (std::size_t i = 0; i < werte.size(); ++i) plattform::dlg_setze_text(dlg, felder[i], werte[i]);
            kopflos::klicke(dlg, IDC_EMK_TYP0 + typ);
            kopflos::klicke(dlg, knopf);
        });
    }
    // Values go to the jump variable, its value, the range von to bis and the code; an empty list
    // with IDC_EMK_WEITER ends the rule input.
    static void sprung(const std::vector<std::string>& werte, int knopf) {
        kopflos::skript_dialog(IDD_EMK_SPRUNG, [=](hwnd dlg) {
            const int felder[] = {IDC_EMK_SPRUNGVAR, IDC_EMK_SPRUNGWERT, IDC_EMK_SPRUNG_VON, IDC_EMK_SPRUNG_BIS,
                                  IDC_EMK_SPRUNG_KODE};
            for (std::size_t i = 0; i < werte.size(); ++i) plattform::dlg_setze_text(dlg, felder[i], werte[i]);
            kopflos::klicke(dlg, knopf);
        });
    }
    static void felder_pro_zeile(const std::string& n) {
        kopflos::skript_dialog(IDD_EMK_FELDER, [=](hwnd dlg) {
            plattform::dlg_setze_text(dlg, IDC_EMK_FELDER_ZAHL, n);
            kopflos::klicke(dlg, IDC_EMK_FELDER_OK);
        });
    }
    // Filled by namen in dialog order; vorschlaege holds the name each dialog proposed before it
    // was answered.
    std::vector<std::string> titel, vorschlaege;
};

// Each refused input uses up its scripted dialog and the same dialog is shown again, so the next
// call supplies the corrected values.
TEST_F(Anlegen, VierVariablenMitSprungregel) {
    namen({(emk() / "umfrage.emk").string(), (emk() / "umfrage.fre").string(), (emk() / "umfrage.zeb").string()});
    zahlen("1001", "20");  // refused, asked again
    zahlen("4", "20");
    definition({"1", "5", "16", "99", "0", "2"}, 2);  // "bis" above 4: refused
    definition({"1", "1", "16", "99", "0", "2"}, 2);
    definition({"2", "3", "1", "5", "9", "0"}, 1);  // width 0: refused
    definition({"2", "3", "1", "5", "9", "1"}, 1);
    definition({"4", "4", "0", "0", "0", "30"}, 0);
    sprung({"2", "2", "3", "3", "0"}, IDC_EMK_NAECHSTE);
    sprung({"9", "2", "3", "3", "0"}, IDC_EMK_NAECHSTE);  // refused
    sprung({}, IDC_EMK_WEITER);
    felder_pro_zeile("5");
    befehl(IDM_EMK_ANLEGEN);
    EXPECT_EQ(titel, (std::vector<std::string>{"Name für Eingabemaske", "Name für Datendatei", "Name für ZEBO Programm"}));
    EXPECT_EQ(vorschlaege[1], (emk() / "umfrage.fre").string());  // the mask's name with ".fre"
    EXPECT_EQ(box_texte(),
              (std::vector<std::string>{
                  "Geben Sie in der Dateiauswahlbox\nden Namen der Eingabemaske ein.",
                  "Geben Sie nun in der Dateiauswahlbox\nden Namen der Datendatei ein.",
                  "Geben Sie nun in der Dateiauswahlbox\nden Namen des Zeboprogramms ein,\nmit dem Sie später erste "
                  "Berechnungen\ndurchführen wollen",
                  "Zu viele Variablen vereinbart\nMaximal 1000 möglich.",
                  "Grössere Variablennummer (=5) eingegeben\nals deklariert (=4)",
                  "Breite 0 nicht erlaubt.\nErlaubt sind 1 bis 112 Zeichen.",
                  "Grössere Variablennummer (=9) eingegeben\nals deklariert (=4)",
                  "Die Eingabemaske ist erzeugt\nund wird nun geladen\n\nSie können das Layout mit den gewohnten "
                  "Editorfunktionen ändern"}));
    eingabe_maske m;
    m.variablen_zahl = 4;
    m.datensatz_zahl = 20;
    m.datendatei = (emk() / "umfrage.fre").string();
    m.zeboprogramm = (emk() / "umfrage.zeb").string();
    // Entries 1 to 4 hold lower bound, upper bound, missing value, width and type; variables 2 and
    // 3 come from the single definition with von 2, bis 3.
    m.variablen = {variablen_def{}, {16, 99, 0, 2, 2}, {1, 5, 9, 1, 1}, {1, 5, 9, 1, 1}, {0, 0, 0, 30, 0}, variablen_def{}};
    m.regeln = {{2, 2, 3, 3, 0}};
    // The expected files are built by the same text functions with CR LF line ends; 5 is the
    // number of fields per line given in the last dialog.
    EXPECT_EQ(lies(emk() / "umfrage.emk"), mit_crlf(masken_text(m, 5)));
    EXPECT_EQ(lies(emk() / "umfrage.zeb"), mit_crlf(programm_text(m)));
    EXPECT_TRUE(fs::exists(emk() / "umfrage.fre"));
    // The data file is created empty.
    EXPECT_EQ(fs::file_size(emk() / "umfrage.fre"), 0u);
    EXPECT_TRUE(zustand().geladen);
    EXPECT_TRUE(tabelle().dateneingabe_modus);
}

TEST_F(Anlegen, AbbruchSchreibtNichtsUndVorhandeneDatenBleiben) {
    std::ofstream(emk() / "alt.fre", std::ios::binary) << "1 2 \r\n";
    // An existing data file: No ends the creation.
    namen({(emk() / "neu.emk").string(), (emk() / "alt.fre").string()});
    // The first two answers close the hints shown before the file dialogs; the third answers No to
    // the overwrite question.
    kopflos::antworte(plattform::ID_OK);
    kopflos::antworte(plattform::ID_OK);
    kopflos::antworte(plattform::ID_NEIN);
    befehl(IDM_EMK_ANLEGEN);
    EXPECT_EQ(box_texte().back(), "Datei existiert schon\nSoll sie überschrieben werden");
    EXPECT_EQ(lies(emk() / "alt.fre"), "1 2 \r\n");
    // Yes goes on, but "Abbruch" in the definitions leaves every file as it was.
    namen({(emk() / "neu.emk").string(), (emk() / "alt.fre").string(), (emk() / "neu.zeb").string()});
    zahlen("3", "10");
    definition({"1", "1", "1", "5", "9", "1"}, 2);
    definition({"2", "3", "1", "5", "9", "1"}, 2, IDC_EMK_DEF_ABBRUCH);
    befehl(IDM_EMK_ANLEGEN);
    const auto& gezeigt = kopflos::gezeigte_dialoge();
    // Only two definition dialogs appear, so Abbruch in the second one ended the creation there.
    EXPECT_EQ(std::count(gezeigt.begin(), gezeigt.end(), IDD_EMK_DEFINITION), 2);
    EXPECT_EQ(lies(emk() / "alt.fre"), "1 2 \r\n");
    EXPECT_FALSE(fs::exists(emk() / "neu.emk"));
    EXPECT_FALSE(fs::exists(emk() / "neu.zeb"));
    EXPECT_FALSE(zustand().geladen);
}

TEST_F(Anlegen, ZuLangeNamenUndBearbeitenOhneMaske) {
    befehl(IDM_DATEN_BEA);
    EXPECT_EQ(kopflos::letzte_box_text(), "Es ist keine Eingabemaske geladen.\n\nLaden Sie zuerst eine Eingabemaske.");
    // A name that would not fit into a line of the mask's header is refused, nothing is written.
    eingabe_maske m = maske();
    // A data file name longer than 100 characters.
    m.datendatei = (emk() / (std::string(100, 'x') + ".fre")).string();
    kopflos::boxen_leeren();
    EXPECT_FALSE(schreibe_neue_maske((emk() / "lang.emk").string(), m, 5));
    // rfind at position 0 checks that the box text starts with this message.
    EXPECT_EQ(kopflos::letzte_box_text().rfind("Der Name\n" + m.datendatei + "\nist zu lang", 0), 0u);
    EXPECT_FALSE(fs::exists(emk() / "lang.emk"));
    EXPECT_FALSE(fs::exists(m.zeboprogramm));
}

TEST_F(Anlegen, DefinitionenOhneLueckenUndTausendVariablen) {
    namen({(emk() / "gross.emk").string(), (emk() / "gross.fre").string(), (emk() / "gross.zeb").string()});
    zahlen("1000", "5");
    // Von 3 bis 1000 defines 998 variables at once; the dialog is asked again because variables 1
    // and 2 are still undefined.
    definition({"3", "1000", "1", "5", "9", "1"}, 2);  // 1 and 2 are still undefined: asked next
    definition({"1", "2", "0", "0", "0", "8"}, 0);
    sprung({}, IDC_EMK_WEITER);
    felder_pro_zeile("0");  // counts as 1
    befehl(IDM_EMK_ANLEGEN);
    const auto* letzter = kopflos::letzter_dialog(IDD_EMK_DEFINITION);
    ASSERT_NE(letzter, nullptr);
    EXPECT_TRUE(zustand().geladen) << ::testing::PrintToString(box_texte());
    EXPECT_EQ(zustand().maske.variablen_zahl, 1000);
    EXPECT_EQ(zustand().felder.size(), 1000u);
    // Variable 1 takes type 0 from the second definition.
    EXPECT_EQ(zustand().maske.var(1).var_typ, 0);
    // One field a line.
    EXPECT_EQ(zustand().felder[1].zeile, zustand().felder[0].zeile + 1);
}

}  // namespace
}  // namespace zebo::test
