// Included option boxes: opening inserts the box file under the button,
// closing removes it and keeps what was typed for the next opening; the
// notice after an opening and its two check boxes; a missing box file, a box
// whose end line is gone; sub-boxes.
#include <string>
#include <vector>

#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "masks/feldtext.h"
#include "masks/optionsboxen.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/os.h"
#include "resources/ids_knopf_aktionen.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

const std::string schattier = "\xF6";

class Optionsbox : public MaskenUmgebung {
protected:
    void SetUp() override {
        MaskenUmgebung::SetUp();
        setze_basis_ordner(basis.pfad());
        schreibe_zeilen(basis.datei("ZEBO_RSC/inkknopf.rsc"),
                        {"Beschriftungen der Box-Knoepfe", "#05", " Oeffne Box: Ausgabe-Optionen", "#06",
                         "    !Oeffne Sub-Box: Feinheiten", "#07", "#-1"});
        schreibe_zeilen(basis.datei("ZEBO_MSK/inklud05.ink"),
                        {maskenzeile_mit(" Optionen der Ausgabe"), maskenzeile_mit(knopf + "01d [3] Nachkommastellen"),
                         maskenzeile_mit("   Titel [Testdaten];"), "    $" + std::string("\xF5"), "",
                         maskenzeile_mit(knopf + "06p Oeffne Sub-Box: Feinheiten"), "  " + maskenzeile,
                         "   #" + schattier + "#"});
        schreibe_zeilen(basis.datei("ZEBO_MSK/inklud06.ink"),
                        {maskenzeile_mit("   Breite [80]"), "   #&#"});
    }
    std::vector<std::string> maske() {
        return {maskenzeile_mit(knopf + "05p Oeffne Box: Ausgabe-Optionen"), "  " + bereich_ende,
                maskenzeile_mit("Daten [TESTDAT/Beispiel.fre];")};
    }
    void klicke(std::int64_t zeile) { klicke_zelle(zeile, 3); }
    std::vector<std::string> text() {
        std::vector<std::string> t;
        for (std::int64_t i = 1; i <= letzte_zeile_von(id); ++i) t.push_back(zeile(i));
        return t;
    }
    int hinweise() {
        int n = 0;
        for (int d : kopflos::gezeigte_dialoge()) n += d == IDD_INKLUDIERTE_BOX;
        return n;
    }
    TempOrdner basis;
};

TEST_F(Optionsbox, OeffnenAendernSchliessenWiederOeffnen) {
    lade_maske(maske());
    klicke(1);
    ASSERT_EQ(letzte_zeile_von(id), 11);
    EXPECT_EQ(zeile(1), maskenzeile_mit(knopf + "05q Loesche wieder diese Box (dann Voreinstellungen wieder gueltig)"));
    EXPECT_EQ(zeile(2), "  " + maskenzeile);  // the region goes on through the box
    EXPECT_EQ(zeile(4), maskenzeile_mit(knopf + "01d [3] Nachkommastellen"));
    EXPECT_EQ(zeile(10), "   #" + schattier + "#");
    EXPECT_EQ(zeile(11), maskenzeile_mit("Daten [TESTDAT/Beispiel.fre];"));
    EXPECT_EQ(hinweise(), 1);
    EXPECT_EQ(felder().size(), 3u);  // the table knows the box's fields
    EXPECT_NE(tabelle().slots[id].maskenmodus, 0);

    ASSERT_EQ(masken::setze_feldtext(id, 5, 13, "Meine Umfrage 2026", masken::feldtext_modus::text), 1);
    klicke(1);
    EXPECT_EQ(text(), (std::vector<std::string>{maskenzeile_mit(knopf + "05p Oeffne Box: Ausgabe-Optionen"),
                                                "  " + bereich_ende, maskenzeile_mit("Daten [TESTDAT/Beispiel.fre];")}));
    EXPECT_EQ(felder().size(), 1u);

    klicke(1);
    EXPECT_EQ(zeile(5), maskenzeile_mit("   Titel [Meine Umfrage 2026];"));
    EXPECT_EQ(zeile(4), maskenzeile_mit(knopf + "01d [3] Nachkommastellen"));
    EXPECT_EQ(hinweise(), 1);  // restored: no notice
}

TEST_F(Optionsbox, HinweisNurBisZumEndeOderNieMehr) {
    const std::string ini = einstellungs_datei();
    plattform::schreibe_profil_string(ini, ini_sektion, ini_schluessel, formatiere_einstellungs_zeile(Einstellungen{}));
    lade_maske(maske());
    kopflos::skript_dialog(IDD_INKLUDIERTE_BOX, [](hwnd dlg) {
        kopflos::klicke(dlg, IDC_INKLUDIERTE_BOX_SITZUNG);
        kopflos::klicke(dlg, IDC_INKLUDIERTE_BOX_OK);
    });
    klicke(1);
    EXPECT_EQ(kopflos::letzter_dialog(IDD_INKLUDIERTE_BOX)->ergebnis, ID_OK);
    // Another window has nothing kept for the box: the notice stays away for this run.
    lade_maske(maske());
    klicke(1);
    EXPECT_EQ(hinweise(), 1);
    EXPECT_EQ(einstellungen().masken_wahl_1, 0);
    // At the next start it shows again; "nie mehr" goes into the settings file.
    masken::boxen_zuruecksetzen();
    lade_maske(maske());
    kopflos::skript_dialog(IDD_INKLUDIERTE_BOX, [](hwnd dlg) {
        kopflos::klicke(dlg, IDC_INKLUDIERTE_BOX_NIE);
        kopflos::klicke(dlg, IDC_INKLUDIERTE_BOX_OK);
    });
    klicke(1);
    EXPECT_EQ(hinweise(), 2);
    einstellungen_zuruecksetzen();
    lies_einstellungen();
    EXPECT_EQ(einstellungen().masken_wahl_1, 2);
    lade_maske(maske());
    klicke(1);
    EXPECT_EQ(hinweise(), 2);
}

// The box file is read before anything changes: without it the button stays.
TEST_F(Optionsbox, FehlendeBoxDatei) {
    lade_maske({maskenzeile_mit(knopf + "07p Oeffne Box: gibt es nicht"), "  " + bereich_ende});
    const auto vorher = text();
    klicke(1);
    EXPECT_EQ(kopflos::letzte_box_text(), "Kann Datei nicht oeffnen:\n\n" + basis.pfad() + "/ZEBO_MSK/inklud07.ink\n  ");
    EXPECT_EQ(text(), vorher);
}

// A box whose end line is gone is not closed: the search does not run into
// the next box and delete up to its end.
TEST_F(Optionsbox, BoxOhneEndeWirdNichtGeschlossen) {
    lade_maske({maskenzeile_mit(knopf + "05q Loesche wieder diese Box"), "  " + maskenzeile,
                maskenzeile_mit("   Titel [x]"), maskenzeile_mit("Daten [y]"), "  " + bereich_ende,
                maskenzeile_mit(knopf + "08q Andere Box"), "  " + maskenzeile, maskenzeile_mit("   [z]"),
                "   #" + schattier + "#"});
    const auto vorher = text();
    klicke(1);
    EXPECT_EQ(text(), vorher);
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Die Box kann nicht geschlossen werden\n\nIhre letzte Zeile (mit \"#\" in den Spalten 4 und 6) fehlt");
}

TEST_F(Optionsbox, SubBoxInDerBox) {
    lade_maske(maske());
    klicke(1);
    kopflos::boxen_leeren();
    // The sub-box button is on line 8, announced on line 6.
    klicke(8);
    EXPECT_EQ(zeile(6), "    $&");
    EXPECT_EQ(zeile(8), maskenzeile_mit(knopf + "06q Loesche wieder diese Sub-Box (Voreinstellungen wieder gueltig)"));
    EXPECT_EQ(zeile(10), maskenzeile_mit("   Breite [80]"));
    EXPECT_EQ(zeile(11), "   #&#");
    ASSERT_EQ(masken::setze_feldtext(id, 10, 14, "132", masken::feldtext_modus::text), 1);
    // Closing the outer box keeps the sub-box's fields too.
    klicke(1);
    EXPECT_EQ(letzte_zeile_von(id), 3);
    klicke(1);
    klicke(8);
    EXPECT_EQ(zeile(10), maskenzeile_mit("   Breite [132]"));
    klicke(8);
    EXPECT_EQ(zeile(6), "    $\xF5");
    EXPECT_EQ(zeile(8), maskenzeile_mit(knopf + "06p     Oeffne Sub-Box: Feinheiten"));
    EXPECT_EQ(zeile(9), "  " + maskenzeile);
    EXPECT_EQ(letzte_zeile_von(id), 11);
}

}  // namespace
}  // namespace zebo::test
