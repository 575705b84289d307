// Page-break marks with page numbers, setting one mark and removing them.
#include "editing/seitenumbruch.h"
#include "resources/befehle.h"
#include "resources/ids_formatieren.h"
#include "tests/editing/formatieren_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

class Seitenumbruch : public FormatUmgebung {
protected:
    static std::string marke() { return editieren::seitenumbruch_marke(); }
    void seiten_dialog(const std::string& laenge, bool seitenzahl) {
        kopflos::skript_dialog(IDD_SEITENUMBRUCH, [=](hwnd dlg) {
            dlg_setze_haken(dlg, IDC_SEITE_ZAHL, seitenzahl);
            kopflos::tippe_text(dlg, IDC_SEITE_LAENGE, laenge);
            kopflos::klicke(dlg, IDC_SEITE_OK);
        });
    }
};

TEST_F(Seitenumbruch, MarkeIst76ZeichenLang) {
    oeffne({""});
    const std::string m = marke();
    ASSERT_EQ(m.size(), 76u);
    EXPECT_EQ(static_cast<unsigned char>(m[0]), 246);
    EXPECT_EQ(m[1], '-');
    EXPECT_EQ(m.substr(2), std::string(74, '\xC4'));
}

// 200 lines, 60 lines a page from line 0: marks after lines 59, 119 and 179,
// each after an empty line and the page number at column 34.
TEST_F(Seitenumbruch, MarkenNach59_119_179MitSeitenzahlen) {
    const std::vector<std::string> anfang = nummerierte_zeilen(200);
    oeffne(anfang);
    cursor(0, -1);
    seiten_dialog("60", true);
    befehl(IDM_SEITENUMBRUCH_BIS_ENDE);
    std::vector<std::string> erwartet = anfang;
    for (int seite = 3; seite >= 1; --seite) {
        const auto nach = static_cast<std::ptrdiff_t>(seite * 60);
        erwartet.insert(erwartet.begin() + nach, {"", std::string(34, ' ') + "Seite " + std::to_string(seite), marke()});
    }
    EXPECT_EQ(text(), erwartet);
    EXPECT_EQ(zeile(61), "                                  Seite 1");

    // Removing them leaves the empty lines before the page numbers.
    befehl(IDM_SEITENUMBRUCH_LOESCHEN);
    std::vector<std::string> danach = anfang;
    for (int seite = 3; seite >= 1; --seite) danach.insert(danach.begin() + seite * 60, "");
    EXPECT_EQ(text(), danach);
    EXPECT_TRUE(tabellen_heil());
}

// A second run from the cursor line first removes the marks from there on.
TEST_F(Seitenumbruch, NeuerLaufErsetztDieMarkenAbCursor) {
    oeffne(nummerierte_zeilen(30));
    cursor(0, -1);
    seiten_dialog("10", false);
    befehl(IDM_SEITENUMBRUCH_BIS_ENDE);
    EXPECT_EQ(letzte_zeile_von(id), 31);  // marks after lines 9 and 19
    EXPECT_EQ(zeile(10), marke());
    EXPECT_EQ(zeile(21), marke());
    cursor(11, -1);
    seiten_dialog("5", false);
    befehl(IDM_SEITENUMBRUCH_BIS_ENDE);
    // Line 11 is "Zeile 10": marks after "Zeile 14", "19", "24"; the one above the cursor stays.
    EXPECT_EQ(zeile(10), marke());
    EXPECT_EQ(zeile(16), marke());
    EXPECT_EQ(zeile(15), "Zeile 14");
    EXPECT_EQ(zeile(22), marke());
    EXPECT_EQ(zeile(28), marke());
    EXPECT_EQ(letzte_zeile_von(id), 33);
}

TEST_F(Seitenumbruch, ZuGrosserAbstandUndSeitenlaengeUnterEins) {
    oeffne(nummerierte_zeilen(20));
    cursor(5, -1);
    seiten_dialog("15", false);  // 5 + 15 - 1 reaches the last line (19)
    befehl(IDM_SEITENUMBRUCH_BIS_ENDE);
    EXPECT_EQ(letzte_box(), "Zeilenabstand für Seitenumbruch zu gross");
    EXPECT_EQ(letzte_zeile_von(id), 19);

    // 0 and -3 beep and the dialog stays open; nothing changes.
    const int vorher = pieps();
    kopflos::skript_dialog(IDD_SEITENUMBRUCH, [](hwnd dlg) {
        for (const char* falsch : {"0", "-3", "zehn"}) {
            kopflos::tippe_text(dlg, IDC_SEITE_LAENGE, falsch);
            kopflos::klicke(dlg, IDC_SEITE_OK);
        }
        EXPECT_FALSE(kopflos::letzter_dialog()->beendet);
        kopflos::klicke(dlg, IDC_SEITE_ABBRUCH);
    });
    befehl(IDM_SEITENUMBRUCH_BIS_ENDE);
    EXPECT_EQ(pieps(), vorher + 3);
    EXPECT_EQ(letzte_zeile_von(id), 19);
}

TEST_F(Seitenumbruch, EineMarkeNachDerCursorzeile) {
    oeffne({"a", "b"});
    cursor(0, 0);
    befehl(IDM_SEITENUMBRUCH_SETZEN);
    EXPECT_EQ(text(), (std::vector<std::string>{"a", marke(), "b"}));
    // A line that only begins like a mark is no mark.
    schreibe_an(id, 2, 0, marke().substr(0, 10));
    befehl(IDM_SEITENUMBRUCH_LOESCHEN);
    EXPECT_EQ(letzte_zeile_von(id), 1);
    EXPECT_EQ(zeile(1).size(), 10u);
}

}  // namespace
}  // namespace zebo::test
