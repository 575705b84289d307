// A graphics window (kind eigenstaendig) with its own menu, two tool bars, a
// status bar and its own accelerator table: everything reaches its own
// procedure, and the frame keeps its own.
#include <gtest/gtest.h>

#include <optional>

#include "plattform/kern/kern.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/kopflos/kopflos_backend.h"
#include "plattform/plattform.h"

using namespace plattform;

namespace {

// Ids of the two tool bars that the tests create on the graphics window.
constexpr int LEISTE_DATEI = 301, LEISTE_ZEICHNEN = 302;

// Fixture: three classes share one recording procedure and differ only in their fenster_art. It
// makes a frame and a graphics window owned by that frame.
class EigeneLeistenTest : public ::testing::Test {
protected:
    void SetUp() override {
        kopflos::installiere();
        registriere("Rahmen", fenster_art::rahmen);
        registriere("Kind", fenster_art::text_kind);
        registriere("Grafik", fenster_art::eigenstaendig);
        rahmen = erzeuge_fenster("Rahmen", "ZEBO V15", WS_STANDARD, {0, 0, 1024, 768}, 0);
        grafik = erzeuge_fenster("Grafik", "Grafik 1", WS_STANDARD, {100, 100, 740, 580}, rahmen);
    }

    void registriere(const std::string& name, fenster_art art) {
        fenster_klasse k;
        k.name = name;
        k.art = art;
        // The procedure records the receiving window with each command, key-down and owner-drawn
        // button, then passes every message on to standard_prozedur.
        k.prozedur = [this](hwnd h, unsigned m, wparam wp, lparam lp) -> lresult {
            if (m == N_BEFEHL) befehle.push_back({h, lo_wort(wp), hi_wort(wp)});
            if (m == N_TASTE_RUNTER) tasten.push_back({h, static_cast<int>(wp), 0});
            // Only the high word of lp is kept from N_GROESSE. The layout test compares it with
            // the client height.
            if (m == N_GROESSE) groessen.push_back(hi_wort(lp));
            // For N_ZEICHNE_ELEMENT, lp points to a zeichne_element. Only its befehl is kept, and
            // quelle is recorded as 0.
            if (m == N_ZEICHNE_ELEMENT) gezeichnet.push_back({h, reinterpret_cast<zeichne_element*>(lp)->befehl, 0});
            return standard_prozedur(h, m, wp, lp);
        };
        registriere_klasse(k);
    }

    static menue_vorlage grafik_menue() {
        menue_vorlage m;
        m.id = 799;
        // Menu 799 has Datei (Drucken 501, a separator with empty text and the last flag set,
        // Schließen 502) and Achsen (Raster 510).
        m.eintraege = {{"Datei", 0, {{"Drucken", 501, {}}, {"", 0, {}, true}, {"Schließen", 502, {}}}},
                       {"Achsen", 0, {{"Raster", 510, {}}}}};
        return m;
    }

    // One record shape serves commands, keys and drawings. quelle is 0 where no source applies.
    struct ereignis {
        hwnd h;
        int wert, quelle;
        bool operator==(const ereignis&) const = default;
    };
    std::vector<ereignis> befehle, tasten, gezeichnet;
    std::vector<int> groessen;
    hwnd rahmen = 0, grafik = 0;
};

// A menu, tool bars and a status bar set on the graphics window belong to it alone. The frame has
// none of them, and choosing 501 through the frame fails.
TEST_F(EigeneLeistenTest, MenueUndLeistenBefehleErreichenDasEigeneFenster) {
    setze_menue(grafik, grafik_menue());
    ASSERT_NE(kopflos::menue(grafik), nullptr);
    EXPECT_EQ(kopflos::menue(grafik)->id, 799);
    EXPECT_EQ(kopflos::menue(rahmen), nullptr);
    menue_haken(grafik, 510, true);
    EXPECT_TRUE(menue_hat_haken(grafik, 510));
    EXPECT_FALSE(menue_ist_aktiv(rahmen, 501));

    // erzeuge_werkzeugleiste returns the bar height. Calling it again with an existing id returns
    // the same height and adds no third bar, as werkzeugleisten shows.
    EXPECT_EQ(erzeuge_werkzeugleiste(grafik, LEISTE_DATEI), kopflos::LEISTEN_HOEHE);
    EXPECT_EQ(erzeuge_werkzeugleiste(grafik, LEISTE_ZEICHNEN), kopflos::LEISTEN_HOEHE);
    EXPECT_EQ(erzeuge_werkzeugleiste(grafik, LEISTE_DATEI), kopflos::LEISTEN_HOEHE);  // the same bar again
    leiste_standardknopf(grafik, LEISTE_DATEI, SB_SPEICHERN, 601);
    // Because this separator goes to the first bar, the separator counts are 1 for LEISTE_DATEI, 2
    // for LEISTE_ZEICHNEN, and 3 when trenner_zahl is given no id.
    leiste_trenner(grafik);  // without an id: the first tool bar
    leiste_textknopf(grafik, LEISTE_ZEICHNEN, 602, "Linie", {0, 1, 40, 22});
    leiste_eigenknopf(grafik, LEISTE_ZEICHNEN, 603, {40, 1, 62, 22});
    leiste_trenner(grafik, LEISTE_ZEICHNEN);
    leiste_trenner(grafik, LEISTE_ZEICHNEN);
    // An unknown bar id creates nothing, which is why finde_knopf(604) is null further down.
    leiste_textknopf(grafik, 999, 604, "weg", {0, 0, 1, 1});  // no such tool bar: nothing happens

    EXPECT_EQ(kopflos::werkzeugleisten(grafik), (std::vector<int>{LEISTE_DATEI, LEISTE_ZEICHNEN}));
    EXPECT_FALSE(kopflos::hat_werkzeugleiste(rahmen));
    EXPECT_FALSE(kopflos::hat_werkzeugleiste(grafik, 999));
    ASSERT_EQ(kopflos::knoepfe(grafik, LEISTE_DATEI).size(), 1u);
    EXPECT_EQ(kopflos::knoepfe(grafik, LEISTE_DATEI)[0].befehl, 601);
    ASSERT_EQ(kopflos::knoepfe(grafik, LEISTE_ZEICHNEN).size(), 2u);
    EXPECT_EQ(kopflos::knoepfe(grafik, LEISTE_ZEICHNEN)[0].text, "Linie");
    EXPECT_EQ(kopflos::finde_knopf(grafik, 604), nullptr);
    EXPECT_EQ(kopflos::trenner_zahl(grafik, LEISTE_DATEI), 1);
    EXPECT_EQ(kopflos::trenner_zahl(grafik, LEISTE_ZEICHNEN), 2);
    EXPECT_EQ(kopflos::trenner_zahl(grafik), 3);

    erzeuge_statusleiste(grafik, 1235, "Bereit");
    statusleiste_text(grafik, "Linie ziehen");
    EXPECT_TRUE(kopflos::hat_statusleiste(grafik));
    EXPECT_FALSE(kopflos::hat_statusleiste(rahmen));
    EXPECT_EQ(statusleiste_text(grafik), "Linie ziehen");

    // Button calls that take only a command id search every bar of the window, so 602 is found on
    // LEISTE_ZEICHNEN.
    leiste_knopf_aktivieren(grafik, 602, false);  // found by command on the second bar
    EXPECT_FALSE(leiste_knopf_ist_aktiv(grafik, 602));
    // A disabled button cannot be clicked. klicke_knopf returns false and no command is sent,
    // which the final list of two commands confirms.
    EXPECT_FALSE(kopflos::klicke_knopf(grafik, 602));
    EXPECT_TRUE(kopflos::waehle_menue(grafik, 501));
    EXPECT_TRUE(kopflos::klicke_knopf(grafik, 601));
    EXPECT_FALSE(kopflos::waehle_menue(rahmen, 501));
    // Redrawing owner-drawn button 603 sends N_ZEICHNE_ELEMENT to the graphics window itself, not
    // to the frame.
    leiste_knopf_neu_zeichnen(grafik, 603);
    EXPECT_EQ(befehle, (std::vector<ereignis>{{grafik, 501, Q_MENUE}, {grafik, 601, Q_LEISTE}}));
    EXPECT_EQ(gezeichnet, (std::vector<ereignis>{{grafik, 603, 0}}));
}

// The bars take their room from the graphics window's client area, which the
// window hears of as N_GROESSE; the frame's text area is not touched.
TEST_F(EigeneLeistenTest, LeistenNehmenDemClientbereichPlatz) {
    zeige_fenster(grafik, ZM_NORMAL);
    // The client height is measured after showing and before any menu or bar exists, as the
    // baseline.
    const int ohne = client_rechteck(grafik).hoehe();
    const rechteck text_vorher = text_bereich(rahmen);
    setze_menue(grafik, grafik_menue());
    erzeuge_werkzeugleiste(grafik, LEISTE_DATEI);
    erzeuge_werkzeugleiste(grafik, LEISTE_ZEICHNEN);
    // setze_leisten_hoehe changes one bar. leisten_hoehe without an id sums every bar, giving
    // LEISTEN_HOEHE + 40.
    setze_leisten_hoehe(grafik, LEISTE_ZEICHNEN, 40);
    erzeuge_statusleiste(grafik, 1235, "");
    EXPECT_EQ(leisten_hoehe(grafik, LEISTE_DATEI), kopflos::LEISTEN_HOEHE);
    EXPECT_EQ(leisten_hoehe(grafik, LEISTE_ZEICHNEN), 40);
    EXPECT_EQ(leisten_hoehe(grafik), kopflos::LEISTEN_HOEHE + 40);
    const int mit = client_rechteck(grafik).hoehe();
    // The client area shrinks by exactly the menu, both bars and the status bar.
    EXPECT_EQ(ohne - mit, kopflos::MENUE_HOEHE + kopflos::LEISTEN_HOEHE + 40 + kopflos::STATUS_HOEHE);
    ASSERT_FALSE(groessen.empty());
    // The last N_GROESSE carries the final client height, so the window has been told its reduced
    // size.
    EXPECT_EQ(groessen.back(), mit);
    EXPECT_EQ(text_bereich(rahmen), text_vorher);
    EXPECT_EQ(text_bereich(grafik), client_rechteck(grafik));  // as the Qt backend answers
}

// The frame keeps working through the calls without a tool-bar id, also when it
// sizes its bar before making it.
TEST_F(EigeneLeistenTest, RahmenAufrufeOhneLeistenIdBleiben) {
    // Setting the height before any bar exists already moves the frame's text area down to 26.
    setze_leisten_hoehe(rahmen, 26);
    EXPECT_FALSE(kopflos::hat_werkzeugleiste(rahmen));
    EXPECT_EQ(text_bereich(rahmen).oben, 26);
    // The bar created afterwards keeps that height, so leisten_hoehe is still 26 rather than the
    // default.
    erzeuge_werkzeugleiste(rahmen, 1230);
    // With no bar id, the button goes to the frame's single bar 1230.
    leiste_textknopf(rahmen, 217, "Rechne", {81, 1, 141, 24});
    EXPECT_EQ(kopflos::werkzeugleisten(rahmen), std::vector<int>{1230});
    EXPECT_EQ(leisten_hoehe(rahmen), 26);
    EXPECT_EQ(kopflos::knoepfe(rahmen, 1230).size(), 1u);
}

// ------------------------------------------------------------ accelerators
class FensterBeschleunigerTest : public EigeneLeistenTest {
protected:
    void SetUp() override {
        // Adds a text child of the frame, a legend owned by the graphics window, and an unowned
        // graphics window. It then sets table 11 on the frame and table 12 on the graphics window.
        EigeneLeistenTest::SetUp();
        kind = erzeuge_fenster("Kind", "A", WS_STANDARD, {0, 26, 400, 300}, rahmen);
        legende = erzeuge_fenster("Grafik", "Legende", WS_STANDARD, {0, 0, 200, 100}, grafik);
        einzeln = erzeuge_fenster("Grafik", "ohne Besitzer", WS_STANDARD, {0, 0, 200, 100}, 0);
        setze_beschleuniger(&rahmen_tabelle, rahmen);
        setze_beschleuniger(&grafik_tabelle, grafik);
    }

    // The window that got the command and its number; nullopt: the key reached the window.
    std::optional<ereignis> druecke(hwnd h, int taste) {
        befehle.clear();
        tasten.clear();
        // The key is typed with no modifiers. A miss must deliver exactly the key-down to h with
        // quelle 0.
        kopflos::tippe_taste(h, taste);
        if (befehle.empty()) {
            EXPECT_EQ(tasten, (std::vector<ereignis>{{h, taste, 0}})) << taste;
            return std::nullopt;
        }
        EXPECT_TRUE(tasten.empty()) << taste;
        // The returned command carries the window that received it, which may be an owner of h
        // rather than h itself.
        return befehle.front();
    }

    // Frame table: F3 gives 54 and F4 gives 56. Graphics table: F3 gives 700 and F5 gives 701. The
    // command always goes to the window that owns the matching table.
    beschleuniger_tabelle rahmen_tabelle{11, {{TASTE_F1 + 2, 0, 54, false}, {TASTE_F1 + 3, 0, 56, false}}};
    beschleuniger_tabelle grafik_tabelle{12, {{TASTE_F1 + 2, 0, 700, false}, {TASTE_F1 + 4, 0, 701, false}}};
    hwnd kind = 0, legende = 0, einzeln = 0;
};

// A key uses only the table of the nearest window up the owner chain that has one. A window
// outside every chain with a table falls back to the frame's table.
TEST_F(FensterBeschleunigerTest, DieTabelleDesNaechstenFenstersMitTabelleGilt) {
    const int F3 = TASTE_F1 + 2, F4 = TASTE_F1 + 3, F5 = TASTE_F1 + 4;
    struct fall {
        hwnd h;
        int taste;
        std::optional<ereignis> erwartet;
    };
    const fall faelle[] = {
        {kind, F3, ereignis{rahmen, 54, Q_BESCHLEUNIGER}},
        {kind, F5, std::nullopt},                            // only in the graphics table
        {grafik, F3, ereignis{grafik, 700, Q_BESCHLEUNIGER}},
        {grafik, F5, ereignis{grafik, 701, Q_BESCHLEUNIGER}},
        {grafik, F4, std::nullopt},                          // the frame's table is not asked
        {legende, F3, ereignis{grafik, 700, Q_BESCHLEUNIGER}},  // owned by the graphics window
        {einzeln, F3, ereignis{rahmen, 54, Q_BESCHLEUNIGER}},   // outside every chain: the frame's
        {rahmen, F5, std::nullopt},
    };
    // EXPECT_EQ on std::optional compares both whether a command came and, if it did, which one.
    for (const auto& f : faelle) EXPECT_EQ(druecke(f.h, f.taste), f.erwartet) << f.h << " " << f.taste;
}

// Removing the graphics table with nullptr lets the frame's table apply to it. Destroying the
// graphics window removes its table. nullptr with window 0 removes every table.
TEST_F(FensterBeschleunigerTest, OhneEigeneTabelleGiltWiederDieDesRahmens) {
    const int F3 = TASTE_F1 + 2;
    setze_beschleuniger(nullptr, grafik);
    EXPECT_EQ(druecke(grafik, F3), (ereignis{rahmen, 54, Q_BESCHLEUNIGER}));
    setze_beschleuniger(&grafik_tabelle, grafik);
    zerstoere_fenster(grafik);  // its table goes with it
    EXPECT_EQ(druecke(kind, F3), (ereignis{rahmen, 54, Q_BESCHLEUNIGER}));
    EXPECT_EQ(druecke(einzeln, F3), (ereignis{rahmen, 54, Q_BESCHLEUNIGER}));
    setze_beschleuniger(nullptr, 0);  // every table
    EXPECT_EQ(druecke(kind, F3), std::nullopt);
}

}  // namespace
