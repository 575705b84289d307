// Headless printing: the print dialog answered by a script, the printer
// device recorded as a job with its pages.
#include <gtest/gtest.h>

#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"

using namespace plattform;

namespace {

class DruckenTest : public ::testing::Test {
protected:
    // Each test starts from a fresh headless backend. The counts asserted below, two dialogs and
    // two jobs, depend on that.
    void SetUp() override { kopflos::installiere(); }
};

// With no script, the print dialog returns false. Once a script is set, the script edits the
// choice in place and its return value becomes the dialog's result.
TEST_F(DruckenTest, DruckDialogWirdAufgezeichnetUndVomSkriptBeantwortet) {
    druck_wahl w;
    w.letzte_seite = 3;
    w.dokument = "Grafik 1";
    // This cancelled call is still recorded, which is why the dialog log ends up with two entries.
    EXPECT_FALSE(druck_dialog(0, w));  // no script: cancelled
    kopflos::skript_druck_dialog([](druck_wahl& d) {
        d.kopien = 2;
        d.sortiert = false;
        d.von_seite = 2;
        d.bis_seite = 3;
        return true;
    });
    ASSERT_TRUE(druck_dialog(0, w));
    EXPECT_EQ(w.kopien, 2);
    EXPECT_FALSE(w.sortiert);
    EXPECT_EQ(w.von_seite, 2);
    EXPECT_EQ(w.bis_seite, 3);
    // Entry 1 is the scripted call. It keeps the choice as it was passed in, before the script
    // changed copies to 2.
    ASSERT_EQ(kopflos::druck_dialoge().size(), 2u);
    EXPECT_EQ(kopflos::druck_dialoge()[1].letzte_seite, 3);
    EXPECT_EQ(kopflos::druck_dialoge()[1].kopien, 1);  // as it was asked
}

// Each drucker_geraet call opens one recorded job. Its pages are counted from
// seite_anfang/seite_ende pairs, and every drawing call is kept as a text line.
TEST_F(DruckenTest, DruckerGeraetZeichnetSeitenEinesAuftrags) {
    druck_wahl w;
    w.pdf_datei = "/tmp/nie-geschrieben.pdf";
    {
        auto g = drucker_geraet(w);
        ASSERT_NE(g, nullptr);
        const geraete_masse m = g->abmessungen();
        EXPECT_EQ(m.art, geraete_art::drucker);
        // The headless printer reports 300 dpi and a portrait page, with width less than height.
        EXPECT_EQ(m.dpi_x, 300);
        EXPECT_LT(m.breite, m.hoehe);  // portrait
        for (int seite = 1; seite <= 2; ++seite) {
            g->seite_anfang();
            g->text_aus(100, 100, "Seite " + std::to_string(seite));
            g->seite_ende();
        }
    }
    // Setting quer swaps the page, so width now exceeds height.
    w.quer = true;
    // This temporary device draws nothing, which is why job 1 records zero pages.
    const geraete_masse quer = drucker_geraet(w)->abmessungen();
    EXPECT_GT(quer.breite, quer.hoehe);

    const auto auftraege = kopflos::druckauftraege();
    ASSERT_EQ(auftraege.size(), 2u);
    EXPECT_EQ(auftraege[0].wahl.pdf_datei, "/tmp/nie-geschrieben.pdf");
    EXPECT_EQ(auftraege[0].seiten, 2);
    // Each line is the call's name followed by its arguments separated by spaces, with the text
    // kept as given.
    EXPECT_EQ(auftraege[0].zeilen, (std::vector<std::string>{"seite_anfang", "text_aus 100 100 Seite 1", "seite_ende",
                                                             "seite_anfang", "text_aus 100 100 Seite 2", "seite_ende"}));
    EXPECT_EQ(auftraege[1].seiten, 0);
}

}  // namespace
