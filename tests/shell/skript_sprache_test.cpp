// The script language: words of a line and key names.
#include <gtest/gtest.h>

#include "plattform/plattform.h"
#include "shell/skript_sprache.h"

namespace zebo::skript {
namespace {

using namespace plattform;

TEST(SkriptSprache, ZeilenWerdenInWorteZerlegt) {
    struct fall {
        const char* zeile;
        std::vector<std::string> worte;
    };
    const fall faelle[] = {
        {"  lade   PROGS/A.ZEB  ", {"lade", "PROGS/A.ZEB"}},
        {"tippe \"a b\" # Kommentar", {"tippe", "a b"}},
        {"tippe \"# kein Kommentar\"", {"tippe", "# kein Kommentar"}},
        {"tippe \"\\\"x\\\\y\\nz\"", {"tippe", "\"x\\y\nz"}},
        {"dialog 390 392=\"5 6\" OK", {"dialog", "390", "392=5 6", "OK"}},
        {"tippe \"\"", {"tippe", ""}},
        {"# nur Kommentar", {}},
        {"zeige\r", {"zeige"}},
    };
    for (const fall& f : faelle) {
        std::string fehler;
        const auto w = zerlege(f.zeile, fehler);
        // On failure, zerlege leaves the reason in fehler, which is printed with the line.
        ASSERT_TRUE(w) << f.zeile << ": " << fehler;
        EXPECT_EQ(*w, f.worte) << f.zeile;
    }
}

// F1 to F12 map to TASTE_F1 + n - 1. German and English names are accepted in any case. A letter
// gives its upper-case code. zeichen is the typed character: Strg+Z gives control code 26, Alt
// gives 0 and Shift+a gives 'A'.
TEST(SkriptSprache, TastennamenGebenTasteUmschalterUndZeichen) {
    struct fall {
        const char* name;
        int code, mods, zeichen;
    };
    const fall faelle[] = {
        {"F3", TASTE_F1 + 2, 0, 0},
        {"f12", TASTE_F1 + 11, 0, 0},
        {"Strg+Z", 'Z', MOD_STRG, 26},
        {"Ctrl+z", 'Z', MOD_STRG, 26},
        {"Alt+K", 'K', MOD_ALT, 0},
        {"Umschalt+Ende", TASTE_ENDE, MOD_SHIFT, 0},
        {"Shift+a", 'A', MOD_SHIFT, 'A'},
        {"a", 'A', 0, 'a'},
        {"7", '7', 0, '7'},
        {"Return", TASTE_EINGABE, 0, '\r'},
        {"Eingabe", TASTE_EINGABE, 0, '\r'},
        {"BildAb", TASTE_BILD_RUNTER, 0, 0},
        {"Strg+Alt+Entf", TASTE_ENTF, MOD_STRG | MOD_ALT, 0},
        {"Ziffernblock7", TASTE_ZIFFERNBLOCK_0 + 7, 0, '7'},
        {"ziffernblockkomma", TASTE_ZIFFERNBLOCK_KOMMA, 0, ','},
    };
    for (const fall& f : faelle) {
        const auto t = lies_taste(f.name);
        ASSERT_TRUE(t) << f.name;
        EXPECT_EQ(t->code, f.code) << f.name;
        EXPECT_EQ(t->mods, f.mods) << f.name;
        EXPECT_EQ(t->zeichen, f.zeichen) << f.name;
    }
    // Refused: function keys outside 1 to 12, an unknown modifier, a '+' with no key after it, a
    // two-letter name, an empty name, and Ziffernblock with no digit or with 12.
    for (const char* falsch : {"F13", "F0", "Hyper+Q", "Strg+", "ab", "", "+", "Ziffernblock", "Ziffernblock12"})
        EXPECT_FALSE(lies_taste(falsch)) << falsch;
}

}  // namespace
}  // namespace zebo::skript
