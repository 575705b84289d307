// The selection dialogs and "Umkodieren" on a mask: the field read into the
// dialog, the lists moved, the result written back into the field.
#include <string>
#include <vector>

#include "masks/umkodier_anweisung.h"
#include "masks/umkodieren.h"
#include "masks/variablen_auswahl.h"
#include "resources/ids_auswahl.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

using namespace masken;
namespace kl = plattform::kopflos;

class AuswahlDialog : public MaskenUmgebung {
protected:
    // A mask of 12 variables, names from a file, with a button line:
    // line 1 declaration, line 2 names file, line 3 the button.
    void maske(const std::string& knopf_und_feld) {
        // Both forms, "name 1 =" and "n2 =", give names, so V1 is Geschlecht, V2 Gruppe and V3
        // Alter.
        schreibe_zeilen(ordner.datei("v.nam"), {"name 1 = Geschlecht; n2 = Gruppe", "name 3 = Alter"});
        lade_maske({"  Vereinbare Variable = [12];", "  inkludiere_ohne_ausgabe \"" + ordner.datei("v.nam") + "\";",
                    maskenzeile_mit(knopf + knopf_und_feld)});
    }
    knopf_klick klick(int art) const { return knopf_klick{art, id, 3, 3, 0}; }
    // Returns the first row that starts with the given text, or -1. The colon in "V1:" keeps it
    // from matching "V10:".
    static int zeile_mit(plattform::hwnd dlg, int liste, const std::string& anfang) {
        for (int k = 0; k < plattform::dlg_liste_anzahl(dlg, liste); ++k)
            if (plattform::dlg_liste_zeile(dlg, liste, k).rfind(anfang, 0) == 0) return k;
        return -1;
    }
    // A failed ASSERT here only leaves this helper, so the rest of the dialog script still runs;
    // the mark it leaves on the test is what reports the problem.
    static void nimm(plattform::hwnd dlg, int liste, const std::string& eintrag, int knopf) {
        ASSERT_TRUE(kl::waehle_zeile(dlg, liste, zeile_mit(dlg, liste, eintrag))) << eintrag;
        ASSERT_TRUE(kl::klicke(dlg, knopf));
    }
    const TempOrdner ordner;
};

// The field "V4:6,9,10" is expanded into five entries on the right. Each entry is padded to the
// same width: "V4:  " and "V10: ".
TEST_F(AuswahlDialog, AnalyseLiestFeldUndSchreibtKompakt) {
    maske("-1f Analyse-Variable = [V4:6,9,10];");
    std::vector<std::string> rechts;
    kl::skript_dialog(IDD_VARIABLEN_ANALYSE, [&](plattform::hwnd dlg) {
        for (int k = 0; k < plattform::dlg_liste_anzahl(dlg, IDC_VAR_RECHTS); ++k)
            rechts.push_back(plattform::dlg_liste_zeile(dlg, IDC_VAR_RECHTS, k));
        // V3 ends up last in the written field, after the variables that were already there.
        nimm(dlg, IDC_VAR_LINKS, "V3:", IDC_VAR_HIN);
        kl::klicke(dlg, IDC_VAR_FERTIG);
    });
    ASSERT_TRUE(waehle_variablen(klick(7)));
    EXPECT_EQ(rechts, (std::vector<std::string>{"V4:  ", "V5:  ", "V6:  ", "V9:  ", "V10: "}));
    // V3 has a name, so the names are written: unnamed ones by number.
    EXPECT_EQ(zeile(3), maskenzeile_mit(knopf + "-1f Analyse-Variable = [V4,V5,V6,V9,V10,Alter];"));
}

// After the moves the right side holds V5, V6, V9 and V10. With no named variable among them, the
// field is written as numbers with a single leading V.
TEST_F(AuswahlDialog, OhneNamenKompakteNummern) {
    maske("-1f Analyse-Variable = [V4:6,10];");
    kl::skript_dialog(IDD_VARIABLEN_ANALYSE, [&](plattform::hwnd dlg) {
        nimm(dlg, IDC_VAR_LINKS, "V9:", IDC_VAR_HIN);
        nimm(dlg, IDC_VAR_RECHTS, "V4:", IDC_VAR_ZURUECK);
        nimm(dlg, IDC_VAR_LINKS, "V3:", IDC_VAR_HIN);
        nimm(dlg, IDC_VAR_RECHTS, "V3:", IDC_VAR_ZURUECK);
        nimm(dlg, IDC_VAR_RECHTS, "V10:", IDC_VAR_ZURUECK);
        nimm(dlg, IDC_VAR_LINKS, "V10:", IDC_VAR_HIN);
        kl::klicke(dlg, IDC_VAR_FERTIG);
    });
    ASSERT_TRUE(waehle_variablen(klick(7)));
    EXPECT_EQ(zeile(3), maskenzeile_mit(knopf + "-1f Analyse-Variable = [V5,6,9,10];"));
}

// V13 is above the 12 declared variables, so no dialog opens, a box explains why, and the field
// stays as it was.
TEST_F(AuswahlDialog, FeldUeberDerVereinbartenZahlOeffnetKeinenDialog) {
    maske("-1f Analyse-Variable = [V3:13];");
    EXPECT_FALSE(waehle_variablen(klick(7)));
    EXPECT_TRUE(kl::gezeigte_dialoge().empty());
    EXPECT_EQ(letzte_box(),
              "Die Zahl der vereinbarten Variablen ist kleiner als die Nummer einer Variablen im Eingabefeld");
    EXPECT_EQ(zeile(3), maskenzeile_mit(knopf + "-1f Analyse-Variable = [V3:13];"));
}

// Cancelling throws away the move made in the dialog.
TEST_F(AuswahlDialog, AbbruchLaesstFeld) {
    maske("-1f Analyse-Variable = [Alter];");
    kl::skript_dialog(IDD_VARIABLEN_ANALYSE, [&](plattform::hwnd dlg) {
        nimm(dlg, IDC_VAR_LINKS, "V5:", IDC_VAR_HIN);
        kl::klicke(dlg, IDC_VAR_ABBRUCH);
    });
    EXPECT_FALSE(waehle_variablen(klick(7)));
    EXPECT_EQ(zeile(3), maskenzeile_mit(knopf + "-1f Analyse-Variable = [Alter];"));
}

// The first "Fertig" with nothing chosen is refused, and so is the second with only one row
// variable. After a second row variable it is accepted. Row variables are joined by "+" and put
// before " mit " and the column variables, using names where there are any.
TEST_F(AuswahlDialog, TabelleMitPruefungen) {
    maske("-6f Tabelle = [ ];");
    std::vector<std::string> meldungen;
    kl::skript_dialog(IDD_VARIABLEN_TABELLE2, [&](plattform::hwnd dlg) {
        kl::klicke(dlg, IDC_VAR_FERTIG);
        meldungen.push_back(letzte_box());
        nimm(dlg, IDC_VAR_LINKS, "V1:", IDC_VAR_ZEILEN_HIN);
        nimm(dlg, IDC_VAR_LINKS, "V4:", IDC_VAR_SPALTEN_HIN);
        kl::klicke(dlg, IDC_VAR_FERTIG);
        meldungen.push_back(letzte_box());
        nimm(dlg, IDC_VAR_LINKS, "V2:", IDC_VAR_ZEILEN_HIN);
        kl::klicke(dlg, IDC_VAR_FERTIG);
    });
    ASSERT_TRUE(waehle_variablen(klick(7)));
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Unvollständige Angabe\nZeilenvariable fehlt",
                                                   "Es muessen mindestens 2 Zeilenvariable angegeben werden"}));
    EXPECT_EQ(zeile(3), maskenzeile_mit(knopf + "-6f Tabelle = [Geschlecht+Gruppe mit V4];"));
}

// Kind 12 collects the variables from the fields of the lines numbered 10 and 11. Here that is V5,
// Alter (number 3) and 2, which are written as "2,3,5".
TEST_F(AuswahlDialog, TabellenvariableAusNummeriertenZeilen) {
    schreibe_zeilen(ordner.datei("v.nam"), {"name 3 = Alter"});
    lade_maske({"  Vereinbare Variable = [12];", "  inkludiere \"" + ordner.datei("v.nam") + "\";",
                "10  Zeilen [V5,Alter];", "11  Spalten [2];", "  " + maskenzeile + knopf + "10k Alle = [ ];"});
    ASSERT_TRUE(ermittle_tabellenvariablen(knopf_klick{12, id, 5, 3, 0}));
    EXPECT_EQ(zeile(5), "  " + maskenzeile + knopf + "10k Alle = [2,3,5];");
    // An undefined name ends the action.
    lade_maske({"  Vereinbare Variable = [12];", "10  Zeilen [Gewicht];", "  " + maskenzeile + knopf + "10k Alle = [ ];"});
    // "Gewicht" was never named, so the action fails with the message about the table entries.
    EXPECT_FALSE(ermittle_tabellenvariablen(knopf_klick{12, id, 3, 3, 0}));
    EXPECT_EQ(letzte_box().rfind("Irgendwo in den Editfeldern der Tabellenangaben", 0), 0u);
}

// Each rule is added to the statement in the order it is confirmed, with "; " between rules. The
// whole list sits in parentheses behind the variable.
TEST_F(AuswahlDialog, UmkodierenBautAnweisung) {
    lade_maske({"  Vereinbare Variable = [12];", maskenzeile_mit(knopf + "00o Umkodiere [ ];")});
    std::vector<std::string> meldungen;
    std::string anweisung;
    kl::skript_dialog(IDD_UMKODIEREN, [&](plattform::hwnd dlg) {
        // A rule before any variable is refused.
        kl::klicke(dlg, IDC_UMK_OK_EINZELN);
        meldungen.push_back(letzte_box());
        nimm(dlg, IDC_UMK_VARIABLE, "V7:", IDC_UMK_HIN);
        kl::tippe_text(dlg, IDC_UMK_EINZELWERTE, "1,2");
        kl::tippe_text(dlg, IDC_UMK_NEUER_WERT, "1");
        kl::klicke(dlg, IDC_UMK_OK_EINZELN);
        kl::tippe_text(dlg, IDC_UMK_VON, "3");
        kl::tippe_text(dlg, IDC_UMK_BIS, "5");
        kl::tippe_text(dlg, IDC_UMK_NW2, "2");
        kl::klicke(dlg, IDC_UMK_OK_BEREICH);
        // Letters that are no keyword: the first bad character and its position.
        kl::tippe_text(dlg, IDC_UMK_SONST, "9x");
        // "9x" is refused, and the message shows "x" at position 2.
        kl::klicke(dlg, IDC_UMK_OK_SONST);
        meldungen.push_back(letzte_box());
        kl::tippe_text(dlg, IDC_UMK_SONST, "9");
        kl::klicke(dlg, IDC_UMK_OK_SONST);
        // Nothing after "Sonst".
        kl::tippe_text(dlg, IDC_UMK_INTERVALLE, "1:3");
        kl::klicke(dlg, IDC_UMK_OK_INTERVALLE);
        meldungen.push_back(letzte_box());
        anweisung = plattform::dlg_text(dlg, IDC_UMK_ANWEISUNG);
        kl::klicke(dlg, IDC_UMK_FERTIG);
    });
    ASSERT_TRUE(kodiere_um(knopf_klick{16, id, 2, 3, 0}));
    EXPECT_EQ(anweisung, "V7(1,2=1; 3:5=2; Sonst=9)");
    EXPECT_EQ(meldungen, (std::vector<std::string>{
                             "Zuerst müssen \"umzukodierende Variable\" selektiert werden",
                             "Neuer Wert enthält unzulässiges Zeichen\n\n          \" x \"\n\nin Position 2",
                             "Sonst = xxx\nmuss letzte Anweisung sein"}));
    EXPECT_EQ(zeile(2), maskenzeile_mit(knopf + "00o Umkodiere [V7(1,2=1; 3:5=2; Sonst=9)];"));
}

// The button actions hand kinds 7, 12 and 16 over: a click on the "f" button
// of a loaded mask runs the selection, the "k" button below follows with the
// table variables, and the "o" button opens the recoding.
TEST_F(AuswahlDialog, UebergabeAusDemKlick) {
    schreibe_zeilen(ordner.datei("v.nam"), {"name 3 = Alter"});
    lade_maske({"  Vereinbare Variable = [12];", "  inkludiere \"" + ordner.datei("v.nam") + "\";",
                "10" + maskenzeile + knopf + "-1f Zeilen [ ];", "  " + maskenzeile + knopf + "10k Alle [ ];",
                "  " + maskenzeile + knopf + "00o Umk [ ];"});
    kl::skript_dialog(IDD_VARIABLEN_ANALYSE, [&](plattform::hwnd dlg) {
        nimm(dlg, IDC_VAR_LINKS, "V3:", IDC_VAR_HIN);
        nimm(dlg, IDC_VAR_LINKS, "V8:", IDC_VAR_HIN);
        kl::klicke(dlg, IDC_VAR_FERTIG);
    });
    kl::skript_dialog(IDD_UMKODIEREN, [&](plattform::hwnd dlg) {
        nimm(dlg, IDC_UMK_VARIABLE, "V3:", IDC_UMK_HIN);
        // Intervals typed as "18:30:65" are written back as "=I", with the variable given by its
        // name, Alter.
        kl::tippe_text(dlg, IDC_UMK_INTERVALLE, "18:30:65");
        kl::klicke(dlg, IDC_UMK_OK_INTERVALLE);
        kl::klicke(dlg, IDC_UMK_FERTIG);
    });
    klicke_zelle(3, 4);
    klicke_zelle(5, 4);
    EXPECT_EQ(zeile(3), "10" + maskenzeile + knopf + "-1f Zeilen [Alter,V8];");
    EXPECT_EQ(zeile(4), "  " + maskenzeile + knopf + "10k Alle [3,8];");
    EXPECT_EQ(zeile(5), "  " + maskenzeile + knopf + "00o Umk [Alter(18:30:65=I)];");
}

TEST_F(AuswahlDialog, TabelleOhneDieVariablenDerAnderenFelder) {
    // Program 22, mask "prog22m": the fields of lines 4 and 6 are taken.
    const std::vector<std::string> text{"#KrzPrg", "  Vereinbare Variable = [8];", "04  Gewicht [V1];",
                                        "06  Schicht [V2:3];", "6E" + maskenzeile + knopf + "-9f Tabelle [ ];",
                                        "p=22;"};
    schreibe_zeilen(ordner.datei("PROG22M.MSK"), text);
    zeige(oeffne_datei_fenster(ordner.datei("PROG22M.MSK")));
    std::vector<std::string> links;
    kl::skript_dialog(IDD_VARIABLEN_TABELLE2, [&](plattform::hwnd dlg) {
        for (int k = 0; k < plattform::dlg_liste_anzahl(dlg, IDC_VAR_LINKS); ++k)
            links.push_back(plattform::dlg_liste_zeile(dlg, IDC_VAR_LINKS, k));
        kl::klicke(dlg, IDC_VAR_ABBRUCH);
    });
    EXPECT_FALSE(waehle_variablen(knopf_klick{7, id, 4, 3, 0}));
    EXPECT_EQ(links, (std::vector<std::string>{"V4:  ", "V5:  ", "V6:  ", "V7:  ", "V8:  "}));
    // Another mask name: every variable is offered.
    schreibe_zeilen(ordner.datei("andere.msk"), text);
    zeige(oeffne_datei_fenster(ordner.datei("andere.msk")));
    kl::skript_dialog(IDD_VARIABLEN_TABELLE2, [&](plattform::hwnd dlg) {
        // Only the number of offered rows is recorded.
        links.assign(1, std::to_string(plattform::dlg_liste_anzahl(dlg, IDC_VAR_LINKS)));
        kl::klicke(dlg, IDC_VAR_ABBRUCH);
    });
    EXPECT_FALSE(waehle_variablen(knopf_klick{7, id, 4, 3, 0}));
    EXPECT_EQ(links, std::vector<std::string>{"8"});
}

TEST_F(AuswahlDialog, SortierenSuchenUndEingeschraenkt) {
    // "Zeit" and "zeit" count as one double name, so names are compared without regard to case.
    // The alphabetical order also ignores case: alter, Beruf, Zeit, zeit.
    schreibe_zeilen(ordner.datei("v.nam"), {"n1 = Zeit; n2 = alter; n3 = Beruf; n4 = zeit"});
    // Line "0A" (margin number 10) holds what the button numbered 10 may offer.
    lade_maske({"  Vereinbare Variable = [5];", "  inkludiere \"" + ordner.datei("v.nam") + "\";",
                "0A  Analyse [V1:4];", maskenzeile_mit(knopf + "0Af Davon [ ];")});
    std::vector<std::string> alphabetisch;
    std::string doppelt, markiert;
    kl::skript_dialog(IDD_VARIABLEN_ANALYSE, [&](plattform::hwnd dlg) {
        doppelt = plattform::dlg_text(dlg, IDC_VAR_DOPPELTE);
        kl::klicke(dlg, IDC_VAR_ALPHABETISCH);
        for (int k = 0; k < plattform::dlg_liste_anzahl(dlg, IDC_VAR_LINKS); ++k)
            alphabetisch.push_back(plattform::dlg_liste_zeile(dlg, IDC_VAR_LINKS, k));
        kl::tippe_text(dlg, IDC_VAR_SUCHTEXT, "ruf");
        // The search for "ruf" selects the row "V3:  Beruf", and HIN moves the selected row.
        kl::klicke(dlg, IDC_VAR_SUCHE);
        markiert = plattform::dlg_liste_zeile(dlg, IDC_VAR_LINKS, plattform::dlg_liste_auswahl(dlg, IDC_VAR_LINKS));
        kl::klicke(dlg, IDC_VAR_HIN);
        kl::klicke(dlg, IDC_VAR_FERTIG);
    });
    ASSERT_TRUE(waehle_variablen(knopf_klick{7, id, 4, 3, 0}));
    // V5 is not in line 10's field, so it is not offered; "Zeit" twice.
    EXPECT_EQ(alphabetisch, (std::vector<std::string>{"V2:  alter", "V3:  Beruf", "V1:  Zeit", "V4:  zeit"}));
    EXPECT_EQ(doppelt, "1 doppelte Namen gefunden");
    EXPECT_EQ(markiert, "V3:  Beruf");
    EXPECT_EQ(zeile(4), maskenzeile_mit(knopf + "0Af Davon [Beruf];"));
}

TEST(UmkodierAnweisung, FormenUndGrenzen) {
    // The Schritt form is written as "von Schritt schritt bis bis=I", and the interval form as
    // "a:b:c=I".
    EXPECT_EQ(umkodier_regel(umkodier_form::schritt, {"0", "10", "100"}, ""), "0 Schritt 10 bis 100=I");
    EXPECT_EQ(umkodier_regel(umkodier_form::intervalle, {"0:18:65"}, ""), "0:18:65=I");
    EXPECT_EQ(pruefe_umkodier_wert("mittelwert + sa", "Von-Wert", false, false), "");
    // A comma is refused in the Von-Wert, while "mittelwert + sa" passes. A required field with
    // only blanks gives "… fehlt".
    EXPECT_EQ(pruefe_umkodier_wert("1,2", "Von-Wert", false, false).rfind("Von-Wert enthält", 0), 0u);
    EXPECT_EQ(pruefe_umkodier_wert("  ", "Intervalle", false, true), "Intervalle fehlt");
    std::string worte;
    // Words are quoted singly and joined with commas, and a word with an apostrophe is refused.
    EXPECT_EQ(zeichen_werte("ja, nein", worte), "");
    EXPECT_EQ(worte, "'ja','nein'");
    EXPECT_EQ(zeichen_werte("it's", worte).rfind("Worte enthalten Apostroph", 0), 0u);

    // A statement beyond 512 characters is refused, the statement kept.
    variablen_liste l(20);
    l.namen[1] = "Einkommen_im_Jahr";
    umkodier_anweisung a;
    // beginne writes the variables as numbers, "V1:3(", even though V1 has a name.
    a.beginne({1, 2, 3}, l);
    EXPECT_EQ(a.text, "V1:3(");
    a.beginne({1}, l);
    std::string fehler;
    while (fehler.empty()) fehler = a.fuege_an("1000,2000,3000=1", false);
    EXPECT_LE(a.text.size(), max_umkodier_anweisung);
    EXPECT_EQ(a.text.back(), ')');
    // Too long for the field, even by numbers: refused with the message.
    EXPECT_EQ(a.fuer_feld(l, fehler), "");
    EXPECT_EQ(fehler, "Eintrag in Eingabefeld ist zu lang !!!");
    // 193 characters or more: the name gives way to the number.
    a.beginne({1}, l);
    while (a.text.size() < 195) a.fuege_an("1=2", false);
    ASSERT_GE(a.text.size(), 193u);
    EXPECT_EQ(a.fuer_feld(l, fehler).rfind("V1(1=2; ", 0), 0u);
    EXPECT_EQ(fehler, "");
}

}  // namespace
}  // namespace zebo::test
