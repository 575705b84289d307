// The button actions on the fields: the toggles, the counting buttons with
// their widening and narrowing fields, clear/restore of one field and of all
// fields, the clear button and its group delete, automatic input.
#include <string>
#include <vector>

#include "dienste/basis.h"
#include "masks/knopf_aktion.h"
#include "masks/zaehl_knoepfe.h"
#include "plattform/kopflos/kopflos.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

class KnopfAktion : public MaskenUmgebung {
protected:
    // The mask line with the button at column 3 (the line marker at 2), clicked there.
    void klicke(std::int64_t zeile) { klicke_zelle(zeile, 3); }
    // The back half of an "r" button at column 3.
    void klicke_hinten(std::int64_t zeile) { klicke_zelle(zeile, 5); }
    std::string rest(std::int64_t i, std::size_t ab = 7) {
        const std::string z = zeile(i);
        return z.size() > ab ? z.substr(ab) : "";
    }
};

TEST_F(KnopfAktion, NullEinsUndEinsZweiKippen) {
    lade_maske({maskenzeile_mit(knopf + "00a [0]"), maskenzeile_mit(knopf + "00b [2];"),
                maskenzeile_mit(knopf + "00a [x]")});
    klicke(1);
    EXPECT_EQ(rest(1), " [1]");
    klicke(1);
    EXPECT_EQ(rest(1), " [0]");
    klicke(2);
    EXPECT_EQ(rest(2), " [1];");
    klicke(2);
    EXPECT_EQ(rest(2), " [2];");
    klicke(3);  // neither digit: stays
    EXPECT_EQ(rest(3), " [x]");
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
}

// L = 1, U = 3: 1, 2, 3, 1 upwards and 3, 2, 1, 3 downwards, with both kinds of counting button.
TEST_F(KnopfAktion, ZaehlenImKreis) {
    lade_maske({maskenzeile_mit(knopf + "13e [1] Gruppen"), maskenzeile_mit(knopf + "13r [3]")});
    std::vector<std::string> rauf, runter;
    for (int k = 0; k < 3; ++k) {
        klicke(1);
        rauf.push_back(rest(1));
        klicke_hinten(2);
        runter.push_back(rest(2));
    }
    EXPECT_EQ(rauf, (std::vector<std::string>{" [2] Gruppen", " [3] Gruppen", " [1] Gruppen"}));
    EXPECT_EQ(runter, (std::vector<std::string>{" [2]", " [1]", " [3]"}));
    klicke_zelle(2, 4);  // the front half counts up
    EXPECT_EQ(rest(2), " [1]");
}

// What the field holds before a step: a non-digit, a digit outside L..U (it
// must not become two digits in a one-character field), a wide field.
TEST_F(KnopfAktion, ZaehlwerteAusDemFeld) {
    struct fall {
        std::string feld;
        int l, u;
        bool rauf;
        int erwartet;
    } faelle[] = {
        {"x", 1, 3, true, 1},  {"x", 1, 3, false, 1}, {"9", 1, 3, true, 1},  {"0", 1, 3, false, 1},
        {" ", 2, 0, true, 2},  {"9", 0, 0, true, 10}, {"99", 0, 0, true, 99}, {"10", 0, 0, false, 9},
        {"2", 2, 0, false, 2}, {"1", 2, 0, true, 2},  {"45", 0, 0, false, 44}, {"5", 5, 5, true, 5},
    };
    for (const fall& f : faelle)
        EXPECT_EQ(masken::naechster_zaehlwert(f.feld, f.l, f.u, f.rauf), f.erwartet)
            << "[" << f.feld << "] L=" << f.l << " U=" << f.u << (f.rauf ? " rauf" : " runter");
}

// U = 0: 9 -> 10 widens the field (a "\" behind it stays behind it, a blank
// behind it is used up), 99 is the stop, 10 -> 9 narrows again.
TEST_F(KnopfAktion, ZaehlenVerbreitertUndVerschmaelert) {
    lade_maske({maskenzeile_mit(knopf + "00r [9]\\"), maskenzeile_mit(knopf + "00e [9] ;  Rest"),
                maskenzeile_mit(knopf + "00e [98]")});
    klicke(1);
    EXPECT_EQ(rest(1), " [10]\\");
    klicke_hinten(1);
    EXPECT_EQ(rest(1), " [9] \\");  // the narrower field leaves the text behind in its column
    klicke(1);
    EXPECT_EQ(rest(1), " [10]\\");
    klicke(2);
    EXPECT_EQ(rest(2), " [10];  Rest");
    klicke(3);
    EXPECT_EQ(rest(3), " [99]");
    klicke(3);
    EXPECT_EQ(rest(3), " [99]");
    // The field table follows the wider field.
    const auto f = felder();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].letzte_spalte, 10);
}

// A field that must widen on a full line is refused with a beep; the line stays whole.
TEST_F(KnopfAktion, ZaehlenAufVollerZeileVerweigert) {
    std::string voll = maskenzeile_mit(knopf + "00e [9]x");
    voll.append(static_cast<std::size_t>(tabelle().zeilen_laenge) - voll.size(), 'z');
    lade_maske({voll});
    const int vorher = pieps();
    klicke(1);
    EXPECT_EQ(zeile(1), voll);
    EXPECT_EQ(pieps(), vorher + 1);
}

TEST_F(KnopfAktion, RausReinZweimalHoltZurueck) {
    lade_maske({maskenzeile_mit(knopf + "05d [abc def];  Kommentar"), maskenzeile_mit(knopf + "06d [ ]")});
    for (int runde = 0; runde < 2; ++runde) {
        klicke(1);
        EXPECT_EQ(rest(1), " [ ];        Kommentar");
        klicke(1);
        EXPECT_EQ(rest(1), " [abc def];  Kommentar");
    }
    // An empty field with nothing saved stays as it is.
    klicke(2);
    EXPECT_EQ(rest(2), " [ ]");
    EXPECT_TRUE(kopflos::boxen().empty());
}

// Two "d" buttons with one number would share their saved text: the clicked
// one gets the next number that no "d" button uses.
TEST_F(KnopfAktion, RausReinNummerWirdEindeutig) {
    lade_maske({maskenzeile_mit(knopf + "05d [eins]"), maskenzeile_mit(knopf + "05d [zwei]"),
                maskenzeile_mit(knopf + "00d [drei]")});
    klicke(2);
    EXPECT_EQ(zeile(2).substr(4, 3), "01d");
    klicke(1);
    klicke(2);
    klicke(1);
    EXPECT_EQ(rest(1), " [eins]");
    EXPECT_EQ(rest(2), " [zwei]");
}

TEST_F(KnopfAktion, RausReinGrenzen) {
    // Kind 8 with 255 would use 256: refused before anything changes; so is a negative number.
    lade_maske({maskenzeile_mit(knopf + "FFg [a] [b]"), maskenzeile_mit(knopf + "-3d [c]"),
                maskenzeile_mit(knopf + "10g [x] [y]")});
    klicke(1);
    EXPECT_EQ(kopflos::letzte_box_text(), "Zebo-interner Fehler bei Rein-Raus-Knopf\nOstrow informieren");
    EXPECT_EQ(rest(1), " [a] [b]");
    kopflos::boxen_leeren();
    klicke(2);
    EXPECT_EQ(kopflos::letzte_box_text(), "Zebo-interner Fehler bei Rein-Raus-Knopf\nOstrow informieren");
    EXPECT_EQ(rest(2), " [c]");
    // Kind 8 clears the field and the next one, and brings both back.
    klicke(3);
    EXPECT_EQ(rest(3), " [ ] [ ]");
    klicke(3);
    EXPECT_EQ(rest(3), " [x] [y]");
}

TEST_F(KnopfAktion, RausReinNurInDerErstenHaelfteDerFenster) {
    // Window slots 4..7 of 8 have no stores.
    std::vector<int> ids;
    for (int k = 0; k < 5; ++k) ids.push_back(lade_maske({maskenzeile_mit(knopf + "05d [abc]")}));
    ASSERT_EQ(id, 4);
    klicke(1);
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Zebo kann nur für die ersten 4 Programmfenster\ndie Texte in den zu löschenden Eingabefeldern "
              "speichern\n\nText mit Entf-Taste oder der Tastenkombination \"Alt+M\" löschen");
    EXPECT_EQ(rest(1), " [abc]");
}

class AlleFelder : public KnopfAktion {
protected:
    std::vector<std::string> maske(const std::string& a, const std::string& b) {
        return {maskenzeile_mit(knopf + "FFd Leere alle Eingabefelder"), maskenzeile_mit(knopf + "01d [" + a + "]"),
                maskenzeile_mit("Kein Knopf [fest]"), maskenzeile_mit(knopf + "02d [" + b + "];"),
                "  " + bereich_ende, maskenzeile_mit(knopf + "03d [danach]")};
    }
};

TEST_F(AlleFelder, LeerenUndZurueckholen) {
    lade_maske(maske("alpha", "beta"));
    klicke(1);
    EXPECT_EQ(rest(1, 4), "FFd Hole alle Eingaben wieder zurueck");
    EXPECT_EQ(rest(2), " [ ]");
    EXPECT_EQ(rest(3, 3), "Kein Knopf [fest]");
    EXPECT_EQ(rest(4), " [ ];");
    EXPECT_EQ(rest(6), " [danach]");  // beyond the region
    klicke(1);
    EXPECT_EQ(rest(1, 4), "FFd Leere alle Eingabefelder");
    EXPECT_EQ(rest(2), " [alpha]");
    EXPECT_EQ(rest(4), " [beta];");
    // A field typed into while cleared is kept by the restore.
    klicke(1);
    klicke(1);
    EXPECT_EQ(rest(2), " [alpha]");
}

TEST_F(AlleFelder, AufLeerenFeldernGeschiehtNichts) {
    const auto text = maske(" ", "");
    lade_maske(text);
    klicke(1);
    for (std::size_t k = 0; k < text.size(); ++k) EXPECT_EQ(zeile(static_cast<std::int64_t>(k) + 1), text[k]);
    EXPECT_TRUE(kopflos::boxen().empty());
    EXPECT_EQ(tabelle().slots[id].geaendert, 0);
}

TEST_F(KnopfAktion, SubBoxKnopfHoertBeimBoxEndeAuf) {
    lade_maske({maskenzeile_mit(knopf + "FEd Leere alle Eingabefelder dieser Sub-Box"), maskenzeile_mit(knopf + "01d [a]"),
                maskenzeile_mit(" -$&- "), maskenzeile_mit(knopf + "02d [b]")});
    klicke(1);
    EXPECT_EQ(rest(1, 4), "FEd Hole alle Eingaben wieder zurueck                                  #");
    EXPECT_EQ(rest(2), " [ ]");
    EXPECT_EQ(rest(4), " [b]");
}

TEST_F(KnopfAktion, RausKnopfUndGruppe) {
    lade_maske({maskenzeile_mit(knopf + "00h [abc def];"), "?1 Gruppe", maskenzeile_mit(knopf + "99h [x]"),
                maskenzeile_mit("[y]"), "?2", "Ende"});
    klicke(1);
    EXPECT_EQ(rest(1), " [ ];");
    EXPECT_EQ(zeile(1).size(), 12u);
    klicke(3);
    EXPECT_EQ(letzte_zeile_von(id), 2);
    EXPECT_EQ(zeile(2), "Ende");
    EXPECT_EQ(felder().size(), 1u);
}

// Without its "?2" line the group has no end: nothing is deleted.
TEST_F(KnopfAktion, GruppeOhneEndeLoeschtNichts) {
    lade_maske({"?1", maskenzeile_mit(knopf + "99h [x]"), maskenzeile_mit("[y]"), "Ende"});
    klicke(2);
    EXPECT_EQ(letzte_zeile_von(id), 4);
    EXPECT_EQ(kopflos::letzte_box_text(),
              "Die Eingabezeilen können nicht gelöscht werden\n\nDie Zeile \"?2\", die sie abschliesst, fehlt");
}

TEST_F(KnopfAktion, AutomatischeEingabeAusParam2) {
    const TempOrdner basis;
    setze_basis_ordner(basis.pfad());
    schreibe_zeilen(basis.datei("ZEBO_RSC/param2.rsc"),
                    {"Automatische Eingaben", "#00", "frei", "#01", "Kommentar", "Datei \"TESTDAT/Beispiel.fre\"", "#02",
                     "#-1"});
    lade_maske({maskenzeile_mit(knopf + "01n [ ];"), maskenzeile_mit(knopf + "02n [alt]"),
                maskenzeile_mit(knopf + "zzn [alt]")});
    klicke(1);
    EXPECT_EQ(rest(1), " [Datei \"TESTDAT/Beispiel.fre\"];");
    klicke(2);  // section 2 has no end mark before "#-1": it does not exist
    EXPECT_EQ(rest(2), " [alt]");
    klicke(3);
    EXPECT_EQ(kopflos::letzte_box_text(), "Falsche Knopfziffer in Funktion prm_knopf_aktion - Ostrow informieren");
    std::filesystem::remove(basis.datei("ZEBO_RSC/param2.rsc"));
    klicke(1);
    EXPECT_EQ(kopflos::letzte_box_text(), "Finde nicht Datei\n ..\\ZEBO_RSC\\param2.rsc");
}

TEST_F(KnopfAktion, SchreibsperreKnopf) {
    lade_maske({maskenzeile_mit(knopf + "00m [ ]")});
    ASSERT_NE(tabelle().slots[id].maskenmodus, 0);
    klicke(1);
    EXPECT_EQ(rest(1), " [Schreibsperre]");
    EXPECT_EQ(tabelle().slots[id].maskenmodus, 0);
}

}  // namespace
}  // namespace zebo::test
