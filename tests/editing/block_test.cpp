// Marks and blocks: setting them, copy/move/delete within a window and into
// another one, the marks following other line changes, and the clipboard.
#include <string>
#include <vector>

#include "plattform/kopflos/kopflos.h"
#include "resources/befehle.h"
#include "resources/ids_datei.h"
#include "tests/textwin/ansicht_umgebung.h"
#include "textwin/markierungen.h"

namespace zebo::test {
namespace {

using namespace plattform;

// Fixture that drives the editor through menu commands and reads the results back through the
// window helpers of AnsichtUmgebung.
class Block : public AnsichtUmgebung {
protected:
    // Sends b as a menu command to ziel, or to h when ziel is 0. It then pumps the message queue
    // so that the command's effects are complete before the test checks them.
    void befehl(int b, plattform::hwnd ziel = 0) {
        sende(ziel ? ziel : h, N_BEFEHL, befehl_wparam(b, Q_MENUE));
        kopflos::pumpe();
    }
    std::vector<std::string> text(int fenster) const {
        std::vector<std::string> z;
        for (std::int64_t i = 0; i <= letzte_zeile_von(fenster); ++i) z.push_back(text_von(fenster, i));
        return z;
    }
    // One block mark is shared by all windows; its fenster member tells which window holds it, as
    // the cross-window tests check.
    static const block_marke& block() { return markierungen().block; }
    // Lines 0..n-1 of window id become the block n..m.
    void markiere(std::int32_t von, std::int32_t bis) {
        cursor(von, -1);
        befehl(IDM_BLOCK_ANFANG);
        cursor(bis, -1);
        befehl(IDM_BLOCK_ENDE);
    }
};

// Each line's text is its own index, so after a move the text shows where every original line
// went.
std::vector<std::string> zahlen(int n) {
    std::vector<std::string> z;
    for (int k = 0; k < n; ++k) z.push_back(std::to_string(k));
    return z;
}

TEST_F(Block, KopieInSichSelbstNurAmRandErlaubt) {
    struct fall {
        std::int32_t cursor;
        bool erlaubt;
    };
    // The block is 10..12 and the copy goes below the cursor line. Cursor 9 puts the copy at 10
    // and cursor 12 puts it right after the block, while 10 and 11 would land inside the block.
    for (const fall f : {fall{9, true}, fall{10, false}, fall{11, false}, fall{12, true}}) {
        SCOPED_TRACE(f.cursor);
        // Each case opens its own window under its own file name.
        oeffne(zahlen(20), "k" + std::to_string(f.cursor) + ".zeb");
        markiere(10, 12);
        // Clears the recorded boxes so that the empty check below sees only what the copy shows.
        kopflos::boxen_leeren();
        cursor(f.cursor, 3);
        befehl(IDM_BLOCK_KOPIEREN);
        if (f.erlaubt) {
            // 20 lines plus 3 copied lines make the last index 22.
            EXPECT_EQ(letzte_zeile_von(id), 22);
            EXPECT_EQ(text_von(id, f.cursor + 1), "10");
            EXPECT_EQ(block().anfang, f.cursor + 1);  // the mark is on the copy
            EXPECT_EQ(akt().crs_spalte, -1);
            EXPECT_TRUE(kopflos::boxen().empty());
        } else {
            EXPECT_EQ(letzte_box(), "Block kann nicht in sich selbst kopiert oder verschoben werden");
            EXPECT_EQ(text(id), zahlen(20));
        }
    }
}

// A move above the block in its own window deletes the block's lines, not
// the lines that the insertion pushed into their place.
TEST_F(Block, VerschiebenNachObenUndNachUnten) {
    oeffne(zahlen(20));
    markiere(10, 12);
    cursor(5, -1);
    befehl(IDM_BLOCK_VERSCHIEBEN);
    EXPECT_EQ(text(id), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "10", "11", "12", "6", "7", "8",
                                                  "9", "13", "14", "15", "16", "17", "18", "19"}));
    EXPECT_EQ(block().anfang, 6);
    EXPECT_EQ(block().ende, 8);
    cursor(15, -1);
    befehl(IDM_BLOCK_VERSCHIEBEN);
    EXPECT_EQ(text(id), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "13", "14",
                                                  "15", "10", "11", "12", "16", "17", "18", "19"}));
    EXPECT_EQ(block().anfang, 13);
    // The changed flag is still 1 after two moves.
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
}

TEST_F(Block, KopieUndVerschiebenInEinAnderesFenster) {
    const int quelle = oeffne({"a", "b", "c"}, "quelle.zeb");
    markiere(1, 2);
    const int ziel = oeffne({"x", "y"}, "ziel.zeb");
    ASSERT_EQ(tabelle().aktives_fenster, ziel);
    cursor(0, -1);
    // Queues Yes for the question the copy asks because the block lies in another window.
    kopflos::antworte(ID_JA);
    befehl(IDM_BLOCK_KOPIEREN);
    EXPECT_EQ(kopflos::boxen().back().text.rfind("Block ist in anderem Fenster:\n", 0), 0u);
    EXPECT_EQ(text(ziel), (std::vector<std::string>{"x", "b", "c", "y"}));
    EXPECT_EQ(text(quelle), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(block().fenster, ziel);

    // Back again as a move: the question names the move, the source goes.
    setze_fokus(tabelle().slots[quelle].fenster_hwnd);
    kopflos::pumpe();
    h = tabelle().slots[quelle].fenster_hwnd;
    cursor(0, -1);
    kopflos::antworte(ID_JA);
    befehl(IDM_BLOCK_VERSCHIEBEN);
    EXPECT_NE(kopflos::boxen().back().text.find("\n\nBeim Verschieben wird der Ursprung geloescht\n\n"), std::string::npos);
    EXPECT_EQ(text(quelle), (std::vector<std::string>{"a", "b", "c", "b", "c"}));
    EXPECT_EQ(text(ziel), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(block().fenster, quelle);
    EXPECT_EQ(block().anfang, 1);
    EXPECT_TRUE(tabellen_heil());
}

TEST_F(Block, LoeschenMitFrageGrafikfrageUndLetzterZeile) {
    oeffne({"a", "?1 Grafik", "b", "?2", "c"});
    markierungen().block = {id, 1, 3};  // set directly: the block end refuses a graph without its button
    // The answer No goes to the graph warning that this delete shows.
    kopflos::antworte(ID_NEIN);
    befehl(IDM_BLOCK_LOESCHEN);
    EXPECT_EQ(letzte_box().rfind("Der markierte Block enthält Grafiken oder Teile von Grafiken\n", 0), 0u);
    EXPECT_EQ(letzte_zeile_von(id), 4);
    EXPECT_EQ(block().anfang, -1);  // No removes the mark only

    markiere(0, 0);
    kopflos::antworte(ID_JA);
    befehl(IDM_BLOCK_LOESCHEN);
    EXPECT_EQ(letzte_box(), "Wollen Sie wirklich den Block loeschen?");
    EXPECT_EQ(text_von(id, 0), "?1 Grafik");

    // Everything as block and deleted: one empty line 0 stays.
    befehl(IDM_ALLES_ALS_BLOCK);
    // Two Yes answers are queued for the questions this delete may ask about the graph lines and
    // about the deletion.
    kopflos::antworte(ID_JA);
    kopflos::antworte(ID_JA);
    befehl(IDM_BLOCK_LOESCHEN);
    EXPECT_EQ(letzte_zeile_von(id), 0);
    // letztpos -1 means the remaining line holds no character.
    EXPECT_EQ(letztpos_von(id, 0), -1);
    EXPECT_TRUE(tabellen_heil());

    // The delete cleared the mark, so a second delete finds no block.
    befehl(IDM_BLOCK_LOESCHEN);
    EXPECT_EQ(letzte_box(), "Kein Block vorhanden");
}

TEST_F(Block, BlockendeVorDemAnfangUndGrafikPruefung) {
    std::vector<std::string> z = zahlen(20);
    z[10] = "?1";
    z[13] = "?2";
    oeffne(z);
    struct fall {
        std::int32_t von, bis;
        const char* meldung;
    };
    const fall faelle[] = {
        {8, 5, "Kein Blockanfang vorhanden\noder Blockanfang steht hinter Blockende"},
        {6, 15,
         "Der Block enthält Grafiken\nDer Grafikknopf in Zeile 5 muss in den Block mit eingeschlossen werden\n"
         "Markieren Sie den Block nochmals"},
        {2, 11,
         "Der Block enthält Grafiken\nDer Block endet jedoch oberhalb des Grafikendes\nDas Grafikende befindet sich "
         "in Zeile 14\nMarkieren Sie den Block nochmals"},
        {8, 12,
         "Der Block enthält Grafiken\nDer Grafikknopf muss in den Block mit eingeschlossen werden\nund das "
         "Blockende muss nach dem Grafikende markiert werden\nMarkieren Sie den Block nochmals"},
    };
    // Each refused end leaves no mark, so the next case starts unmarked.
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        markiere(f.von, f.bis);
        EXPECT_EQ(letzte_box(), f.meldung);
        EXPECT_EQ(block().anfang, -1);
    }
    kopflos::boxen_leeren();
    // Block 4..13 takes in index 4 and ends on the graph end, so it is accepted without a box.
    markiere(4, 13);
    EXPECT_TRUE(kopflos::boxen().empty());
    EXPECT_EQ(block().ende, 13);
}

// Marks follow lines inserted and removed by other operations (Enter, line
// delete), and a mark whose lines went is no mark.
TEST_F(Block, MarkierungenFolgenAnderenZeilenaenderungen) {
    oeffne(zahlen(10));
    markiere(5, 7);
    cursor(2, 0);
    tippe("\r");
    EXPECT_EQ(block().anfang, 6);
    EXPECT_EQ(block().ende, 8);
    entferne_zeilen(id, 7, 9);
    EXPECT_EQ(block().anfang, 6);
    EXPECT_EQ(block().ende, 6);
    entferne_zeilen(id, 6, 6);
    // Once all its lines are removed the mark is no longer valid, and the copy command treats it
    // as absent.
    EXPECT_FALSE(gueltig(block()));
    befehl(IDM_BLOCK_KOPIEREN);
    EXPECT_EQ(letzte_box(), "Kein Block vorhanden");
}

TEST_F(Block, StrgKlickSetztAnfangUndEndeEscEntferntAlles) {
    oeffne(zahlen(10));
    const auto klick = [&](std::int32_t zeile, int flags) {
        // A press and a release at a fixed x, with a y that the window maps to line zeile, as the
        // checks show.
        const lparam lp = mache_lparam(4 + 8 * 2 + 1, zeile * 16 + 1);
        sende(h, N_MAUS_LINKS_RUNTER, MK_LINKS | flags, lp);
        sende(h, N_MAUS_LINKS_HOCH, 0, lp);
    };
    // Two Ctrl clicks set the block start and end; with Alt added, they set the lines of the
    // rectangle mark instead.
    klick(2, MK_STRG);
    klick(4, MK_STRG);
    EXPECT_EQ(block().anfang, 2);
    EXPECT_EQ(block().ende, 4);
    klick(6, MK_STRG | MK_ALT);
    klick(8, MK_STRG | MK_ALT);
    EXPECT_EQ(markierungen().rechteck.zeile1, 6);
    EXPECT_EQ(markierungen().rechteck.zeile2, 8);
    // Esc is sent both as a key and as a typed character; afterwards neither the block nor the
    // rectangle belongs to any window.
    taste(TASTE_ESC);
    tippe("\x1b");
    EXPECT_EQ(block().fenster, -1);
    EXPECT_EQ(markierungen().rechteck.fenster, -1);
}

// A result with an embedded graph: button line, the picture frame "?1".."?2",
// and further down the graph's data from its label line to its end line.
std::vector<std::string> ergebnis_mit_grafik() {
    const std::string marke(1, '\xF6');
    // Index 2 is the button line. Indices 3..7 hold text, 8..10 the frame, 11 weiter, 12..15 the
    // data from label line to end line, and 16 Ende.
    std::vector<std::string> z{"Anfang", "x", std::string(35, ' ') + "Grafik  1     *" + marke + "1 Grafik zeigen"};
    for (int k = 0; k < 5; ++k) z.push_back("Text " + std::to_string(k));
    z.insert(z.end(), {"?1", "Bild", "?2", "weiter", marke + "Grafik  1             0", marke + "1-----", "4711",
                       marke + "2-----", "Ende"});
    return z;
}

TEST_F(Block, BlockMitGrafikNimmtDieGrafikdatenMit) {
    const std::vector<std::string> quelle = ergebnis_mit_grafik();
    const int a = oeffne(quelle, "ergebnis.erg");
    // Block 2..10 covers the button line through the frame end ?2.
    markierungen().block = {a, 2, 10};
    befehl(IDM_ABLAGE_BLOCK);
    ASSERT_TRUE(kopflos::ablage().text.has_value());
    // In the clipboard the data lines follow ?2 directly, skipping weiter, and each marker byte
    // arrives as two UTF-8 bytes.
    EXPECT_NE(kopflos::ablage().text->find("?2\n\xC3\xB7Grafik  1             0\n\xC3\xB7" "1-----\n4711\n"),
              std::string::npos);

    const int b = oeffne({"ziel"}, "ziel.zeb");
    cursor(0, -1);
    kopflos::antworte(ID_JA);
    befehl(IDM_BLOCK_KOPIEREN);
    std::vector<std::string> erwartet{"ziel"};
    erwartet.insert(erwartet.end(), quelle.begin() + 2, quelle.begin() + 11);
    erwartet.insert(erwartet.end(), quelle.begin() + 12, quelle.begin() + 16);
    EXPECT_EQ(text(b), erwartet);
    EXPECT_EQ(block().anfang, 1);
    EXPECT_EQ(block().ende, 9);  // the mark holds the block, the data follow it

    struct fall {
        std::int32_t von, bis;
        const char* meldung;
    };
    // Block 4..10 leaves out the button at index 2, and block 2..9 stops above ?2 at index 10;
    // both copies are refused.
    const fall faelle[] = {
        {4, 10, "Der zu bildende Block enthält Grafiken\nDer Grafikknopf muss in den Block mit eingeschlossen "
                "werden\nBlock kann nicht gebildet werden"},
        {2, 9, "Der zu bildende Block enthält Grafiken\nDer Block endet jedoch oberhalb des Grafikendes\n"
               "Markieren Sie den Block noch ein Mal"},
    };
    for (const fall& f : faelle) {
        markierungen().block = {a, f.von, f.bis};
        kopflos::antworte(ID_JA);
        befehl(IDM_BLOCK_KOPIEREN);
        EXPECT_EQ(letzte_box(), f.meldung);
        EXPECT_EQ(letzte_zeile_von(b), 13);  // nothing was copied
    }
    std::vector<std::string> ohne_daten = quelle;
    ohne_daten.resize(12);
    const int c = oeffne(ohne_daten, "ohne.erg");
    markierungen().block = {c, 2, 10};
    // The copy must go into window b, so h and the focus move there.
    h = tabelle().slots[b].fenster_hwnd;
    setze_fokus(h);
    kopflos::pumpe();
    kopflos::antworte(ID_JA);
    befehl(IDM_BLOCK_KOPIEREN);
    EXPECT_EQ(letzte_box(), "Der zu bildende Block enthält Grafiken\nFinde nicht Grafikdaten\nBlock kann nicht gebildet werden");
    EXPECT_EQ(letzte_zeile_von(b), 13);
}

TEST_F(Block, GrafikdatenNachNummerUndKennungOderAusDatei) {
    // The data of another graph with the same number but another id come
    // first; the button's id (columns 50 to 58) decides.
    const std::string marke(1, '\xF6');
    std::vector<std::string> quelle = ergebnis_mit_grafik();
    // 35 blanks plus "Grafik  1" plus 6 blanks make 50 columns, so the id 512 fills columns 50 to
    // 58.
    quelle[2] = std::string(35, ' ') + "Grafik  1" + std::string(6, ' ') + "      512";
    // The inserted foreign data with id 511 take indices 12..15 and push the original data to
    // 16..19, whose label line then gets id 512.
    quelle.insert(quelle.begin() + 12, {marke + "Grafik  1           511", marke + "1-----", "4711 fremd", marke + "2-----"});
    quelle[16] = marke + "Grafik  1           512";
    const int a = oeffne(quelle, "ergebnis.erg");
    const int b = oeffne({"ziel"}, "ziel.zeb");
    markierungen().block = {a, 2, 10};
    cursor(0, -1);
    kopflos::antworte(ID_JA);
    befehl(IDM_BLOCK_KOPIEREN);
    std::vector<std::string> erwartet{"ziel"};
    erwartet.insert(erwartet.end(), quelle.begin() + 2, quelle.begin() + 11);
    // Only the data at 16..19, which carry the button's id 512, are taken along, not the earlier
    // ones.
    erwartet.insert(erwartet.end(), quelle.begin() + 16, quelle.begin() + 20);
    EXPECT_EQ(text(b), erwartet);
    // A graph whose button names a graph file has no data in the text to take along.
    quelle[2] = std::string(35, ' ') + "Grafik  1" + std::string(16, ' ') + "\"umsatz.grf\"";
    quelle.resize(12);
    const int c = oeffne(quelle, "datei.erg");
    const int d = oeffne({"ziel"}, "ziel2.zeb");
    markierungen().block = {c, 2, 10};
    cursor(0, -1);
    kopflos::antworte(ID_JA);
    befehl(IDM_BLOCK_KOPIEREN);
    // Without data lines the copy brings only the nine block lines below ziel, so the last index
    // is 9.
    EXPECT_EQ(letzte_zeile_von(d), 9);
}

TEST_F(Block, ZwischenablageBlockRechteckUndEinfuegen) {
    oeffne({"ab", "", "cd", "abcdefg", "ab"});
    markiere(0, 2);
    befehl(IDM_ABLAGE_BLOCK);
    EXPECT_EQ(kopflos::ablage().text, std::optional<std::string>("ab\n\ncd"));
    auto& r = markierungen().rechteck;
    // Rows 3 and 4 with columns 3 to 5 give def from abcdefg and nothing from the short ab. The
    // text therefore ends with a newline and an empty row, as the expected text shows.
    r = {id, 3, 4, 3, 5};
    befehl(IDM_ABLAGE_RECHTECK);
    EXPECT_EQ(kopflos::ablage().text, std::optional<std::string>("def\n"));

    // Umlauts of the OEM window reach the clipboard as Unicode and come back.
    oeffne({std::string("Gr\x81n")}, "oem.zeb");
    // Marks the cursor line as the block, so the whole line goes to the clipboard.
    befehl(IDM_ZEILE_ALS_BLOCK);
    befehl(IDM_ABLAGE_BLOCK);
    EXPECT_EQ(kopflos::ablage().text, std::optional<std::string>("Gr\xC3\xBCn"));
}

TEST_F(Block, EinfuegenTrenntZeilenUndMarkiertSieAlsBlock) {
    struct fall {
        const char* ablage;
        std::vector<std::string> zeilen;
    };
    // CR LF, a lone CR and a lone LF each end a line, and a trailing LF leaves an empty last line.
    const fall faelle[] = {{"x\r\ny", {"x", "y"}}, {"x\ry", {"x", "y"}}, {"x\ny\n", {"x", "y", ""}}};
    for (const fall& f : faelle) {
        oeffne(zahlen(10), std::string("e") + std::to_string(f.zeilen.size()) + ".zeb");
        ablage_inhalt i;
        i.text = f.ablage;
        kopflos::ablage_von_aussen(i);
        cursor(5, 2);
        befehl(IDM_ABLAGE_EINFUEGEN);
        for (std::size_t k = 0; k < f.zeilen.size(); ++k) EXPECT_EQ(text_von(id, 6 + k), f.zeilen[k]) << f.ablage;
        EXPECT_EQ(text_von(id, 6 + f.zeilen.size()), "6");
        EXPECT_EQ(block().anfang, 6);
        EXPECT_EQ(block().ende, 5 + static_cast<std::int32_t>(f.zeilen.size()));
        // Cleared before closing so that the window closes as unchanged; the next case then opens
        // a new window.
        tabelle().slots[id].geaendert = 0;
        close_window(id);
    }
}

TEST_F(Block, EinfuegenUeberlangerZeileMitMarkeUndDialog) {
    oeffne({"a"});
    ablage_inhalt i;
    i.text = std::string(250, 'z');
    kopflos::ablage_von_aussen(i);
    befehl(IDM_ABLAGE_EINFUEGEN);
    EXPECT_EQ(letzte_zeile_von(id), 5);
    EXPECT_EQ(letztpos_von(id, 1), 119);
    EXPECT_EQ(text_von(id, 2), "@@@@@");
    EXPECT_EQ(letztpos_von(id, 3), 119);
    EXPECT_EQ(text_von(id, 4), "@@@@@");
    EXPECT_EQ(text_von(id, 5), std::string(10, 'z'));
    EXPECT_EQ(kopflos::gezeigte_dialoge().back(), IDD_ZEILEN_ZU_LANG);

    // With an empty clipboard the paste stops with a box.
    kopflos::ablage_von_aussen({});
    befehl(IDM_ABLAGE_EINFUEGEN);
    EXPECT_EQ(letzte_box(), "Zwischenablage ist leer");
}

}  // namespace
}  // namespace zebo::test
