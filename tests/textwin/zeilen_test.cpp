// Line storage: growth of the line tables, the working table px_mat, fixed
// columns, the blank-line test, removing and inserting lines.
#include <algorithm>

#include "tests/textwin/umgebung.h"

namespace zebo::test {
namespace {

using Zeilen = Umgebung;

// Provides lines 0..bis of window id one at a time, as a loader does.
void fuelle_bis(int id, std::int64_t bis) {
    for (std::int64_t i = letzte_zeile_von(id) + 1; i <= bis; ++i) ASSERT_GE(haenge_zeile_an(id), 0);
}

TEST_F(Zeilen, WachsenUmJe3000UndPxMatHaeltImmerKapazitaetPlusEins) {
    const int id = oeffne_fenster("a.zeb");
    const WindowSlot& s = tabelle().slots[id];
    fuelle_bis(id, 3000);
    EXPECT_EQ(s.kapazitaet, 3000);
    EXPECT_EQ(s.px_cub.size(), 3001u);

    for (const auto& [index, kapazitaet] : {std::pair{3001, 6000}, {6001, 9000}}) {
        fuelle_bis(id, index);
        EXPECT_EQ(s.kapazitaet, kapazitaet);
        EXPECT_EQ(s.px_cub.size(), static_cast<std::size_t>(kapazitaet + 1));
        EXPECT_EQ(s.letztpos.size(), static_cast<std::size_t>(kapazitaet + 1));
        EXPECT_GE(tabelle().px_mat.size(), static_cast<std::size_t>(kapazitaet + 1));
        // The new letztpos entries are -1, the line just provided too.
        EXPECT_EQ(s.letztpos[index], -1);
        EXPECT_EQ(s.letztpos[kapazitaet], -1);
        // The last index of the table is reachable through the mirror as well.
        schreibe_an(id, index, 0, "x");
        EXPECT_EQ(tabelle().px_mat[index], s.px_cub[index]);
        EXPECT_EQ(zeichen_an(id, index, 0), 'x');
    }
    tabellen_heil();
}

TEST_F(Zeilen, WachstumsfaktorWaechstInEinemSchritt) {
    const int id = oeffne_fenster("gross.zeb");
    tabelle().wachstums_faktor = 4;  // a file of about 10000 lines is being loaded
    fuelle_bis(id, 3001);
    EXPECT_EQ(tabelle().slots[id].kapazitaet, 15000);
    tabelle().wachstums_faktor = 1;
    // An index far beyond one step still fits: the table grows until it does.
    ASSERT_EQ(stelle_zeile_bereit(id, 40000), 1);
    EXPECT_EQ(tabelle().slots[id].kapazitaet, 42000);
}

TEST_F(Zeilen, ZeileFuerInaktivesFensterLaesstPxMatUnberuehrt) {
    const int a = fenster_mit("a.zeb", {"A0"});
    const int b = fenster_mit("b.zeb", {"B0", "B1"});
    ASSERT_EQ(tabelle().aktives_fenster, b);
    const std::vector<zeile> vorher = tabelle().px_mat;

    fuelle_bis(a, 6001);
    schreibe_an(a, 6001, 0, "A6001");
    EXPECT_EQ(tabelle().px_mat, vorher);
    EXPECT_EQ(text_von(b, 1), "B1");
    tabellen_heil();

    // Once active, the grown window is mirrored completely.
    plattform::setze_fokus(tabelle().slots[a].fenster_hwnd);
    ASSERT_EQ(tabelle().aktives_fenster, a);
    EXPECT_GE(tabelle().px_mat.size(), 9001u);
    EXPECT_EQ(tabelle().px_mat[6001], tabelle().slots[a].px_cub[6001]);
    tabellen_heil();
}

TEST_F(Zeilen, GroessterZeilenindexWirdAbgelehnt) {
    const int id = fenster_mit("a.zeb", {"x"});
    plattform::kopflos::boxen_leeren();
    EXPECT_EQ(stelle_zeile_bereit(id, max_zeilen_index), 0);
    EXPECT_EQ(letzte_box(),
              "Die maximale Zeilenzahl des Editors wird ueberschritten\n\nEmpfehlung: Speichern Sie Ihren "
              "Text in mindestens 2 Bloecken und loeschen dann das Fenster");
    EXPECT_EQ(tabelle().slots[id].kapazitaet, 3000);
    EXPECT_EQ(fuege_zeilen_ein(id, 0, max_zeilen_index), 0);
    EXPECT_EQ(letzte_zeile_von(id), 0);
}

TEST_F(Zeilen, SpeichermangelMeldetDieTabelleUndAendertNichts) {
    struct Fall {
        speicher_fehler art;
        std::int64_t index;
        const char* meldung;
    };
    const Fall faelle[] = {
        {speicher_fehler::px_cub, 3001, "nicht genuegend Speicher (fuer px_cub[id])"},
        {speicher_fehler::px_mat, 3001, "nicht genuegend Speicher vorhanden\n6001 Zeilen fuer px_mat"},
        {speicher_fehler::letztpos, 3001, "nicht genuegend Speicher (fuer letztpos[id])"},
        {speicher_fehler::zeile, 0, "nicht genuegend Speicher fuer Editor"},
    };
    const int id = oeffne_fenster("a.zeb");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        plattform::kopflos::boxen_leeren();
        simuliere_speicherfehler(f.art);
        EXPECT_EQ(stelle_zeile_bereit(id, f.index), 0);
        EXPECT_EQ(letzte_box(), f.meldung);
        EXPECT_EQ(tabelle().slots[id].kapazitaet, 3000);
        EXPECT_EQ(zeile_von(id, f.index), nullptr);
    }
    // Without the fault the same call succeeds.
    EXPECT_EQ(stelle_zeile_bereit(id, 3001), 1);
}

TEST_F(Zeilen, FesteSpaltenLesenJenseitsDesTextesLeerzeichen) {
    const int id = fenster_mit("a.zeb", {"abcdef"});
    setze_letztpos(id, 0, 2);  // "def" stays in the buffer but is no text any more
    EXPECT_EQ(zeichen_an(id, 0, 2), 'c');
    EXPECT_EQ(zeichen_an(id, 0, 3), ' ');
    EXPECT_EQ(zeichen_an(id, 0, L), ' ');
    EXPECT_EQ(zeichen_an(id, 0, -1), ' ');
    EXPECT_EQ(zeichen_an(id, 5, 0), ' ');     // no such line
    EXPECT_EQ(zeichen_an(99, 0, 0), ' ');     // no such window
}

TEST_F(Zeilen, FesteSpaltenSchreibenAbgeschnittenUndLueckeMitLeerzeichen) {
    const int id = fenster_mit("a.zeb", {"ab", ""});
    schreibe_an(id, 0, 5, "xy");
    EXPECT_EQ(text_von(id, 0), "ab   xy");

    schreibe_an(id, 1, L - 3, "123456");
    EXPECT_EQ(letztpos_von(id, 1), L - 1);
    EXPECT_EQ(zeichen_an(id, 1, L - 1), '3');
    EXPECT_EQ(zeile_von(id, 1)[L], '\0');  // the byte after the line stays the terminator
    EXPECT_EQ(zeile_von(id, 1)[L - 4], ' ');

    schreibe_an(id, 0, L, "z");  // entirely beyond the line: nothing
    EXPECT_EQ(text_von(id, 0), "ab   xy");
}

TEST_F(Zeilen, LeerzeilenTest) {
    struct Fall {
        const char* text;
        std::int32_t letztpos;  // -2: as written
        int leer;
    };
    const Fall faelle[] = {
        {"", -2, 1},       {"   ", -2, 1},   {"  x", -2, 0}, {"x", -2, 0},
        {"   abc", 2, 1},  // only the blanks up to letztpos count
        {"abc", -1, 1},
    };
    const int id = oeffne_fenster("a.zeb");
    for (const Fall& f : faelle) {
        const auto i = haenge_zeile_an(id);
        schreibe_an(id, i, 0, f.text);
        if (f.letztpos != -2) setze_letztpos(id, i, f.letztpos);
        EXPECT_EQ(zeile_ist_leer(i), f.leer) << '"' << f.text << "\" letztpos " << f.letztpos;
        EXPECT_EQ(zeile_ist_leer_in(id, i), f.leer);
    }
    EXPECT_EQ(zeile_ist_leer(1000), 1);  // a missing line is blank, never read
}

TEST_F(Zeilen, MarkenFolgenDemEntfernen) {
    // {mark before, mark after} when lines 10 to 14 are removed.
    const std::pair<int, int> faelle[] = {{20, 15}, {12, 10}, {9, 9}, {10, 10}, {14, 10}, {15, 10}, {-1, -1}};
    for (bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv ? "aktives Fenster" : "inaktives Fenster");
        std::vector<std::string> zeilen;
        for (int i = 0; i < 30; ++i) zeilen.push_back("Zeile " + std::to_string(i));
        const int id = fenster_mit(aktiv ? "aktiv.zeb" : "inaktiv.zeb", zeilen);
        for (std::size_t k = 0; k < std::size(faelle); ++k) marken_von(id)[k] = faelle[k].first;
        if (!aktiv) fenster_mit("anderes.zeb", {"x"});

        entferne_zeilen(id, 10, 14);
        for (std::size_t k = 0; k < std::size(faelle); ++k) EXPECT_EQ(marken_von(id)[k], faelle[k].second);
        EXPECT_EQ(letzte_zeile_von(id), 24);
        EXPECT_EQ(text_von(id, 9), "Zeile 9");
        EXPECT_EQ(text_von(id, 10), "Zeile 15");
        EXPECT_EQ(text_von(id, 24), "Zeile 29");
        EXPECT_EQ(zeile_von(id, 25), nullptr);
        EXPECT_EQ(letztpos_von(id, 25), -1);
        tabellen_heil();
    }
}

TEST_F(Zeilen, EinfuegenVerschiebtZeigerUndLetztpos) {
    const int id = fenster_mit("a.zeb", {"null", "eins", "zwei"});
    ASSERT_EQ(fuege_zeilen_ein(id, 1, 2), 1);
    EXPECT_EQ(letzte_zeile_von(id), 4);
    EXPECT_EQ(text_von(id, 0), "null");
    EXPECT_EQ(letztpos_von(id, 1), -1);
    EXPECT_EQ(letztpos_von(id, 2), -1);
    EXPECT_EQ(text_von(id, 3), "eins");
    EXPECT_EQ(text_von(id, 4), "zwei");
    EXPECT_EQ(fuege_zeilen_ein(id, 6, 1), 0);  // beyond the end of the text
    tabellen_heil();
}

TEST_F(Zeilen, AllesEntfernenLaesstEineLeereZeile) {
    const int id = fenster_mit("a.zeb", {"a", "b"});
    entferne_zeilen(id, 0, 1);
    EXPECT_EQ(letzte_zeile_von(id), 0);
    EXPECT_NE(zeile_von(id, 0), nullptr);
    EXPECT_EQ(letztpos_von(id, 0), -1);
    tabellen_heil();
}

TEST_F(Zeilen, PruefungFindetZerstoerteTabellen) {
    const int id = fenster_mit("a.zeb", {"a", "b"});
    std::string fehler;
    tabelle().px_mat[1] = nullptr;
    EXPECT_EQ(pruefe_tabellen(fehler), 0);
    EXPECT_NE(fehler.find("px_mat"), std::string::npos);
    tabelle().px_mat[1] = tabelle().slots[id].px_cub[1];

    tabelle().slots[id].letztpos[0] = L;
    EXPECT_EQ(pruefe_tabellen(fehler), 0);
    tabelle().slots[id].letztpos[0] = 0;

    ++tabelle().offene_fenster;
    EXPECT_EQ(pruefe_tabellen(fehler), 0);
    --tabelle().offene_fenster;
    EXPECT_EQ(pruefe_tabellen(fehler), 1);
}

}  // namespace
}  // namespace zebo::test
