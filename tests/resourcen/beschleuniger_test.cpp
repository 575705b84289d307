// Accelerator table 11: the whole list, in order, with the right kind of
// entry for every key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plattform/plattform.h"
#include "resources/resourcen.h"

namespace {

using namespace plattform;

// One expected table entry; zeichen marks entries whose code is a control character (see strg)
// rather than a key code.
struct erwartung {
    const char* taste;  // for the failure message
    int code;
    int mods;
    bool zeichen;
    int befehl;
};

// Ctrl and Alt pressed together, as used by the Ctrl+Alt entries.
constexpr int SA = MOD_STRG | MOD_ALT;
// Maps a function-key number to its code, assuming the F-key codes are consecutive from TASTE_F1:
// F(4) is TASTE_F1 + 3.
constexpr int F(int n) { return TASTE_F1 + n - 1; }
// The control character a Ctrl+letter produces: 'A' gives 1 and 'Y' gives 25.
constexpr int strg(char c) { return c - 'A' + 1; }

// Order matters, because the test compares entries by index; the list has 58 written entries plus
// 16 digit entries plus 3 more, for 77 in total.
std::vector<erwartung> erwartete_tabelle() {
    std::vector<erwartung> e = {
        {"Ctrl+Y", strg('Y'), MOD_STRG, true, 140}, {"Alt+Del", TASTE_ENTF, MOD_ALT, false, 140},
        {"Shift+Del", TASTE_ENTF, MOD_SHIFT, false, 141}, {"Alt+T", 'T', MOD_ALT, false, 144},
        {"Alt+B", 'B', MOD_ALT, false, 145}, {"Alt+R", 'R', MOD_ALT, false, 142},
        {"Alt+D", 'D', MOD_ALT, false, 143}, {"Alt+G", 'G', MOD_ALT, false, 150},
        {"Ctrl+PgUp", TASTE_BILD_HOCH, MOD_STRG, false, 148}, {"Ctrl+PgDn", TASTE_BILD_RUNTER, MOD_STRG, false, 149},
        {"Ctrl+Home", TASTE_POS1, MOD_STRG, false, 148}, {"Ctrl+End", TASTE_ENDE, MOD_STRG, false, 149},
        {"Alt+Q", 'Q', MOD_ALT, false, 206}, {"Ctrl+A", strg('A'), MOD_STRG, true, 81},
        {"Ctrl+E", strg('E'), MOD_STRG, true, 83}, {"Ctrl+K", strg('K'), MOD_STRG, true, 89},
        {"Ctrl+C", strg('C'), MOD_STRG, true, 183}, {"Ctrl+M", strg('M'), MOD_STRG, true, 90},
        {"Ctrl+L", strg('L'), MOD_STRG, true, 91}, {"Ctrl+X", strg('X'), MOD_STRG, true, 91},
        {"Ctrl+S", strg('S'), MOD_STRG, true, 93}, {"Ctrl+O", strg('O'), MOD_STRG, true, 94},
        {"Ctrl+Z", strg('Z'), MOD_STRG, true, 85}, {"Ctrl+V", strg('V'), MOD_STRG, true, 186},
        {"Alt+A", 'A', MOD_ALT, false, 101}, {"Alt+E", 'E', MOD_ALT, false, 102},
        {"Alt+K", 'K', MOD_ALT, false, 103}, {"Alt+C", 'C', MOD_ALT, false, 185},
        {"Alt+V", 'V', MOD_ALT, false, 104}, {"Alt+L", 'L', MOD_ALT, false, 105},
        {"Alt+X", 'X', MOD_ALT, false, 105}, {"Alt+S", 'S', MOD_ALT, false, 106},
        {"Alt+O", 'O', MOD_ALT, false, 107}, {"Ctrl+Alt+A", 'A', SA, false, 116},
        {"Ctrl+Alt+E", 'E', SA, false, 117}, {"Ctrl+Alt+T", 'T', SA, false, 118},
        {"Ctrl+Alt+U", 'U', SA, false, 184}, {"Ctrl+Alt+K", 'K', SA, false, 119},
        {"Ctrl+Alt+Z", 'Z', SA, false, 120}, {"Ctrl+Alt+Y", 'Y', SA, false, 121},
        {"Ctrl+Alt+X", 'X', SA, false, 121}, {"Ctrl+Alt+S", 'S', SA, false, 122},
        {"Ctrl+Alt+O", 'O', SA, false, 124}, {"Ctrl+Alt+Q", 'Q', SA, false, 130},
        {"F2", F(2), 0, false, 50}, {"F3", F(3), 0, false, 54},
        {"Shift+F3", F(3), MOD_SHIFT, false, 55}, {"F4", F(4), 0, false, 23},
        {"F4 (zweiter)", F(4), 0, false, 24}, {"F5", F(5), 0, false, 160},
        {"Shift+F5", F(5), MOD_SHIFT, false, 162}, {"F6", F(6), 0, false, 161},
        {"F7", F(7), 0, false, 171}, {"Shift+F7", F(7), MOD_SHIFT, false, 172},
        {"F8", F(8), 0, false, 173}, {"Shift+F8", F(8), MOD_SHIFT, false, 174},
        {"F9", F(9), 0, false, 20}, {"F12", F(12), 0, false, 197},
    };
    // Alt+1 to Alt+8 map to commands 371 to 378; for k = 2, the key '3' gives command 373.
    for (int k = 0; k < 8; ++k) e.push_back({"Alt+Ziffer", '1' + k, MOD_ALT, false, 371 + k});
    // Ctrl+1 to Ctrl+8 map the same way to commands 351 to 358.
    for (int k = 0; k < 8; ++k) e.push_back({"Ctrl+Ziffer", '1' + k, MOD_STRG, false, 351 + k});
    e.push_back({"Alt+M", 'M', MOD_ALT, false, 725});
    e.push_back({"Ctrl+Alt+F", 'F', SA, false, 731});
    e.push_back({"Ctrl+Alt+W", 'W', SA, false, 732});
    return e;
}

TEST(Beschleuniger, Tabelle11IstVollstaendigUndInDerReihenfolge) {
    const auto& t = zebo::res::beschleuniger(11);
    const auto soll = erwartete_tabelle();
    EXPECT_EQ(t.id, 11);
    // The size checks use ASSERT so that indexing t.eintraege below cannot run past its end; the
    // fixed 77 also catches the expected list itself changing.
    ASSERT_EQ(t.eintraege.size(), soll.size());
    ASSERT_EQ(soll.size(), 77u);
    for (std::size_t i = 0; i < soll.size(); ++i) {
        const auto& ist = t.eintraege[i];
        // Names the key and its position so that a failure shows which entry differs.
        SCOPED_TRACE(std::string(soll[i].taste) + " an Stelle " + std::to_string(i));
        EXPECT_EQ(ist.taste, soll[i].code);
        EXPECT_EQ(ist.mods, soll[i].mods);
        EXPECT_EQ(ist.zeichen, soll[i].zeichen);
        EXPECT_EQ(ist.befehl, soll[i].befehl);
    }
}

// The first F4 entry must win: the text window toggles the write lock itself.
TEST(Beschleuniger, ErsterTrefferFuerF4IstMaskenmodusEin) {
    // Scans in table order and stops at the first non-character F4 entry without modifiers; the
    // table lists F4 with command 23 before F4 with command 24, so 23 must be found first.
    for (const auto& b : zebo::res::beschleuniger(11).eintraege) {
        if (!b.zeichen && b.taste == F(4) && b.mods == 0) {
            EXPECT_EQ(b.befehl, 23);
            return;
        }
    }
    // Reached only if no entry matched F4 at all.
    FAIL() << "kein Eintrag für F4";
}

// An unknown table id yields a table with no entries rather than a failure.
TEST(Beschleuniger, UnbekannteTabelleIstLeer) {
    EXPECT_TRUE(zebo::res::beschleuniger(12).eintraege.empty());
}

}  // namespace
