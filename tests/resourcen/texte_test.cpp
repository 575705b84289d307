// The string table: a status-bar hint for exactly the listed command ids.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resources/resourcen.h"

namespace {

std::set<int> gelistete_ids() {
    std::set<int> s = {6, 10, 158, 210, 212, 213, 1107, 1108, 1109, 1398};
    const std::pair<int, int> bereiche[] = {{19, 36},   {48, 65},   {67, 71},   {80, 95},
                                            {100, 107}, {115, 125}, {140, 151}, {160, 166},
                                            {171, 179}, {182, 198}, {200, 208}};
    for (auto [von, bis] : bereiche)
        for (int id = von; id <= bis; ++id) s.insert(id);
    return s;
}

TEST(Texte, GenauDieGelistetenIds) {
    const auto ids = zebo::res::text_ids();
    const std::set<int> ist(ids.begin(), ids.end());
    EXPECT_EQ(ids.size(), ist.size());  // no id twice
    EXPECT_EQ(ist, gelistete_ids());
    // The listed ranges hold 140 ids (the figure 134 next to the list in the
    // documents does not match its own list; the list wins).
    EXPECT_EQ(ist.size(), 140u);
}

TEST(Texte, JederHinweisIstGesetztUndEinzeilig) {
    for (int id : zebo::res::text_ids()) {
        const std::string t = zebo::res::text(id);
        EXPECT_FALSE(t.empty()) << id;
        EXPECT_EQ(t.find('\n'), std::string::npos) << id;
        EXPECT_LE(t.size(), 100u) << id;  // fits a status bar
    }
}

TEST(Texte, BeispieleWoertlich) {
    EXPECT_EQ(zebo::res::text(20), "Rechne ZEBO-Prog in aktivem Fenster");
    EXPECT_EQ(zebo::res::text(55), "Datei speichern. Wenn schon vorhanden, dann alte Datei mit Endung ...BAK retten");
}

TEST(Texte, OhneEintragLeer) {
    for (int id : {0, 5, 37, 66, 217, 799, 99999}) EXPECT_TRUE(zebo::res::text(id).empty()) << id;
}

}  // namespace
