// Reading the graph of a text window: the caret line, the window's character
// mode, the boxes and the in-text messages of batch mode.
#include <gtest/gtest.h>

#include "dienste/einstellungen.h"
#include "graphics/grafik_lesen.h"
#include "tests/textwin/ansicht_umgebung.h"

namespace zebo::test {

namespace {

std::string auf(std::string s, std::size_t n) {
    s.resize(std::max(s.size(), n), ' ');
    return s;
}

// Button at line 1, label at 13, the block at 15 (between 14 and 16).
std::vector<std::string> ergebnis(char marke, const std::string& block, bool mit_etikett = true) {
    const std::string m(1, marke);
    std::vector<std::string> z = {"Ergebnis", auf(auf("", 35) + "Grafik  3", 50) + "      777"};
    for (int i = 0; i < 11; ++i) z.push_back("Text " + std::to_string(i));
    z.push_back(mit_etikett ? m + "Grafik  3            777" : "kein Etikett");
    z.insert(z.end(), {m + "1" + std::string(74, '-'), block, m + "2" + std::string(74, '-')});
    return z;
}

}  // namespace

class GrafikFenster : public AnsichtUmgebung {};

TEST_F(GrafikFenster, LiestDieGrafikDerCursorzeile) {
    oeffne(ergebnis('\xF6', "4711 6 1 0 0 1 2 0 0 0 0 0 0 0 0 0 0 0 0 \"\x84rger\" 1.5 -2"), "e.erg");
    cursor(2, -1);
    grafik::grafik g;
    ASSERT_EQ(grafik_lesen(id, g), 1);
    EXPECT_EQ(g.titel[0], "\xE4rger");  // OEM text becomes ANSI
    EXPECT_EQ(g.werte[0][1], -2);
    EXPECT_EQ(letzte_box(), "");
}

TEST_F(GrafikFenster, AnsiModusMitSeinenMarkern) {
    einstellungen().ansi_modus = true;
    oeffne(ergebnis('\xF7', "4711 6 1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 \"\xE4rger\" 7"), "e.erg");
    cursor(1, -1);
    grafik::grafik g;
    ASSERT_EQ(grafik_lesen(id, g), 1);
    EXPECT_EQ(g.titel[0], "\xE4rger");  // kept as read
    einstellungen().ansi_modus = false;
}

TEST_F(GrafikFenster, FehlerImDialogUndImStapel) {
    const std::string block = "4711 6 0 0 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 \"" + std::string(81, 'z') + "\" 1";
    oeffne(ergebnis('\xF6', block), "e.erg");
    const std::vector<std::string> vorher = [&] {
        std::vector<std::string> t;
        for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) t.push_back(zeile(i));
        return t;
    }();
    cursor(1, -1);
    grafik::grafik g;
    EXPECT_EQ(grafik_lesen(id, g), 0);
    EXPECT_EQ(letzte_box(), "Fehler in Grafik-Daten\nZeilenname zu lang");
    EXPECT_EQ(zeile(5), vorher[5]);
    // Batch mode writes the reason into the fourth line below the button line.
    plattform::kopflos::boxen_leeren();
    EXPECT_EQ(grafik_lesen_stapel(id, 1, g), 0);
    EXPECT_EQ(letzte_box(), "");
    EXPECT_EQ(zeile(5), "                          Zeilenname zu lang");
    EXPECT_EQ(letztpos_von(id, 5), 43);
    EXPECT_EQ(zeile(4), vorher[4]);
    EXPECT_EQ(zeile(6), vorher[6]);
}

TEST_F(GrafikFenster, StapelOhneEtikettUndKnopfAmTextende) {
    oeffne(ergebnis('\xF6', "4711 0", false), "e.erg");
    grafik::grafik g;
    EXPECT_EQ(grafik_lesen_stapel(id, 1, g), 0);
    EXPECT_EQ(zeile(5), "                  Grafikdaten nicht gefunden");
    // A button within the last four lines: no line is written, the box says it.
    oeffne({"Ergebnis", auf(auf("", 35) + "Grafik  3", 50) + "      777", "Ende"}, "kurz.erg");
    plattform::kopflos::boxen_leeren();
    EXPECT_EQ(grafik_lesen_stapel(id, 1, g), 0);
    EXPECT_EQ(letzte_zeile_von(id), 2);
    EXPECT_EQ(letzte_box(), "Finde nicht Grafikdaten\nAbbruch möglich");
}

}  // namespace zebo::test
