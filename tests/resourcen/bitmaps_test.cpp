// Bitmaps drawn in code: sizes, real content, and the pressed buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "resources/resourcen.h"

namespace {

// Adds the three low-order bytes of the pixel value (bits 16–23, 8–15 and 0–7), so the result runs
// from 0 to 765 and the top byte is ignored. For example, 0x00FF8000 gives 255 + 128 + 0 = 383.
int helligkeit(std::uint32_t p) { return ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff); }

// Collects the distinct pixel values of a bitmap. Its size counts the colours actually used.
std::set<std::uint32_t> farben(const plattform::bild& b) { return {b.pixel.begin(), b.pixel.end()}; }

// One expected bitmap: its resource id, its width and height, and the least number of distinct
// pixel values it must contain.
struct bild_fall {
    int id, breite, hoehe;
    std::size_t mindest_farben;
};

class Bitmaps : public ::testing::TestWithParam<bild_fall> {};

TEST_P(Bitmaps, HatGroesseUndInhalt) {
    const auto& f = GetParam();
    // bitmap returns a reference even for unknown ids, so there is no null to check here.
    const auto& b = zebo::res::bitmap(f.id);
    EXPECT_EQ(b.breite, f.breite);
    EXPECT_EQ(b.hoehe, f.hoehe);
    // The width is cast to size_t before multiplying, so the product is formed in size_t; 300 *
    // 200 must give 60000 pixels. ASSERT stops the case here, so a short pixel vector is never
    // examined further.
    ASSERT_EQ(b.pixel.size(), static_cast<std::size_t>(f.breite) * f.hoehe);
    // A minimum count of distinct colours shows the bitmap is really drawn and not a flat fill.
    EXPECT_GE(farben(b).size(), f.mindest_farben);
}

INSTANTIATE_TEST_SUITE_P(Alle, Bitmaps,
                         ::testing::Values(bild_fall{14, 32, 32, 6}, bild_fall{232, 16, 16, 4},
                                           bild_fall{233, 16, 16, 4}, bild_fall{234, 16, 16, 4},
                                           bild_fall{237, 16, 16, 4}, bild_fall{238, 16, 16, 4},
                                           bild_fall{239, 16, 16, 4}, bild_fall{250, 300, 200, 50}));

// Each normal button id is paired with id + 5 as its pressed form: 232→237, 233→238, 234→239.
// Pixel 0 is the top-left frame pixel, and its brightness sum must drop when the button is
// pressed.
TEST(Bitmaps, GedrueckterKnopfIstVerschobenUndDunkler) {
    for (int normal : {232, 233, 234}) {
        const auto& n = zebo::res::bitmap(normal);
        const auto& g = zebo::res::bitmap(normal + 5);
        EXPECT_LT(helligkeit(g.pixel[0]), helligkeit(n.pixel[0])) << normal;  // top-left frame
        // The pictogram moves one pixel to the lower right.
        for (int y = 2; y < 13; ++y)
            for (int x = 2; x < 13; ++x)
                EXPECT_EQ(n.pixel[y * 16 + x] == n.pixel[2 * 16 + 2], g.pixel[(y + 1) * 16 + x + 1] == g.pixel[3 * 16 + 3])
                    << normal << " bei " << x << "," << y;
    }
}

TEST(Bitmaps, DieDreiAnordnungenSindVerschieden) {
    // All three pairs are compared, so no two layouts may share identical pixels.
    EXPECT_NE(zebo::res::bitmap(232).pixel, zebo::res::bitmap(233).pixel);
    EXPECT_NE(zebo::res::bitmap(233).pixel, zebo::res::bitmap(234).pixel);
    EXPECT_NE(zebo::res::bitmap(232).pixel, zebo::res::bitmap(234).pixel);
}

TEST(Bitmaps, UnbekannteIdIstLeer) {
    // Unknown ids yield an empty bitmap, with width 0 and no pixels, rather than a failure.
    EXPECT_EQ(zebo::res::bitmap(235).breite, 0);
    EXPECT_TRUE(zebo::res::bitmap(1).pixel.empty());
}

}  // namespace
