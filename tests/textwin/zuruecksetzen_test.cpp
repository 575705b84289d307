// The reset of a frame started again: every part's state goes back to a
// fresh start, so that no test has to clear what another one left.
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/rahmen_dienste.h"
#include "runs/lauf_zustand.h"
#include "textwin/datei.h"
#include "tests/textwin/umgebung.h"

namespace zebo::test {
namespace {

using Zuruecksetzen = Umgebung;

TEST_F(Zuruecksetzen, RahmenZuruecksetzenVergisstWasDieTestsSonstVonHandLoeschten) {
    setze_standard_erweiterung("*.zeb");
    drucker_befehl() = "cat";
    simuliere_speicherfehler(speicher_fehler::zeile);
    suche_ueber_dateien_aktiv = true;
    ersetzen_ueber_dateien = true;
    einstellungen().ansi_modus = true;
    setze_basis_ordner("/tmp/anderswo");
    standard_programm_pfad() = "/tmp/anderswo/PROGS/XXX.ZEB";
    lauf_zustand().laeufe.push_back({});

    rahmen_zuruecksetzen();

    EXPECT_EQ(standard_erweiterung(), "*.*");
    EXPECT_EQ(drucker_befehl(), "lp -o raw");
    EXPECT_FALSE(suche_ueber_dateien_aktiv);
    EXPECT_FALSE(ersetzen_ueber_dateien);
    EXPECT_FALSE(einstellungen().ansi_modus);
    EXPECT_EQ(basis_ordner(), "");
    EXPECT_EQ(standard_programm_pfad(), "");
    EXPECT_TRUE(lauf_zustand().laeufe.empty());
    // The simulated allocation fault is gone: the first line of a new window is had.
    setze_rahmen_fenster(rahmen);
    ASSERT_EQ(baue_tabellen(N, L), 1);
    const int id = oeffne_fenster("a.txt");
    ASSERT_GE(id, 0);
    plattform::kopflos::boxen_leeren();
    EXPECT_GE(haenge_zeile_an(id), 0);
    EXPECT_TRUE(plattform::kopflos::boxen().empty()) << letzte_box();
}

}  // namespace
}  // namespace zebo::test
