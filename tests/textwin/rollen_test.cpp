// Scrolling and painting: a one-line move scrolls the window contents and
// paints only the uncovered line; page moves, the wheel and the scroll bars;
// the line painter's colours; the tidying of generated programs at their
// load, and that painting never changes a text.
#include <algorithm>
#include <string>
#include <vector>

#include "plattform/kopflos/aufzeichner.h"
#include "dienste/farben.h"
#include "dienste/menue_zustand.h"
#include "tests/textwin/ansicht_umgebung.h"
#include "textwin/ansicht.h"

namespace zebo::test {
namespace {

using namespace plattform;
using Rollen = AnsichtUmgebung;

std::vector<std::string> texte(const std::vector<std::string>& z) {
    std::vector<std::string> t;
    for (const std::string& s : z)
        if (s.rfind("text_aus", 0) == 0) t.push_back(s);
    return t;
}

TEST_F(Rollen, ZeilenschrittScrolltDenInhaltUndMaltNurDieFreieZeile) {
    oeffne(nummerierte_zeilen(30));
    kopflos::zeichne_ungueltige();
    cursor(zeilen - 1, -1);
    kopflos::zeichnungen_leeren(h);
    taste(TASTE_RUNTER);
    EXPECT_EQ(akt().oberste_zeile, 1);
    const auto& z = kopflos::zeichnungen(h);
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.front(), "scrolle 0 -16 0 0 644 160");
    EXPECT_EQ(texte(z), std::vector<std::string>{"text_aus 4 144 Zeile 10"});
    // The paint the platform asks for after the scroll has nothing left to do.
    kopflos::zeichne_ungueltige();
    EXPECT_EQ(texte(kopflos::zeichnungen(h)).size(), 1u);

    cursor(1, -1);
    kopflos::zeichnungen_leeren(h);
    taste(TASTE_HOCH);
    EXPECT_EQ(akt().oberste_zeile, 0);
    EXPECT_EQ(kopflos::zeichnungen(h).front(), "scrolle 0 16 0 0 644 160");
    EXPECT_EQ(texte(kopflos::zeichnungen(h)), std::vector<std::string>{"text_aus 4 0 Zeile 0"});
}

TEST_F(Rollen, SeitenZeigenAlleSichtbarenZeilenNeu) {
    oeffne(nummerierte_zeilen(25));
    kopflos::zeichne_ungueltige();
    kopflos::zeichnungen_leeren(h);
    taste(TASTE_BILD_RUNTER);
    EXPECT_EQ(akt().oberste_zeile, zeilen - 1);
    EXPECT_EQ(akt().crs_zeile, zeilen - 1);
    kopflos::zeichne_ungueltige();
    EXPECT_EQ(texte(kopflos::zeichnungen(h)).size(), static_cast<std::size_t>(zeilen));
    taste(TASTE_BILD_RUNTER);
    EXPECT_EQ(akt().oberste_zeile, 18);
    // The last line is visible: nothing changes, but the view is repainted.
    kopflos::zeichne_ungueltige();
    kopflos::zeichnungen_leeren(h);
    taste(TASTE_BILD_RUNTER);
    EXPECT_EQ(akt().oberste_zeile, 18);
    EXPECT_TRUE(kopflos::ist_ungueltig(h));
    taste(TASTE_BILD_HOCH);
    EXPECT_EQ(akt().oberste_zeile, 18 - (zeilen - 1));
    EXPECT_EQ(akt().crs_zeile, akt().oberste_zeile);
    taste(TASTE_BILD_HOCH);
    taste(TASTE_BILD_HOCH);
    EXPECT_EQ(akt().oberste_zeile, 0);
}

TEST_F(Rollen, RadSammeltVierzigerSchritte) {
    struct fall {
        std::vector<int> deltas;
        std::int32_t oberste;
    };
    const fall faelle[] = {
        {{120}, 7}, {{20, 20}, 9}, {{20}, 10}, {{-120}, 13}, {{60, 20}, 8},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.deltas.size());
        oeffne(nummerierte_zeilen(40));
        tabelle().akt.oberste_zeile = 10;
        berechne_abgeleitete_werte();
        cursor(12, -1);
        ansicht::zustand().rad_rest = 0;
        for (int d : f.deltas) sende(h, N_RAD, d, 0);
        EXPECT_EQ(akt().oberste_zeile, f.oberste);
        close_window(id);
    }
}

TEST_F(Rollen, DaumenBehaeltDenAbstandZumOberenRand) {
    oeffne(nummerierte_zeilen(100));
    cursor(3, -1);
    sende(h, N_VSCROLL, SB_DAUMEN_POSITION, 50);
    EXPECT_EQ(akt().crs_zeile, 50);
    EXPECT_EQ(akt().oberste_zeile, 47);
    sende(h, N_VSCROLL, SB_DAUMEN_ZIEHEN, 99);
    EXPECT_EQ(akt().crs_zeile, 99);
    EXPECT_EQ(akt().oberste_zeile, 90);  // the last visible line stays within the text
    EXPECT_EQ(kopflos::scroll_leiste(h, ACHSE_V).pos, 99);
    EXPECT_EQ(kopflos::scroll_leiste(h, ACHSE_V).max, 99);
    sende(h, N_HSCROLL, SB_DAUMEN_POSITION, 100);
    EXPECT_EQ(akt().crs_spalte, 99);
    EXPECT_EQ(kopflos::scroll_leiste(h, ACHSE_H).pos, 100);
    EXPECT_EQ(kopflos::scroll_leiste(h, ACHSE_H).max, L);
}

TEST_F(Rollen, CaretUndAnzeigeFolgenDemCursor) {
    oeffne({"abc", "def"});
    EXPECT_EQ(anzeige(), "Z    1  S  1");
    EXPECT_EQ(kopflos::caret().breite, 8);
    EXPECT_EQ(kopflos::caret().hoehe, 16);
    taste(TASTE_RUNTER);
    taste(TASTE_RECHTS);
    taste(TASTE_RECHTS);
    EXPECT_EQ(anzeige(), "Z    2  S  3");
    EXPECT_EQ(kopflos::caret().x, 2 * 8 + 4);
    EXPECT_EQ(kopflos::caret().y, 16);
    EXPECT_EQ(cursor_anzeige_text(999998, 118), "Z999999  S120");
    EXPECT_EQ(cursor_anzeige_text(999999, -1), "Z1000000  S  1");
    EXPECT_EQ(cursor_anzeige_text(99999999, -1), "Z100000000  S  1");
}

// The arrangement makes the active window smaller: the view follows the
// cursor, so that the caret stays on the line the user types into.
TEST_F(Rollen, VerkleinertesFensterZeigtDieCursorzeileWeiter) {
    oeffne(nummerierte_zeilen(30));
    cursor(8, 60);
    ansicht::setze_caret();
    plattform::sende(h, N_GROESSE, 0, mache_lparam(4 + 40 * 8, 4 * 16));
    EXPECT_EQ(akt().crs_zeile, 8);
    EXPECT_EQ(akt().crs_spalte, 60);
    EXPECT_LE(akt().oberste_zeile, 8);
    EXPECT_GE(akt().letzte_sichtbare_zeile, 8);
    EXPECT_GE(akt().crs_spalte, akt().linke_spalte - 1);
    EXPECT_LE(akt().crs_spalte, akt().letzte_sichtbare_spalte - 1);
    const auto& c = kopflos::caret();
    EXPECT_GE(c.y, 0);
    EXPECT_LT(c.y, 4 * 16);
    EXPECT_GE(c.x, 4);
    EXPECT_LT(c.x, 4 + 40 * 8);

    // A minimised window (no client area) leaves the view as it is.
    const auto vorher = akt().oberste_zeile;
    plattform::sende(h, N_GROESSE, G_MINIMIERT, 0);
    EXPECT_EQ(akt().oberste_zeile, vorher);
    EXPECT_EQ(akt().crs_zeile, 8);
}

TEST_F(Rollen, AnzeigeKnopfZeigtZahlenInDerFarbeDesSchemas) {
    oeffne({"abc"});
    auto linien = std::make_shared<std::vector<std::string>>();
    kopflos::Aufzeichner g(linien);
    zeichne_element e;
    e.befehl = IDM_KNOPF_CURSOR_ANZEIGE;
    e.lage = {0, 0, 144, 23};
    e.geraet = &g;
    zeichne_cursor_anzeige(e);
    const std::string& z = linien->back();
    EXPECT_NE(std::find(linien->begin(), linien->end(), "text_aus 24 3 Z"), linien->end());
    EXPECT_NE(std::find(linien->begin(), linien->end(), "setze_textfarbe 255,0,0"), linien->end());
    EXPECT_EQ(z, "text_aus 96 3   1");
}

// The display in its tool-bar button as the tool bar made it: the largest
// line number a window can have fits with a gap to its "Z"; without a window
// the field is grey and empty.
TEST_F(Rollen, AnzeigeFasstDieGroessteZeilennummerUndIstOhneFensterGrau) {
    oeffne({"abc"});
    const auto* knopf = kopflos::finde_knopf(rahmen, IDM_KNOPF_CURSOR_ANZEIGE);
    ASSERT_NE(knopf, nullptr);
    auto zeichne = [&] {
        auto linien = std::make_shared<std::vector<std::string>>();
        kopflos::Aufzeichner g(linien);
        zeichne_element e;
        e.befehl = IDM_KNOPF_CURSOR_ANZEIGE;
        e.lage = knopf->lage;
        e.geraet = &g;
        zeichne_cursor_anzeige(e);
        return *linien;
    };
    setze_cursor(id, max_zeilen_index, tabelle().zeilen_laenge, sicht::bleibt());
    const auto texte_von = texte(zeichne());
    ASSERT_EQ(texte_von.size(), 4u);
    // The headless font is 8 pixels a character: "Z " then the ten digits.
    const int x_z = std::stoi(texte_von[0].substr(9));
    EXPECT_EQ(texte_von[0].substr(texte_von[0].rfind(' ') - 1), "Z ");
    EXPECT_EQ(texte_von[1].substr(0, texte_von[1].find(' ', 9)), "text_aus " + std::to_string(x_z + 16));
    EXPECT_EQ(texte_von[1].substr(texte_von[1].rfind(' ') + 1), "2147483647");
    const std::string& letzter = texte_von[3];
    const int x_spalte = std::stoi(letzter.substr(9));
    EXPECT_GE(x_z, knopf->lage.links + 2);
    EXPECT_LE(x_spalte + 3 * 8, knopf->lage.rechts - 2) << letzter;

    close_window(id);
    ASSERT_FALSE(kopflos::finde_knopf(rahmen, IDM_KNOPF_CURSOR_ANZEIGE)->aktiv);
    const auto grau = zeichne();
    EXPECT_TRUE(texte(grau).empty());
    EXPECT_NE(std::find(grau.begin(), grau.end(),
                        "fuelle_rechteck " + std::to_string(knopf->lage.links) + " " + std::to_string(knopf->lage.oben) +
                            " " + std::to_string(knopf->lage.rechts) + " " + std::to_string(knopf->lage.unten) +
                            " 192,192,192"),
              grau.end());
}

TEST_F(Rollen, HinweiszeileHervorgehobenKurzprogrammInMaskenfarben) {
    const std::string hinweis = "Mit Doppelklick auf" + std::string(53, '.');
    oeffne({"#KrzPrg", hinweis, hinweis + "x"});
    kopflos::zeichnungen_leeren(h);
    sende(h, N_ZEICHNEN);
    const auto& z = kopflos::zeichnungen(h);
    const auto pos = [&](const std::string& s) { return std::find(z.begin(), z.end(), s) - z.begin(); };
    // Sand background with white text for short programs; the hint in its own colours.
    EXPECT_LT(pos("fuelle_rechteck 4 0 644 16 128,128,0"), static_cast<long>(z.size()));
    const auto text1 = pos("text_aus 4 16 " + hinweis);
    const auto text2 = pos("text_aus 4 32 " + hinweis + "x");
    ASSERT_LT(text1, static_cast<long>(z.size()));
    ASSERT_LT(text2, static_cast<long>(z.size()));
    EXPECT_EQ(z[text1 - 2], "setze_textfarbe 128,0,0");
    EXPECT_EQ(z[text2 - 2], "setze_textfarbe 255,255,255");
}

TEST_F(Rollen, GeneriertesProgrammWirdAufgeraeumtUndGesperrt) {
    lade({"#SynPrg", "", "", "", "", "a", "", "", "b", "", "", ""});
    kopflos::antworte(ID_JA);
    sende(h, N_ZEICHNEN);
    std::vector<std::string> text;
    for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) text.push_back(zeile(i));
    EXPECT_EQ(text, (std::vector<std::string>{"#SynPrg", "", "", "a", "", "", "b", "", ""}));
    EXPECT_TRUE(tabelle().schreibsperre);
    EXPECT_TRUE(menue_hat_haken(rahmen, IDM_MASKENMODUS_EIN));
    EXPECT_TRUE(tabellen_heil());
}

// Painting shows the text and changes nothing: a view can be painted for a
// print or an export at any time. Not even a generated program that is not
// tidy (a part inserted blank lines, the lock went with a mask window) is
// tidied or locked by a paint.
TEST_F(Rollen, MalenAendertWederTextNochSperre) {
    const std::vector<std::string> programm{"#SynPrg", "", "", "", "", "a", "", "", "b", "", "", ""};
    struct fall {
        const char* name;
        bool geladen;       // loaded from a file, else written into the window
        bool leere_dazu;    // three blank lines inserted after the load
        bool sperre_weg;    // the write lock and its check mark dropped
    };
    const fall faelle[] = {
        {"frisch geladen", true, false, false},
        {"geladen, dann Leerzeilen eingefuegt", true, true, true},
        {"nie geladen", false, false, true},
    };
    struct stand {
        std::vector<std::string> zeilen;
        std::int32_t geaendert;
        bool sperre, haken;
    };
    const auto stand_jetzt = [&] {
        stand s{{}, tabelle().slots[id].geaendert, tabelle().schreibsperre, menue_hat_haken(rahmen, IDM_MASKENMODUS_EIN)};
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) s.zeilen.push_back(zeile(i));
        return s;
    };
    const auto unveraendert = [&](const stand& vorher, const char* maler) {
        const stand nachher = stand_jetzt();
        EXPECT_EQ(nachher.zeilen, vorher.zeilen) << maler;
        EXPECT_EQ(nachher.geaendert, vorher.geaendert) << maler;
        EXPECT_EQ(nachher.sperre, vorher.sperre) << maler;
        EXPECT_EQ(nachher.haken, vorher.haken) << maler;
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.geladen ? lade(programm) : oeffne(programm);
        ASSERT_GE(id, 0);
        if (f.leere_dazu) {
            ASSERT_EQ(fuege_zeilen_ein(id, 1, 3), 1);
        }
        if (f.sperre_weg) {
            tabelle().schreibsperre = false;
            maskenmodus_haken(false);
        }
        const stand vorher = stand_jetzt();
        sende(h, N_ZEICHNEN);
        unveraendert(vorher, "Nachricht");
        zeilen_maler(id, 0, letzte_zeile_von(id));
        unveraendert(vorher, "Zeilenmaler");
        tabelle().slots[id].geaendert = 0;
        close_window(id);
    }
}

}  // namespace
}  // namespace zebo::test
