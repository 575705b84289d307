// Stretching, reformatting paragraphs, word wrap while typing and their dialogs.
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editing/absatz_formatieren.h"
#include "editing/dehnen.h"
#include "editing/format_werte.h"
#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "resources/ids_formatieren.h"
#include "tests/editing/formatieren_umgebung.h"
#include "textwin/markierungen.h"

namespace zebo::test {
namespace {

using namespace plattform;
using editieren::format_werte;

// Splits every line at whitespace and collects the words in order, so the reformat tests can check
// that no word is lost, added or reordered, wherever the line breaks fall.
std::vector<std::string> worte_von(const std::vector<std::string>& zeilen) {
    std::vector<std::string> w;
    for (const std::string& z : zeilen) {
        std::istringstream ein(z);
        for (std::string s; ein >> s;) w.push_back(s);
    }
    return w;
}

// gedehnt widens a line to the margin by adding blanks in its gaps; with fewer extra blanks than
// gaps, von_rechts decides whether the first or the last gap gets them.
TEST(Dehnen, LueckenBekommenBlanksAbwechselndVonLinksUndRechts) {
    struct fall {
        const char* text;
        int rand;
        bool von_rechts;
        const char* erwartet;
    };
    // For example, "ab cd ef" (8 characters) at margin 9 needs one blank, which goes to the left
    // gap or to the right gap. At margin 10 each gap gets one. Trailing blanks are not counted: 8
    // letters plus gaps at 12 give 4 extra blanks, 2 per gap. A text with no gap, or one already
    // longer than the margin, comes back unchanged.
    for (const fall f : {fall{"ab cd ef", 9, false, "ab  cd ef"}, fall{"ab cd ef", 9, true, "ab cd  ef"},
                         fall{"ab cd ef", 10, false, "ab  cd  ef"}, fall{"ab cd ef", 10, true, "ab  cd  ef"},
                         fall{"ab cd ef   ", 12, false, "ab   cd   ef"}, fall{"abcdef", 10, false, "abcdef"},
                         fall{"ab cd", 3, false, "ab cd"}}) {
        SCOPED_TRACE(std::string(f.text) + " / " + std::to_string(f.rand));
        EXPECT_EQ(editieren::gedehnt(f.text, f.rand, f.von_rechts), f.erwartet);
    }
}

TEST(AbsatzFormatieren, RandAbsatzendenUndWorteBleiben) {
    const std::vector<std::string> ein{"Die Varianzanalyse prueft, ob sich die Mittelwerte",
                                       "unterscheiden.", "", "Zweiter Absatz mit", "kurzen", "Zeilen."};
    // The rules are margin 20, line length 120 and no stretching. The empty line keeps the two
    // paragraphs apart, while the short lines "kurzen" and "Zeilen." are joined into one.
    const auto aus = editieren::formatiere_absaetze(ein, {20, 120, false});
    EXPECT_EQ(aus, (std::vector<std::string>{"Die Varianzanalyse", "prueft, ob sich die", "Mittelwerte",
                                             "unterscheiden.", "", "Zweiter Absatz mit", "kurzen Zeilen."}));
    EXPECT_EQ(worte_von(aus), worte_von(ein));
}

// A word longer than the margin stands alone on its line, and the reformat ends.
TEST(AbsatzFormatieren, WortLaengerAlsDerRandStehtAllein) {
    const std::string lang(200, 'x');
    // With a line length of 250, the 200-character word fits on one line but passes margin 60, so
    // it gets a line of its own and the words after it go on below.
    const auto aus = editieren::formatiere_absaetze({"vorher " + lang + " nachher und mehr"}, {60, 250, false});
    EXPECT_EQ(aus, (std::vector<std::string>{"vorher", lang, "nachher und mehr"}));
    // Longer than L: cut at L, nothing lost.
    const auto kurz = editieren::formatiere_absaetze({lang}, {60, 120, false});
    // With line length 120, the 200 characters are split into 120 and 80.
    EXPECT_EQ(kurz, (std::vector<std::string>{lang.substr(0, 120), lang.substr(120)}));
}

TEST(AbsatzFormatieren, MitDehnenBrichtNachBindestrichUndDehntAlleAusserDerLetztenZeile) {
    // The stretching side is set first, because the results below depend on which gap gets the
    // blanks first.
    format_werte().dehnen_von_rechts = false;
    const auto aus = editieren::formatiere_absaetze({"Regressions-Koeffizienten und Residuen"}, {16, 120, true});
    ASSERT_EQ(aus.size(), 3u);
    // "Regressions-Koeffizienten" is 25 characters, over margin 16, so it is broken after the
    // hyphen.
    EXPECT_EQ(aus[0], "Regressions-");  // one word: nothing to stretch
    EXPECT_EQ(aus[1], "Koeffizienten");
    EXPECT_EQ(aus[2], "und Residuen");
    const auto zwei = editieren::formatiere_absaetze({"aa bb cc dd ee ff gg hh"}, {10, 120, true});
    // At margin 10, "aa bb cc" (8 characters) gets two blanks, one in each gap. The last line of
    // the paragraph, "gg hh", is left unstretched.
    EXPECT_EQ(zwei, (std::vector<std::string>{"aa  bb  cc", "dd  ee  ff", "gg hh"}));
}

// Joins all non-blank characters, so the comparison ignores both the line breaks and the blanks
// added by stretching.
std::string ohne_blanks(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const std::string& z : zeilen)
        for (char c : z)
            if (c != ' ') s.push_back(c);
    return s;
}

// Random paragraphs of words up to L long, with break characters inside words,
// at margins from 1 to 130: the reformat ends, keeps every character, never
// passes L, and a line passes the margin only when it holds one word.
TEST(AbsatzFormatieren, ZufallstexteEndenUndVerlierenNichts) {
    // The fixed seed makes every round the same on each run, so a failing round number in the
    // trace can be rerun.
    std::mt19937 zufall(17);
    const std::string zeichen = "abcdefghij-*+<=>!:;?";
    for (int runde = 0; runde < 300; ++runde) {
        std::vector<std::string> zeilen;
        for (int z = 0, n = static_cast<int>(zufall() % 12) + 1; z < n; ++z) {
            std::string zeile;
            for (int w = 0, m = static_cast<int>(zufall() % 8); w < m; ++w) {
                // About one word in seven is 1 to 110 characters long, so words that pass small
                // margins and come near L occur often. The rest are 1 to 9 characters.
                const std::size_t laenge = zufall() % 7 == 0 ? 1 + zufall() % 110 : 1 + zufall() % 9;
                std::string wort;
                for (std::size_t k = 0; k < laenge; ++k) wort.push_back(zeichen[zufall() % zeichen.size()]);
                // The input lines stay within 120 characters, the L given in the rules below.
                if (zeile.size() + wort.size() + 1 > 120) break;
                zeile += (zeile.empty() ? "" : " ") + wort;
            }
            zeilen.push_back(zeile);
        }
        // The margin ranges from 1 to 130, so some rounds use a margin above L. Stretching is on
        // in about half of the rounds.
        const editieren::absatz_regeln r{static_cast<int>(zufall() % 130) + 1, 120, zufall() % 2 == 0};
        SCOPED_TRACE("Runde " + std::to_string(runde) + ", Rand " + std::to_string(r.rand));
        const auto aus = editieren::formatiere_absaetze(zeilen, r);
        EXPECT_EQ(ohne_blanks(aus), ohne_blanks(zeilen));
        for (const std::string& z : aus) {
            EXPECT_LE(z.size(), 120u);
            // Only a line holding a single word may be longer than the margin.
            if (static_cast<int>(z.size()) > r.rand) {
                EXPECT_EQ(z.find(' '), std::string::npos) << z;
            }
        }
    }
}

class Formatieren : public FormatUmgebung {
protected:
    // Scripts the next word-wrap dialog: set both check boxes, type the margin, then press OK.
    static void umbruch_dialog(const std::string& rand, bool an, bool dehnen) {
        kopflos::skript_dialog(IDD_WORTUMBRUCH, [=](hwnd dlg) {
            dlg_setze_haken(dlg, IDC_UMBRUCH_AN, an);
            dlg_setze_haken(dlg, IDC_UMBRUCH_DEHNEN, dehnen);
            kopflos::tippe_text(dlg, IDC_UMBRUCH_RAND, rand);
            kopflos::klicke(dlg, IDC_UMBRUCH_OK);
        });
    }
    // Scripts the next text-format dialog. It picks the range with its button, sets stretching,
    // types the margin and presses OK.
    static void format_dialog(int bereich_knopf, const std::string& rand, bool dehnen) {
        kopflos::skript_dialog(IDD_TEXTFORMAT, [=](hwnd dlg) {
            kopflos::klicke(dlg, bereich_knopf);
            dlg_setze_haken(dlg, IDC_FORMAT_DEHNEN, dehnen);
            kopflos::tippe_text(dlg, IDC_FORMAT_RAND, rand);
            kopflos::klicke(dlg, IDC_FORMAT_OK);
        });
    }
};

TEST_F(Formatieren, RandUeberZeilenlaengeWird119MitMeldung) {
    oeffne({"x"});
    umbruch_dialog("150", true, false);
    befehl(IDM_WORTUMBRUCH);
    // 150 is over the line length, so the margin becomes 119, one less than L.
    EXPECT_EQ(format_werte().rechter_rand, 119);
    EXPECT_EQ(letzte_box(), "Rechter Rand fuer Wortumbruch\nkann nicht groesser sein\nals Zeilenlaenge des "
                            "Editors\n\nauf Zeilenlaenge-1 gesetzt");
    // With wrapping on, the menu item is checked and the F12 command is enabled.
    EXPECT_TRUE(menue_hat_haken(rahmen, IDM_WORTUMBRUCH));
    EXPECT_TRUE(menue_ist_aktiv(rahmen, IDM_FORMATIEREN));

    // The format dialog clamps its margin the same way, with its own message.
    format_dialog(IDC_FORMAT_GANZ, "150", false);
    befehl(IDM_TEXTFORMAT);
    EXPECT_EQ(format_werte().rechter_rand, 119);
    EXPECT_EQ(letzte_box().rfind("Rechter Rand fuer Formatieren\n", 0), 0u);
}

// A margin below 1 beeps and the dialog stays; the old margin is kept.
TEST_F(Formatieren, RandUnterEinsBleibtImDialog) {
    oeffne({"x"});
    const int pieps_vorher = pieps();
    // The script checks inside the dialog that OK with "0" did not close it, then cancels it.
    kopflos::skript_dialog(IDD_WORTUMBRUCH, [](hwnd dlg) {
        kopflos::tippe_text(dlg, IDC_UMBRUCH_RAND, "0");
        kopflos::klicke(dlg, IDC_UMBRUCH_OK);
        EXPECT_FALSE(kopflos::letzter_dialog()->beendet);
        kopflos::klicke(dlg, IDC_UMBRUCH_ABBRUCH);
    });
    befehl(IDM_WORTUMBRUCH);
    EXPECT_EQ(pieps(), pieps_vorher + 1);
    // The margin set before, 60, is kept.
    EXPECT_EQ(format_werte().rechter_rand, 60);
}

TEST_F(Formatieren, OhneEinstellungOderBereichMeldetF12Das) {
    oeffne({"ein Absatz"});
    befehl(IDM_FORMATIEREN);
    EXPECT_EQ(letzte_box(), "Zuerst Textformat einstellen\nzu formatierenden Textbereich\nangeben");
    // A format setting whose range is "none" gets its own message and leaves wrapping off.
    format_dialog(IDC_FORMAT_NICHT, "20", false);
    befehl(IDM_TEXTFORMAT);
    EXPECT_EQ(letzte_box(), "Zu formatierenden Textbereich nicht angegeben");
    EXPECT_FALSE(format_werte().umbruch_an);
}

// F12 formats the paragraph at the cursor, clears jump marks 3 to 7 and
// leaves the cursor on the empty line after it, so that F12 goes on.
TEST_F(Formatieren, F12FormatiertAbsatzFuerAbsatz) {
    oeffne({"eins zwei drei vier fuenf sechs", "sieben", "", "acht neun zehn elf zwoelf", "dreizehn"});
    for (int k = 0; k < 8; ++k) marken_von(id)[static_cast<std::size_t>(k)] = 4;
    format_dialog(IDC_FORMAT_ABSATZ, "15", false);
    befehl(IDM_TEXTFORMAT);
    EXPECT_TRUE(format_werte().umbruch_an);
    cursor(0, -1);
    befehl(IDM_FORMATIEREN);
    EXPECT_EQ(text(), (std::vector<std::string>{"eins zwei drei", "vier fuenf", "sechs sieben", "",
                                                "acht neun zehn elf zwoelf", "dreizehn"}));
    EXPECT_EQ(akt().crs_zeile, 3);
    // The first paragraph grows from two lines to three, so the kept marks 1, 2 and 8 move from 4
    // to 5. Marks 3 to 7 are cleared.
    EXPECT_EQ(marken_von(id), (std::array<std::int32_t, 8>{5, 5, -1, -1, -1, -1, -1, 5}));
    befehl(IDM_FORMATIEREN);
    EXPECT_EQ(text(), (std::vector<std::string>{"eins zwei drei", "vier fuenf", "sechs sieben", "",
                                                "acht neun zehn", "elf zwoelf", "dreizehn"}));
    EXPECT_EQ(akt().crs_zeile, 7);
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
    EXPECT_TRUE(tabellen_heil());
}

TEST_F(Formatieren, BlockUndGanzerTextNachFrage) {
    oeffne({"a b c d e f", "g h", "", "i j k l m n"});
    format_dialog(IDC_FORMAT_GANZ, "5", false);
    befehl(IDM_TEXTFORMAT);
    kopflos::antworte(ID_NEIN);
    befehl(IDM_FORMATIEREN);
    EXPECT_EQ(letzte_box(), "Den gesamten Text formatieren ?");
    // After "No" to the question, the text keeps its four lines.
    EXPECT_EQ(letzte_zeile_von(id), 3);

    format_dialog(IDC_FORMAT_BLOCK, "5", false);
    befehl(IDM_TEXTFORMAT);
    befehl(IDM_FORMATIEREN);
    EXPECT_EQ(letzte_box(), "Kein Block vorhanden");
    markierungen().block = {id, 3, 3};
    kopflos::antworte(ID_JA);
    befehl(IDM_FORMATIEREN);
    EXPECT_EQ(letzte_box(), "Block formatieren ?");
    EXPECT_EQ(text(), (std::vector<std::string>{"a b c d e f", "g h", "", "i j k", "l m n"}));
    // The one-line block is split into two lines, and the block's end moves from 3 to 4 to cover
    // both.
    EXPECT_EQ(markierungen().block.ende, 4);  // the block covers the formatted lines
}

// With stretching, the lines of one reformat get their blanks from alternating sides.
TEST_F(Formatieren, DehnenWechseltDieSeiteVonZeileZuZeile) {
    oeffne({"ab cd ef ab cd ef ab cd ef x"});
    format_dialog(IDC_FORMAT_ABSATZ, "9", true);
    befehl(IDM_TEXTFORMAT);
    format_werte().dehnen_von_rechts = false;
    cursor(0, -1);
    befehl(IDM_FORMATIEREN);
    // Each full line is "ab cd ef" (8 characters) and needs one blank at margin 9. The blank goes
    // to the left gap, then the right gap, then the left gap again. The last line "x" is not
    // stretched.
    EXPECT_EQ(text(), (std::vector<std::string>{"ab  cd ef", "ab cd  ef", "ab  cd ef", "x"}));
}

TEST_F(Formatieren, UmbruchBeimTippenNimmtDasWortMit) {
    oeffne({""});
    umbruch_dialog("12", true, false);
    befehl(IDM_WORTUMBRUCH);
    cursor(0, -1);
    tippe("Hallo schoene Welt");
    // "Hallo schoene" would be 13 characters, over margin 12, so "schoene" moves down to the next
    // line.
    EXPECT_EQ(text(), (std::vector<std::string>{"Hallo", "schoene Welt"}));
    EXPECT_EQ(akt().crs_zeile, 1);
    EXPECT_EQ(akt().crs_spalte, 11);
    // A word without a break character stays whole; typing goes on below.
    oeffne({""}, "b.zeb");
    cursor(0, -1);
    tippe("Regressionskoeffizient");
    EXPECT_EQ(text(), (std::vector<std::string>{"Regressionsko", "effizient"}));
    // With stretching, the line left behind is widened to the margin.
    oeffne({""}, "c.zeb");
    umbruch_dialog("12", true, true);
    befehl(IDM_WORTUMBRUCH);
    format_werte().dehnen_von_rechts = false;
    cursor(0, -1);
    tippe("ab cd ef gh ij");
    // "ab cd ef gh" is 11 characters, so the single extra blank goes into the leftmost gap.
    EXPECT_EQ(text(), (std::vector<std::string>{"ab  cd ef gh", "ij"}));
    // In mask mode the wrap dialog is refused.
    tabelle().schreibsperre = true;
    befehl(IDM_WORTUMBRUCH);
    EXPECT_EQ(letzte_box(), "Wortumbruch im Maskenmodus nicht moeglich");
    tabelle().schreibsperre = false;
    umbruch_dialog("12", false, false);
    befehl(IDM_WORTUMBRUCH);
    EXPECT_FALSE(menue_hat_haken(rahmen, IDM_WORTUMBRUCH));
    // With wrapping turned off, the check mark goes and the F12 command is disabled again.
    EXPECT_FALSE(menue_ist_aktiv(rahmen, IDM_FORMATIEREN));
}

}  // namespace
}  // namespace zebo::test
