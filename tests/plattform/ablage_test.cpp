// The headless clipboard: what the program puts is recorded and read back;
// tests put content there as another program would.
#include <gtest/gtest.h>

#include "plattform/ablage.h"
#include "plattform/kopflos/kopflos.h"

using namespace plattform;

namespace {

class AblageTest : public ::testing::Test {
protected:
    // Each test starts from a freshly installed headless platform, so the clipboard starts empty.
    void SetUp() override { kopflos::installiere(); }
};

TEST_F(AblageTest, GesetzterTextWirdAufgezeichnetUndGelesen) {
    EXPECT_FALSE(ablage_hat_text());
    EXPECT_EQ(ablage_text(), "");
    ablage_setze_text("Größe: 12 Äpfel");
    EXPECT_TRUE(ablage_hat_text());
    EXPECT_FALSE(ablage_hat_bild());
    EXPECT_EQ(ablage_text(), "Größe: 12 Äpfel");
    ablage_leeren();
    EXPECT_FALSE(ablage_hat_text());
    // Every put is recorded, emptying too, as an entry with no text, so two entries.
    ASSERT_EQ(kopflos::ablage_gesetzt().size(), 2u);
    EXPECT_EQ(kopflos::ablage_gesetzt()[0].text, "Größe: 12 Äpfel");
    EXPECT_FALSE(kopflos::ablage_gesetzt()[1].text.has_value());
}

// One put replaces every format that was there, as emptying the clipboard first does.
TEST_F(AblageTest, BildUndMetadateiErsetzenDenText) {
    ablage_setze_text("alt");
    ablage_inhalt i;
    i.raster = bild{2, 1, {0xFFFF0000, 0x80000000}};
    i.meta = metadatei{"emf", {1, 0, 0, 0, 0x20, 0x45, 0x4D, 0x46}};
    // One put holding a raster and a metafile removes the text put before.
    ablage_setzen(i);
    EXPECT_FALSE(ablage_hat_text());
    EXPECT_TRUE(ablage_hat_bild());
    EXPECT_EQ(ablage_raster(), i.raster);
    EXPECT_EQ(ablage_metadatei("emf"), i.meta);
    // A format that was not put gives no metafile.
    EXPECT_EQ(ablage_metadatei("wmf"), std::nullopt);
}

TEST_F(AblageTest, InhaltEinesAnderenProgrammsIstLesbarAberNichtGesetzt) {
    ablage_inhalt fremd;
    fremd.meta = metadatei{"wmf", {0xD7, 0xCD, 0xC6, 0x9A}};
    // Content put from outside is readable but is not recorded among the program's puts.
    kopflos::ablage_von_aussen(fremd);
    EXPECT_TRUE(ablage_hat_bild());
    EXPECT_FALSE(ablage_raster().has_value());
    EXPECT_EQ(ablage_metadatei("wmf"), fremd.meta);
    EXPECT_TRUE(kopflos::ablage_gesetzt().empty());
    // A later put from outside replaces the metafile, and the text comes back with its CR LF
    // unchanged.
    kopflos::ablage_von_aussen(ablage_inhalt{std::string("Zeile 1\r\nZeile 2"), std::nullopt, std::nullopt});
    EXPECT_EQ(ablage_text(), "Zeile 1\r\nZeile 2");
    EXPECT_FALSE(ablage_hat_bild());
}

}  // namespace
