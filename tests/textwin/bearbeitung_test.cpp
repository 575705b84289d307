// The line-change notification (jump marks and registered parts follow) and
// the edit bracket (an operation over many lines paints once).
#include <algorithm>
#include <string>
#include <vector>

#include "plattform/kopflos/kopflos.h"
#include "tests/textwin/ansicht_umgebung.h"
#include "textwin/bearbeitung.h"
#include "textwin/text_fenster.h"

namespace zebo::test {
namespace {

using Bearbeitung = AnsichtUmgebung;

// A part that records every line change it hears of.
struct horcher {
    std::vector<zeilen_aenderung> gehoert;
    horcher() {
        teil t;
        t.name = "horcher";
        t.zeilen_geaendert = [this](const zeilen_aenderung& a) { gehoert.push_back(a); };
        melde_teil_an(std::move(t));
    }
    ~horcher() { melde_teil_ab("horcher"); }
};

bool gleich(const zeilen_aenderung& a, const zeilen_aenderung& b) {
    return a.id == b.id && a.erste == b.erste && a.entfernt == b.entfernt && a.eingefuegt == b.eingefuegt;
}

TEST_F(Bearbeitung, EinfuegenUndEntfernenWerdenGemeldetUndSprungmarkenFolgenDemEntfernen) {
    oeffne(nummerierte_zeilen(20));
    horcher h;
    auto& marken = tabelle().akt.marken;
    marken = {2, 4, 8, 15, -1, -1, -1, -1};

    ASSERT_EQ(fuege_zeilen_ein(id, 1, 2), 1);
    EXPECT_TRUE(gleich(h.gehoert.back(), {id, 1, 0, 2}));
    EXPECT_EQ(marken[0], 2);  // an insertion leaves the marks

    entferne_zeilen(id, 3, 5);
    EXPECT_TRUE(gleich(h.gehoert.back(), {id, 3, 3, 0}));
    EXPECT_EQ(marken[0], 2);   // before: stays
    EXPECT_EQ(marken[1], 3);   // inside: to the first removed line
    EXPECT_EQ(marken[2], 5);   // after: up by three
    EXPECT_EQ(marken[3], 12);
    EXPECT_EQ(marken[4], -1);  // unset stays unset

    // A removal cut at the text's end is reported as it happened.
    entferne_zeilen(id, letzte_zeile_von(id) - 1, letzte_zeile_von(id) + 10);
    EXPECT_TRUE(gleich(h.gehoert.back(), {id, 17, 2, 0}));
    EXPECT_EQ(h.gehoert.size(), 3u);
}

std::size_t texte_gemalt(plattform::hwnd h) {
    const auto& z = plattform::kopflos::zeichnungen(h);
    return static_cast<std::size_t>(
        std::count_if(z.begin(), z.end(), [](const std::string& s) { return s.rfind("text_aus", 0) == 0; }));
}

TEST_F(Bearbeitung, EineKlammerMaltDieGemerktenZeilenEinmalAmEnde) {
    oeffne(nummerierte_zeilen(20));
    plattform::kopflos::zeichne_ungueltige();
    plattform::kopflos::zeichnungen_leeren(h);
    {
        bearbeitungs_klammer aussen(id);
        zeilen_maler(id, 2, 3);
        {
            bearbeitungs_klammer innen(id);
            zeilen_maler(id, 6, 6);
        }
        EXPECT_EQ(texte_gemalt(h), 0u);  // the inner end paints nothing yet
        zeilen_maler(id, 1, 1);
    }
    // Lines 1 to 6, each once.
    EXPECT_EQ(texte_gemalt(h), 6u);
    plattform::kopflos::zeichnungen_leeren(h);
    zeilen_maler(id, 0, 0);  // without a bracket the painter paints at once
    EXPECT_EQ(texte_gemalt(h), 1u);
}

}  // namespace
}  // namespace zebo::test
