// The program catalogs: what their lines mean, the help file a help number
// picks, the dialogs through the frame's commands, and the delivered catalogs,
// every entry of which must lead to a file that loads without a message.
#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "dienste/basis.h"
#include "dienste/hilfe_datei.h"
#include "dienste/teile.h"
#include "masks/katalog_zeilen.h"
#include "resources/ids_auswahl.h"
#include "zeichensatz/ascii.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

using namespace masken;
namespace kl = plattform::kopflos;

TEST(KatalogZeilen, HilfenummerWaehltDatei) {
    struct Fall {
        int nummer;
        std::string datei;
        int seite;
    };
    const std::vector<Fall> faelle{{5, "PROGHILF.HLP", 5},   {0, "", 0},
                                   {-1, "KOEFFIZ.HLP", 1},   {-26, "KOEFFIZ.HLP", 26},
                                   {-27, "KOEFFIZ2.HLP", 27}, {-30, "KOEFFIZ2.HLP", 30},
                                   {-94, "KOEFFIZ3.HLP", 94}, {-131, "KOEFFIZ4.HLP", 131},
                                   {-132, "KOEFFIZ5.HLP", 132}};
    for (const Fall& f : faelle) {
        const hilfe_seite s = hilfe_seite_von(f.nummer);
        EXPECT_EQ(s.datei, f.datei) << f.nummer;
        EXPECT_EQ(s.seite, f.seite) << f.nummer;
    }
}

// The 50 blanks put the two section numbers at column 50, where the procedure lines of the catalog
// carry them; a leading blank in place of a zero still parses.
TEST(KatalogZeilen, VerfahrenNurMitBeidenAbschnitten) {
    const std::string text(50, ' ');
    EXPECT_EQ(verfahrens_abschnitte(text + "03;07;")->von, 3);
    EXPECT_EQ(verfahrens_abschnitte(text + "03;07;")->bis, 7);
    EXPECT_EQ(verfahrens_abschnitte(text + " 3; 7;")->bis, 7);
    // Headings, short lines and lines without the two ";" are no procedure.
    EXPECT_FALSE(verfahrens_abschnitte("Beschreibende Statistik"));
    EXPECT_FALSE(verfahrens_abschnitte(text + "03;"));
    EXPECT_FALSE(verfahrens_abschnitte(text + "03 07 "));
    // A reversed pair is refused as well, so the first section may not come after the second.
    EXPECT_FALSE(verfahrens_abschnitte(text + "07;03;"));
    EXPECT_FALSE(verfahrens_abschnitte(text + "ab;cd;"));
}

TEST(KatalogZeilen, ProgrammeUndKoeffizienten) {
    EXPECT_EQ(programm_zeile("Prog05m    Deskriptive Statistik")->pfad, "ZEBO_MSK/Prog05m.Msk");
    EXPECT_EQ(programm_zeile("Prog05m    Deskriptive Statistik")->hilfe, 5);
    EXPECT_EQ(programm_zeile("AlgoKorr   Korrelation")->pfad, "ZEBO_MSK/AlgoKorr.txt");
    // "Prog05m x" plus 121 blanks puts "030" at columns 130 to 132, and the help number comes out
    // as -30 instead of the 5 of the shorter line, a negative number that hilfe_seite_von sends to
    // the KOEFFIZ files.
    EXPECT_EQ(programm_zeile(std::string("Prog05m x").append(121, ' ') + "030")->hilfe, -30);
    EXPECT_FALSE(programm_zeile("Masken:"));

    // "Chi-Quadrat" padded with 39 blanks is 50 columns wide, so the program list starts right
    // after it.
    const std::string text = std::string("Chi-Quadrat").append(39, ' ');
    // The list is read as pairs of program name and help number, and the ";" ends the list, so
    // "Prog09b -30 Deskript 5;" yields exactly two pairs.
    const koeffizient k = koeffizient_zeile(text + "Prog09b -30 Deskript 5;");
    ASSERT_EQ(k.programme.size(), 2u);
    EXPECT_EQ(k.programme[0], (std::pair<std::string, int>{"Prog09b", -30}));
    EXPECT_EQ(k.programme[1], (std::pair<std::string, int>{"Deskript", 5}));
    EXPECT_EQ(koeffizient_zeile(text + ";").meldung, "Dies ist ein Oberbegriff\nkein selektierbarer Koeffizient");
    // An empty line still starts with the heading message but carries more text after "oder".
    EXPECT_EQ(koeffizient_zeile("").meldung.rfind("Dies ist ein Oberbegriff\nkein selektierbarer Koeffizient\n\noder", 0),
              0u);
    EXPECT_EQ(koeffizient_zeile(text + "Prog09b -30").meldung, "Fehler in Datei Koeffiz.Rsc: Semikolon fehlt");
    EXPECT_EQ(koeffizient_zeile(text + "Prog09b;").meldung,
              "Fehler in Datei Koeffiz.Rsc:\nHilfenummer oder Semikolon vergessen");
    // A bare name leads to an example program under ZEBO_BSP; a trailing " *" is dropped and the
    // name leads to a mask under ZEBO_MSK with the extension in capitals.
    EXPECT_EQ(koeffizient_programm_pfad("Prog09b"), "ZEBO_BSP/Prog09b.ZEB");
    EXPECT_EQ(koeffizient_programm_pfad("Deskript *"), "ZEBO_MSK/Deskript.MSK");

    // The type column decides the folder and extension: "Bsp" gives ZEBO_BSP and .ZEB, "Msk" gives
    // ZEBO_MSK and .Msk, and a name longer than the usual column width is taken whole.
    EXPECT_EQ(alle_programme_zeile("Prog05b        Bsp  Beispiel")->pfad, "ZEBO_BSP/Prog05b.ZEB");
    EXPECT_EQ(alle_programme_zeile("Ein_sehr_langer_Name   Msk  x")->pfad, "ZEBO_MSK/Ein_sehr_langer_Name.Msk");
    EXPECT_FALSE(alle_programme_zeile("Programm-Name  Typ  kurze Inhalts-Beschreibung"));
    EXPECT_FALSE(alle_programme_zeile("#1"));
    EXPECT_EQ(*auswahl_zeile("TafelT     t-Verteilung", "ZEBO_MSK", ".Msk"), "ZEBO_MSK/TafelT.Msk");
    EXPECT_FALSE(auswahl_zeile("kurzprogramme:", "ZEBO_MSK", ".Msk"));
}

// Every test of this fixture reads the delivered catalogs, because SetUp points the base folder at
// resources/basis before any catalog or path is resolved.
class Kataloge : public MaskenUmgebung {
protected:
    void SetUp() override {
        MaskenUmgebung::SetUp();
        setze_basis_ordner(std::string(ZEBO_QUELLEN) + "/resources/basis");
    }
    // A missing catalog fails the test but returns an empty list, so the loops over it run zero
    // times instead of stopping the whole walk.
    static std::vector<std::string> lies(const std::string& datei, int von = 0, int bis = 999) {
        const auto z = lies_katalog(datei, von, bis);
        EXPECT_TRUE(z.has_value()) << datei;
        return z ? *z : std::vector<std::string>{};
    }
    // The file exists, loads without a message, and its window closes again.
    void laedt(const std::string& relativ, const std::string& woher) {
        const std::string pfad = basis_pfad(relativ);
        EXPECT_TRUE(std::filesystem::exists(pfad)) << woher << ": " << relativ;
        // Comparing the box count before and after the load catches any message the file raised
        // while loading, not only a failed open.
        const std::size_t vorher = box_zahl();
        const int neu = oeffne_datei_fenster(pfad);
        EXPECT_GE(neu, 0) << woher << ": " << relativ;
        EXPECT_EQ(box_zahl(), vorher) << woher << ": " << relativ << ": " << letzte_box();
        // Each opened window is closed again so that the many entries of the walk do not pile up
        // open windows; the counter below rises even for an entry that failed.
        if (neu >= 0) close_window(neu);
        ++geladen;
    }
    // The help page of a number exists between two headers.
    void hilfe_da(int nummer, const std::string& woher) {
        const hilfe_seite s = hilfe_seite_von(nummer);
        const auto zeilen = lies_textzeilen(basis_pfad("ZEBO_RSC/" + s.datei));
        ASSERT_TRUE(zeilen.has_value()) << woher << ": " << s.datei;
        // The page counts as present when a piece lies between the header of its own number and
        // the header of the next number.
        EXPECT_TRUE(finde_hilfe_stueck(*zeilen, s.seite, s.seite + 1).has_value()) << woher << ": " << nummer;
    }
    int geladen = 0;
};

TEST_F(Kataloge, JederGelieferteEintragLaedt) {
    for (const std::string& z : lies("VERFAHR.RSC", 1, 99)) {
        const auto a = verfahrens_abschnitte(z);
        if (!a) continue;
        int programme = 0;
        for (const std::string& p : lies("Vfh_kurz.RSC", a->von, a->bis))
            if (const auto prog = programm_zeile(p)) {
                laedt(prog->pfad, "Vfh_kurz.RSC");
                if (prog->hilfe != 0) hilfe_da(prog->hilfe, p);
                ++programme;
            }
        EXPECT_GT(programme, 0) << z;
    }
    // Sections 46 to 47 and 48 to 49 of Vfh_kurz.RSC are walked on their own, loading their
    // programs without the help check.
    for (int von : {46, 48})
        for (const std::string& p : lies("Vfh_kurz.RSC", von, von + 1))
            if (const auto prog = programm_zeile(p)) laedt(prog->pfad, "Vfh_kurz.RSC");
    for (const std::string& z : lies("KOEFFIZ.RSC", 1, 99))
        for (const auto& [name, hilfe] : koeffizient_zeile(z).programme) {
            laedt(koeffizient_programm_pfad(name), "KOEFFIZ.RSC");
            if (hilfe != 0) hilfe_da(hilfe, z);
        }
    for (const std::string& z : lies("ALLEPRGS.RSC"))
        if (const auto p = alle_programme_zeile(z)) {
            laedt(p->pfad, "ALLEPRGS.RSC");
            if (p->hilfe != 0) hilfe_da(p->hilfe, z);
        }
    // Each of the five selection catalogs comes with the folder and extension its entries are
    // resolved to, and each must yield at least one entry.
    for (const auto& [datei, ordner, endung] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"AUSWAHL.RSC", "ZEBO_MSK", ".Msk"},
             {"KRZWAHL.RSC", "ZEBO_MSK", ".Msk"},
             {"TFLWAHL.RSC", "ZEBO_MSK", ".Msk"},
             {"ALGWAHL.RSC", "ZEBO_MSK", ".txt"},
             {"BSPWAHL.RSC", "ZEBO_BSP", ".ZEB"}}) {
        int eintraege = 0;
        for (const std::string& z : lies(datei))
            if (const auto p = auswahl_zeile(z, ordner, endung)) laedt(*p, datei), ++eintraege;
        EXPECT_GT(eintraege, 0) << datei;
    }
    // The total guards against every catalog quietly parsing to nothing, in which case the loops
    // above would all pass empty.
    EXPECT_GT(geladen, 40);
}

TEST_F(Kataloge, VerfahrenLaedtMaske) {
    // The dialog scripts are registered before the frame command below shows the dialogs, and they
    // run when those dialogs appear.
    kl::skript_dialog(IDD_KATALOG_LISTE, [](plattform::hwnd dlg) {
        // A heading cannot be chosen: a beep, the dialog stays.
        const int pieps = kl::piep_zahl();
        kl::waehle_zeile(dlg, IDC_KAT_LISTE, 0, true);
        EXPECT_EQ(kl::piep_zahl(), pieps + 1);
        kl::waehle_zeile(dlg, IDC_KAT_LISTE, 4);
        kl::klicke(dlg, IDC_KAT_LADEN);
    });
    kl::skript_dialog(IDD_KATALOG_PROGRAMME, [](plattform::hwnd dlg) {
        // A line that names no program: the message, the selection stays.
        kl::waehle_zeile(dlg, IDC_KAT_LISTE, 1);
        kl::waehle_zeile(dlg, IDC_KAT_LISTE, 0);
        EXPECT_EQ(kl::letzte_box_text(), "Nur Zeile, die mit Prog_ _ beginnt, anklicken");
        EXPECT_EQ(plattform::dlg_liste_auswahl(dlg, IDC_KAT_LISTE), 1);
        kl::klicke(dlg, IDC_KAT_LADEN);
    });
    ASSERT_TRUE(teile::rahmen_befehl(IDM_VERFAHREN));
    ASSERT_GE(tabelle().aktives_fenster, 0);
    EXPECT_TRUE(endet_ohne_gross_klein(tabelle().slots[tabelle().aktives_fenster].dateiname, "Prog09m.Msk"));
}

TEST_F(Kataloge, LetzteAuswahlVorgewaehlt) {
    std::vector<int> vorgewaehlt;
    for (int mal = 0; mal < 2; ++mal)
        kl::skript_dialog(IDD_KATALOG_LISTE, [&](plattform::hwnd dlg) {
            vorgewaehlt.push_back(plattform::dlg_liste_auswahl(dlg, IDC_KAT_LISTE));
            kl::waehle_zeile(dlg, IDC_KAT_LISTE, 5);
            kl::klicke(dlg, IDC_KAT_ABBRUCH);
        });
    teile::rahmen_befehl(IDM_VERFAHREN);
    teile::rahmen_befehl(IDM_VERFAHREN);
    // Cancelling opens no window, so no slot is active.
    EXPECT_LT(tabelle().aktives_fenster, 0);
    // Nothing at first; a cancelled choice is not remembered either.
    EXPECT_EQ(vorgewaehlt, (std::vector<int>{-1, -1}));
    kl::skript_dialog(IDD_KATALOG_LISTE, [&](plattform::hwnd dlg) {
        kl::waehle_zeile(dlg, IDC_KAT_LISTE, 5);
        kl::klicke(dlg, IDC_KAT_LADEN);
    });
    kl::skript_dialog(IDD_KATALOG_PROGRAMME, [&](plattform::hwnd dlg) { kl::klicke(dlg, IDC_KAT_ABBRUCH); });
    kl::skript_dialog(IDD_KATALOG_LISTE, [&](plattform::hwnd dlg) {
        vorgewaehlt.push_back(plattform::dlg_liste_auswahl(dlg, IDC_KAT_LISTE));
        kl::klicke(dlg, IDC_KAT_ABBRUCH);
    });
    teile::rahmen_befehl(IDM_VERFAHREN);  // chosen, its program list cancelled
    teile::rahmen_befehl(IDM_VERFAHREN);
    EXPECT_EQ(vorgewaehlt.back(), 5);
}

TEST_F(Kataloge, KoeffizientOberbegriffLaesstProgrammliste) {
    std::vector<std::string> rechts;
    kl::skript_dialog(IDD_KATALOG_KOEFFIZIENTEN, [&](plattform::hwnd dlg) {
        kl::klicke(dlg, IDC_KAT_LADEN);
        // Load with nothing chosen on the right is refused with a message, and the dialog stays
        // open.
        EXPECT_EQ(kl::letzte_box_text(), "Sie müssen zuerst im rechten Fenster ein Prog selektieren");
        kl::waehle_zeile(dlg, IDC_KAT_LISTE, 1);  // "Arithmetisches Mittel"
        kl::waehle_zeile(dlg, IDC_KAT_LISTE, 0);  // the heading "Lagemaße"
        EXPECT_EQ(kl::letzte_box_text(), "Dies ist ein Oberbegriff\nkein selektierbarer Koeffizient");
        for (int k = 0; k < plattform::dlg_liste_anzahl(dlg, IDC_KAT_LISTE2); ++k)
            rechts.push_back(plattform::dlg_liste_zeile(dlg, IDC_KAT_LISTE2, k));
        kl::waehle_zeile(dlg, IDC_KAT_LISTE2, 1);
        kl::klicke(dlg, IDC_KAT_LADEN);
    });
    ASSERT_TRUE(teile::rahmen_befehl(IDM_KOEFFIZIENTEN));
    EXPECT_EQ(rechts, (std::vector<std::string>{"Deskript", "Prog05b *"}));
    EXPECT_TRUE(endet_ohne_gross_klein(tabelle().slots[tabelle().aktives_fenster].dateiname, "Prog05b.ZEB"));
}

TEST_F(Kataloge, FehlendeKatalogDatei) {
    setze_basis_ordner("/gibt/es/nicht");
    // The command still reports success when the catalog is missing: the message names the file,
    // and no dialog is shown.
    EXPECT_TRUE(teile::rahmen_befehl(IDM_KNOPF_ALLE_PROGS));
    EXPECT_EQ(letzte_box(), "Finde nicht Datei\n ..\\ZEBO_RSC\\ALLEPRGS.RSC");
    EXPECT_TRUE(kl::gezeigte_dialoge().empty());
}

}  // namespace
}  // namespace zebo::test
