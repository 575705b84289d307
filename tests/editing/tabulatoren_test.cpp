// Compressing blanks into tabs, expanding tabs, and ANSI to OEM.
#include <random>

#include "dienste/einstellungen.h"
#include "editing/tabulatoren.h"
#include "resources/befehle.h"
#include "resources/ids_formatieren.h"
#include "tests/editing/formatieren_umgebung.h"

namespace zebo::test {
namespace {

using namespace plattform;

TEST(Tabulatoren, ExpandierenBisZurNaechstenTabposition) {
    struct fall {
        const char* ein;
        int w;
        const char* aus;
    };
    // Each tab fills to the next multiple of w: "abc" ends at column 3, so 5 blanks reach 8;
    // "abcdefgh" already ends at 8, so the tab goes on to 16; two tabs of width 3 give 6 blanks;
    // width 1 gives one blank per tab.
    for (const fall f : {fall{"abc\tX", 8, "abc     X"}, fall{"abcdefgh\tX", 8, "abcdefgh        X"},
                         fall{"\t\tX", 3, "      X"}, fall{"a\tb\tc", 1, "a b c"}, fall{"ohne", 8, "ohne"}}) {
        SCOPED_TRACE(f.ein);
        std::string aus;
        ASSERT_TRUE(editieren::expandiert(f.ein, f.w, 120, aus));
        EXPECT_EQ(aus, f.aus);
    }
    std::string aus;
    // 115 characters and a tab reach column 120, and "y" makes 121 characters, more than the limit
    // of 120, so expanding fails.
    EXPECT_FALSE(editieren::expandiert(std::string(115, 'x') + "\ty", 8, 120, aus));
}

// Compressed text expands to what it was (columns of a table stay in place).
TEST(Tabulatoren, KomprimierenUndExpandierenGebenDenTextZurueck) {
    const std::vector<std::string> zeilen{"Name    Alter   Gewicht", "Meier   45      80.5",
                                          "  x             y", "a b c d", "Mittelwert      =  12.75"};
    for (const std::string& z : zeilen) {
        SCOPED_TRACE(z);
        const std::string k = editieren::komprimiert(z, 8);
        EXPECT_LE(k.size(), z.size());
        std::string zurueck;
        ASSERT_TRUE(editieren::expandiert(k, 8, 120, zurueck));
        EXPECT_EQ(zurueck, z);
    }
    // "Meier" plus 3 blanks reaches column 8 and "45" plus 6 blanks reaches 16, so each of these
    // runs becomes one tab.
    EXPECT_EQ(editieren::komprimiert("Meier   45      80.5", 8), "Meier\t45\t80.5");
    // The single blank after "abcdefg" also ends on column 8, yet it is not turned into a tab.
    EXPECT_EQ(editieren::komprimiert("abcdefg x", 8), "abcdefg x");  // one blank stays a blank
}

// Random lines of words and runs of blanks: whatever the tab width, the
// compressed line expands to the line it was.
TEST(Tabulatoren, ZufallszeilenUeberlebenKomprimierenUndExpandieren) {
    // A fixed seed repeats the same 2000 lines on every run, so a failure can be traced.
    std::mt19937 zufall(452);
    for (int runde = 0; runde < 2000; ++runde) {
        std::string z;
        while (z.size() < 100) z += zufall() % 3 ? std::string(1 + zufall() % 12, ' ') : std::string(1 + zufall() % 6, 'w');
        // Lines of 1 to 100 characters, and the last character is made a non-blank.
        z.resize(zufall() % 100 + 1);
        if (z.back() == ' ') z.back() = 'e';
        // Tab widths from 2 to 10.
        const int w = static_cast<int>(zufall() % 9) + 2;
        const std::string k = editieren::komprimiert(z, w);
        std::string zurueck;
        ASSERT_TRUE(editieren::expandiert(k, w, 120, zurueck));
        ASSERT_EQ(zurueck, z) << "Breite " << w << ", komprimiert \"" << k << "\"";
    }
}

class TabBefehle : public FormatUmgebung {};

TEST_F(TabBefehle, ExpandierenFragtBeiZuLangerZeileUndStopptBeiNein) {
    oeffne({"a\tb", std::string(118, 'x') + "\ty", "c\td", std::string(118, 'x') + "\ty", "e\tf"});
    dialog_wert(IDD_EXPANDIEREN, IDC_EXPANDIEREN_WEITE, "4", IDC_EXPANDIEREN_OK);
    kopflos::antworte(ID_JA);
    kopflos::antworte(ID_NEIN);
    befehl(IDM_EXPANDIEREN);
    const auto& b = kopflos::boxen();
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[b.size() - 2].text, "Zeile 2\nkann nicht expandiert werden\nZeile w\xC2\x81rde zu lang\n\nWeitermachen ?");
    EXPECT_EQ(b.back().text.rfind("Zeile 4\n", 0), 0u);
    EXPECT_EQ(text(), (std::vector<std::string>{"a   b", std::string(118, 'x') + "\ty", "c   d",
                                                std::string(118, 'x') + "\ty", "e\tf"}));
    EXPECT_EQ(akt().crs_zeile, 3);
    EXPECT_EQ(einstellungen().kompress_tab_weite, 4);  // stored back
}

// Width 0 to expand and width 1 to compress change no line and show no box.
TEST_F(TabBefehle, BreiteNullTutNichtsUndFertigAmEnde) {
    oeffne({"a\tb", "c       d"});
    const std::size_t boxen = box_zahl();
    dialog_wert(IDD_EXPANDIEREN, IDC_EXPANDIEREN_WEITE, "0", IDC_EXPANDIEREN_OK);
    befehl(IDM_EXPANDIEREN);
    dialog_wert(IDD_KOMPRIMIEREN, IDC_KOMPRIMIEREN_WEITE, "1", IDC_KOMPRIMIEREN_OK);
    befehl(IDM_KOMPRIMIEREN);
    EXPECT_EQ(box_zahl(), boxen);
    EXPECT_EQ(text(), (std::vector<std::string>{"a\tb", "c       d"}));
    EXPECT_EQ(einstellungen().kompress_tab_weite, 1);  // a sound width, so it is kept

    // With width 4 the 7 blanks after "c" reach tab positions 4 and 8, so they become two tabs;
    // the box "fertig" ends the run.
    dialog_wert(IDD_KOMPRIMIEREN, IDC_KOMPRIMIEREN_WEITE, "4", IDC_KOMPRIMIEREN_OK);
    befehl(IDM_KOMPRIMIEREN);
    EXPECT_EQ(letzte_box(), "fertig");
    EXPECT_EQ(text(), (std::vector<std::string>{"a\tb", "c\t\td"}));
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
}

TEST_F(TabBefehle, AnsiNachOemNurImOemModusUndNachFrage) {
    oeffne({"Gr\xFC\xDF" "e", "Ma\xDF"});  // "Grüße", "Maß" in code page 1252
    einstellungen().ansi_modus = true;
    // In ANSI mode the conversion is refused with a box and no line changes.
    befehl(IDM_ANSI_NACH_ASCII);
    EXPECT_EQ(letzte_box(), "Zebo arbeitet im Ansi-Modus\nUmwandlung in ASCII-Code nicht moeglich");
    einstellungen().ansi_modus = false;
    // Answering "Nein" to the question leaves the text as it was; only "Ja" converts both lines.
    kopflos::antworte(ID_NEIN);
    befehl(IDM_ANSI_NACH_ASCII);
    EXPECT_EQ(zeile(0), "Gr\xFC\xDF" "e");
    kopflos::antworte(ID_JA);
    befehl(IDM_ANSI_NACH_ASCII);
    EXPECT_EQ(letzte_box(), "fertig");
    EXPECT_EQ(text(), (std::vector<std::string>{"Gr\x81\xE1" "e", "Ma\xE1"}));
    EXPECT_EQ(tabelle().slots[id].geaendert, 1);
}

}  // namespace
}  // namespace zebo::test
