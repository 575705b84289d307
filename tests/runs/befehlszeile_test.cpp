// The engine's command line and the result-name proposal.
#include <gtest/gtest.h>

#include "runs/befehlszeile.h"
#include "tests/runs/lauf_umgebung.h"

namespace zebo::test {

// Judged by the cases, the line is '0' followed by seven fields joined with '+'. The flag is
// written as 1 for false and 2 for true, and numbers are printed in decimal, so 300 + 255 appears
// as 555.
TEST(Befehlszeile, SiebenFelderOhneLeerzeichen) {
    struct fall {
        lauf_felder f;
        const char* erwartet;
    };
    const fall faelle[] = {
        {{"C:\\Z", "C:\\Z\\PROGS\\A.ZEB", "C:\\Z\\PROGS\\A.ERG", 4711, 0, false, 3}, "0C:\\Z+C:\\Z\\PROGS\\A.ZEB+C:\\Z\\PROGS\\A.ERG+4711+0+1+3"},
        {{"/home/u/z", "/home/u/z/PROGS/k.ZEB", "/home/u/z/PROGS/k.ERG", 65537, 2, true, 1}, "0/home/u/z+/home/u/z/PROGS/k.ZEB+/home/u/z/PROGS/k.ERG+65537+2+2+1"},
        {{"/b", "/b/D.Zeb", "/b/D.ERG", 9, 300 + 255, false, 12}, "0/b+/b/D.Zeb+/b/D.ERG+9+555+1+12"},
    };
    for (const fall& c : faelle) EXPECT_EQ(befehlszeile(c.f), c.erwartet);
}

// A '+' inside any of the three paths makes felder_eindeutig false, because splitting the line on
// '+' would no longer give the same fields.
TEST(Befehlszeile, PlusInEinemPfadVerschiebtDieFelder) {
    lauf_felder f{"/b", "/b/A.zeb", "/b/A.ERG", 1, 0, false, 1};
    EXPECT_TRUE(felder_eindeutig(f));
    // Each pointer into f only selects which field of the copy g to change, so every case starts
    // from the unchanged f.
    for (std::string* p : {&f.basis, &f.programm, &f.ergebnis}) {
        lauf_felder g = f;
        std::string& ziel = p == &f.basis ? g.basis : p == &f.programm ? g.programm : g.ergebnis;
        ziel = "/home/u/c++/" + ziel;
        EXPECT_FALSE(felder_eindeutig(g)) << ziel;
    }
}

TEST(Befehlszeile, NamensTeile) {
    // Only an extension in the last path part is removed; "/a.b/X" stays unchanged because its dot
    // belongs to a folder.
    EXPECT_EQ(ohne_endung("/a/b/X.ZEB"), "/a/b/X");
    EXPECT_EQ(ohne_endung("/a.b/X"), "/a.b/X");
    // The folder keeps its trailing slash, and a bare name has an empty folder.
    EXPECT_EQ(ordner_von("/a/b/X.ZEB"), "/a/b/");
    EXPECT_EQ(name_von("/a/b/X.ZEB"), "X.ZEB");
    EXPECT_EQ(ordner_von("X.ZEB"), "");
}

using ErgebnisName = LaufTest;

// The proposal replaces the extension with .ERG. While a window with that path is open it appends
// _2, then _3, and so on. A program without an extension gets .ERG appended.
TEST_F(ErgebnisName, OffeneFensterMachenDenNamenEindeutig) {
    const std::string x = pfad("PROGS/X.ZEB");
    EXPECT_EQ(ergebnis_vorschlag(x), pfad("PROGS/X.ERG"));
    ASSERT_GE(oeffne_fenster(pfad("PROGS/X.ERG")), 0);
    EXPECT_EQ(ergebnis_vorschlag(x), pfad("PROGS/X.ERG_2"));
    ASSERT_GE(oeffne_fenster(pfad("PROGS/X.ERG_2")), 0);
    EXPECT_EQ(ergebnis_vorschlag(x), pfad("PROGS/X.ERG_3"));
    EXPECT_EQ(ergebnis_vorschlag(pfad("PROGS/OHNE")), pfad("PROGS/OHNE.ERG"));
}

}  // namespace zebo::test
