// Letter case of names and keywords: only A-Z and a-z fold, never a byte of
// the code pages, whatever the C locale would say about it.
#include "zeichensatz/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace zebo {
namespace {

TEST(Ascii, NurDieLateinischenBuchstabenWechselnDieGroesse) {
    EXPECT_EQ(klein("ZeboHilfe.HLP"), "zebohilfe.hlp");
    EXPECT_EQ(klein("@[`{"), "@[`{");  // the neighbours of A-Z and a-z
    EXPECT_EQ(gross_ascii('q'), 'Q');
    EXPECT_EQ(gross_ascii('{'), '{');
    for (int b = 128; b < 256; ++b) {
        const char c = static_cast<char>(b);
        EXPECT_EQ(klein_ascii(c), c) << b;
        EXPECT_EQ(gross_ascii(c), c) << b;
    }
}

TEST(Ascii, VergleicheOhneGrossKlein) {
    struct fall {
        std::string a, b;
        bool gleich, endet;  // a equals b / a ends with b
    };
    const fall faelle[] = {
        {"POSITION", "position", true, true},
        {"x.ZEB", ".zeb", false, true},
        {"x.zeb", ".ZEB", false, true},
        {"zeb", ".zeb", false, false},          // shorter than the ending
        {"x.zebra", ".zeb", false, false},
        {"", "", true, true},
        {"abc", "", false, true},
        {"\xC4rger", "\xE4rger", false, false},  // Ä and ä of code page 1252 stay apart
        {"\x8E", "\x84", false, false},          // Ä and ä of code page 850
    };
    for (const fall& f : faelle) {
        EXPECT_EQ(gleich_ohne_gross_klein(f.a, f.b), f.gleich) << f.a << " / " << f.b;
        EXPECT_EQ(gleich_ohne_gross_klein(f.b, f.a), f.gleich) << f.b << " / " << f.a;
        EXPECT_EQ(endet_ohne_gross_klein(f.a, f.b), f.endet) << f.a << " / " << f.b;
    }
}

}  // namespace
}  // namespace zebo
