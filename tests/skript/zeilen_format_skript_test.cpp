// zebo --skript with the line commands, word wrap, reformat, page breaks,
// tabs and table frames: the built program in a fresh copy of the base folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/skript/skript_umgebung.h"

namespace zebo::test {
namespace {

class FormatSkript : public SkriptUmgebung {
protected:
    // The text file PROGS/t.txt (lines joined by CR LF), loaded before the script's lines.
    programm_lauf mit_text(const std::string& text, const std::string& skript) const {
        // The text is written as given, so lines must already end in CR LF.
        schreibe("PROGS/t.txt", text);
        return fuehre_aus("lade PROGS/t.txt\n" + skript);
    }
    // The text the last "zeige" wrote: from its title line on.
    std::string gezeigt(int zeilen) const {
        // The title line "zeige" writes: the quoted path of t.txt and the number of lines, so a
        // match also checks the line count.
        return "TEXT \"" + (basis_ / "PROGS" / "t.txt").string() + "\" " + std::to_string(zeilen) + "\n";
    }
    std::string datei() const { return lies("PROGS/t.txt"); }
};

TEST_F(FormatSkript, ZeilenLoeschenRestaurierenTrennenVerbinden) {
    const programm_lauf l = mit_text("eins\r\nzwei drei\r\nvier\r\n",
                                     "cursor 1 1\n"
                                     "taste Strg+Y\n"      // delete "eins"
                                     "cursor 2 1\n"
                                     "antworte ok\n"
                                     "erwarte \"Zeile kann nicht restauriert werden\\n\\nBeachte: Cursor muss sich in "
                                     "zu restaurierender Zeile befinden\"\n"
                                     "taste Alt+R\n"
                                     "cursor 1 1\n"
                                     "taste Alt+R\n"       // back on line 1
                                     "cursor 2 5\n"
                                     "taste Alt+T\n"       // "zwei" | " drei"
                                     "taste Alt+D\n"
                                     "taste Alt+B\n"       // the copy joins the line above
                                     "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    EXPECT_NE(l.aus.find(gezeigt(4) + "eins\nzwei\n drei drei\nvier\n"), std::string::npos) << l.aus;
}

TEST_F(FormatSkript, TextformatUndF12FormatierenDenAbsatz) {
    const programm_lauf l = mit_text(
        "Die Varianzanalyse prueft, ob sich die Mittelwerte mehrerer Gruppen unterscheiden.\r\n"
        "\r\n"
        "Zweiter Absatz.\r\n",
        "dialog 570 572=an 576=30 OK\n"
        "befehl 196\n"
        "cursor 1 1\n"
        "taste F12\n"
        "taste F12\n"
        "antworte ja\n"
        "taste F3\n"
        "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    // After the two F12 presses the first paragraph is wrapped into three lines, while the empty
    // line and the second paragraph stay as they were.
    EXPECT_NE(l.aus.find(gezeigt(5) +
                         "Die Varianzanalyse prueft, ob\nsich die Mittelwerte mehrerer\nGruppen unterscheiden.\n\n"
                         "Zweiter Absatz.\n"),
              std::string::npos)
        << l.aus;
    // The saved file keeps the new line breaks, each as CR LF.
    EXPECT_EQ(datei(), "Die Varianzanalyse prueft, ob\r\nsich die Mittelwerte mehrerer\r\nGruppen unterscheiden.\r\n\r\n"
                       "Zweiter Absatz.\r\n");
}

TEST_F(FormatSkript, WortumbruchBeimTippen) {
    const programm_lauf l = mit_text("\r\n",
                                     "dialog 555 557=an 558=20 562=aus OK\n"
                                     "befehl 195\n"
                                     "cursor 1 1\n"
                                     "tippe \"Mittelwert und Streuung der Stichprobe\"\n"
                                     "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    // Searched without the title line: the words typed on the single empty line have become three
    // lines.
    EXPECT_NE(l.aus.find("\nMittelwert und\nStreuung der\nStichprobe\n"), std::string::npos) << l.aus;
}

// Six lines: "a<Tab>b" and "Zeile 2" to "Zeile 6".
TEST_F(FormatSkript, ExpandierenUndSeitenumbruchMitSeitenzahl) {
    std::string text = "a\tb\r\n";
    for (int k = 2; k <= 6; ++k) text += "Zeile " + std::to_string(k) + "\r\n";
    const programm_lauf l = mit_text(text,
                                     "dialog 447 448=8 OK\n"
                                     "antworte ok\n"
                                     "erwarte \"fertig\"\n"
                                     "befehl 200\n"
                                     "cursor 1 1\n"
                                     "dialog 914 915=3 209=an OK\n"
                                     "befehl 190\n"
                                     "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    // The marker line is built in a loop because "─" takes several bytes in UTF-8 and cannot be
    // repeated by std::string's count-and-char constructor.
    const std::string marke = "÷-" + [] {
        std::string s;
        for (int k = 0; k < 74; ++k) s += "─";
        return s;
    }();
    EXPECT_NE(l.aus.find(gezeigt(9) + "a       b\nZeile 2\nZeile 3\n\n" + std::string(34, ' ') + "Seite 1\n" + marke +
                         "\nZeile 4\nZeile 5\nZeile 6\n"),
              std::string::npos)
        << l.aus;
}

TEST_F(FormatSkript, TabellenRahmenMitDemZiffernblock) {
    const programm_lauf l = mit_text("\r\n",
                                     "befehl 207\n"
                                     "cursor 1 1\n"
                                     "taste Ziffernblock7\ntaste Ziffernblock0\ntaste Ziffernblock9\n"
                                     "cursor 2 1\n"
                                     "taste ZiffernblockKomma\ntaste Ziffernblock5\ntaste ZiffernblockKomma\n"
                                     "befehl 207\n"
                                     "taste Ziffernblock1\n"  // switched off: the digit is typed
                                     "zeige\n");
    ASSERT_EQ(l.status, 0) << l.fehler << l.aus;
    // While the mode is on, the keys 7, 0 and 9 draw the top "┌─┐" and Komma, 5, Komma draw "│┼│";
    // after the second befehl 207 the key 1 types the digit.
    EXPECT_NE(l.aus.find(gezeigt(2) + "┌─┐\n│┼│1\n"), std::string::npos) << l.aus;
}

}  // namespace
}  // namespace zebo::test
