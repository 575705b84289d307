// The Qt clipboard inside one program: text, bitmap and metafile go there
// together and come back unchanged; emptying takes them all away.
#include "plattform/ablage.h"
#include "tests/qt/qt_umgebung.h"

using namespace plattform;
using qt_test::QtTest;

TEST_F(QtTest, AblageGibtTextBildUndMetadateiZurueck) {
    ablage_inhalt i;
    i.text = "Übersicht – Mittelwert ≥ 3,5";
    i.raster = bild{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}};
    i.meta = metadatei{"emf", {0x01, 0x00, 0x00, 0x00, 0x6C, 0x00, 0x00, 0x00, 0x20, 0x45, 0x4D, 0x46}};
    ablage_setzen(i);
    EXPECT_TRUE(ablage_hat_text());
    EXPECT_TRUE(ablage_hat_bild());
    EXPECT_EQ(ablage_text(), *i.text);
    EXPECT_EQ(ablage_raster(), i.raster);
    EXPECT_EQ(ablage_metadatei("emf"), i.meta);
    EXPECT_EQ(ablage_metadatei("wmf"), std::nullopt);

    ablage_setze_text("nur Text");
    EXPECT_FALSE(ablage_hat_bild());
    EXPECT_EQ(ablage_text(), "nur Text");
    ablage_leeren();
    EXPECT_FALSE(ablage_hat_text());
    EXPECT_EQ(ablage_text(), "");
}
