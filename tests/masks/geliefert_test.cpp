// The delivered program masks: each loads with its write lock, holds input
// fields, buttons of several kinds, a picture that can be read, a shaded
// region and a title box; and the BMP reader refuses what it cannot read.
#include <set>
#include <string>

#include "dienste/basis.h"
#include "dienste/bild_datei.h"
#include "masks/knopf.h"
#include "masks/marker.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

class Geliefert : public MaskenUmgebung {
protected:
    void SetUp() override {
        MaskenUmgebung::SetUp();
        setze_basis_ordner(std::string(ZEBO_QUELLEN) + "/resources/basis");
    }
};

TEST_F(Geliefert, JedeMaskeZeigtAlleElemente) {
    for (const std::string name : {"Kalkulat.Msk", "Deskript.Msk", "Haeufig.Msk", "TTest.Msk", "Regress.Msk"}) {
        const int id = oeffne_datei_fenster(basis_pfad("ZEBO_MSK/" + name));
        ASSERT_GE(id, 0) << name;
        EXPECT_EQ(tabelle().slots[id].maskenmodus, 1) << name;
        EXPECT_GE(eingabefelder().size(), 5u) << name;
        std::set<int> arten;
        int bilder = 0, bereiche = 0;
        const marker_werte m = masken::marker();
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) {
            const std::string z = zeile_als_text(id, i);
            if (z.size() > 2 && static_cast<unsigned char>(z[2]) == m.bereich_anfang_zeichen) ++bereiche;
            for (int k : masken::knopf_spalten) {
                if (masken::ist_knopf(z, k, m.knopf_zeichen)) arten.insert(masken::knopf_art(z[k + 3]));
                if (z.size() > static_cast<std::size_t>(k + 5) && static_cast<unsigned char>(z[k]) == m.knopf_zeichen &&
                    z[k + 3] == '@') {
                    ++bilder;
                    EXPECT_TRUE(lies_dib(basis_pfad("Zebo_Rsc/DiBitmap/" + z.substr(k + 5)))) << name;
                }
            }
        }
        EXPECT_GE(arten.size(), 2u) << name;
        EXPECT_EQ(bilder, 1) << name;
        EXPECT_GE(bereiche, 2) << name;
        EXPECT_EQ(static_cast<unsigned char>(zeichen_an(id, 1, 1)), 218) << name;  // the title box
        close_window(id);
    }
}

TEST(Bilddatei, UngueltigeBytes) {
    EXPECT_FALSE(dib_aus_bytes(""));
    EXPECT_FALSE(dib_aus_bytes("BM"));
    std::string kopf(54, '\0');
    kopf[0] = 'B';
    kopf[1] = 'M';
    kopf[14] = 40;
    kopf[18] = 2;   // 2 x 2
    kopf[22] = 2;
    kopf[26] = 1;
    kopf[28] = 24;
    kopf[10] = 54;
    EXPECT_FALSE(dib_aus_bytes(kopf));  // the pixels are missing
    const std::string ganz = kopf + std::string(16, '\x7f');
    const auto b = dib_aus_bytes(ganz);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->breite, 2);
    EXPECT_EQ(b->pixel.size(), 4u);
    EXPECT_EQ(b->pixel[0], 0xFF7F7F7Fu);
    std::string riesig = ganz;
    riesig[19] = 0x7f;  // width beyond the limit
    EXPECT_FALSE(dib_aus_bytes(riesig));
}

}  // namespace
}  // namespace zebo::test
