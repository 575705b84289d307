// The lists and sections of ZEBO_RSC and the box files from outside data:
// both line ends, binary bytes, zero bytes, over-long lines, a file without
// its end mark, a folder in place of the file. Nothing crashes, nothing is
// read beyond the file, over-long box lines are cut at the line length.
#include <random>
#include <string>
#include <vector>

#include "dienste/basis.h"
#include "masks/resource_listen.h"
#include "plattform/kopflos/kopflos.h"
#include "tests/masks/masken_umgebung.h"

namespace zebo::test {
namespace {

class ResourceListen : public MaskenUmgebung {
protected:
    void SetUp() override {
        MaskenUmgebung::SetUp();
        setze_basis_ordner(basis.pfad());
        std::filesystem::create_directories(basis.datei("ZEBO_RSC"));
    }
    void schreibe_roh(const std::string& name, const std::string& bytes) {
        std::ofstream(basis.datei("ZEBO_RSC/" + name), std::ios::binary) << bytes;
    }
    TempOrdner basis;
};

TEST_F(ResourceListen, ZeilenendenUndMarken) {
    // LF only, CR LF, blanks after the mark, "$", a list number of four digits (no mark), the end mark.
    schreibe_roh("param.rsc", "Kopf\n#1\nfrei\r\nfix \r\n#2   \nnur 2\n#1234\nkeine Marke\n#3$\nOEM\n#-1\n#4\nnach dem Ende\n");
    const auto eins = masken::lies_resource_liste("param.rsc", 1);
    ASSERT_TRUE(eins);
    EXPECT_EQ(eins->eintraege, (std::vector<std::string>{"frei", "fix"}));
    EXPECT_EQ(masken::lies_resource_liste("param.rsc", 2)->eintraege,
              (std::vector<std::string>{"nur 2"}));  // any "#" line ends a list
    EXPECT_TRUE(masken::lies_resource_liste("param.rsc", 3)->oem_schrift);
    EXPECT_TRUE(masken::lies_resource_liste("param.rsc", 4)->eintraege.empty());
    // Sections: the text is the last line before the next mark; the last section needs the next mark.
    schreibe_roh("param2.rsc", "#00\r\nText 0\r\n#01\r\nKommentar\r\nText 1\r\n#02\r\nText 2\r\n#-1\r\n#03\r\n");
    std::string text;
    EXPECT_EQ(masken::lies_abschnitt("param2.rsc", 1, text), 1);
    EXPECT_EQ(text, "Text 1");
    EXPECT_EQ(masken::lies_abschnitt("param2.rsc", 2, text), -1);
    EXPECT_EQ(masken::lies_abschnitt("param2.rsc", 7, text), -1);
    EXPECT_EQ(masken::lies_abschnitt("param2.rsc", 975, text), -1);  // no code for 976
    EXPECT_TRUE(plattform::kopflos::boxen().empty());
    // A folder where the file should be counts as missing.
    std::filesystem::create_directories(basis.datei("ZEBO_RSC/inkknopf.rsc"));
    EXPECT_EQ(masken::lies_abschnitt("inkknopf.rsc", 1, text), 0);
    EXPECT_EQ(plattform::kopflos::letzte_box_text(), "Finde nicht Datei\n ..\\ZEBO_RSC\\inkknopf.rsc");
}

TEST_F(ResourceListen, ZufallsbytesUndLangeZeilen) {
    std::mt19937 zufall(20);
    for (int runde = 0; runde < 200; ++runde) {
        std::string bytes;
        const int laenge = static_cast<int>(zufall() % 3000);
        for (int k = 0; k < laenge; ++k) {
            const unsigned r = zufall() % 12;
            bytes += r == 0 ? '\n' : r == 1 ? '#' : r == 2 ? '0' + static_cast<char>(zufall() % 10) : static_cast<char>(zufall());
        }
        if (runde % 10 == 0) bytes += "\n#01\n" + std::string(100000, 'x') + "\n#02\n";
        schreibe_roh("param.rsc", bytes);
        std::string text;
        for (int n : {0, 1, 2, 9, 99}) {
            const auto liste = masken::lies_resource_liste("param.rsc", n);
            ASSERT_TRUE(liste);
            for (const std::string& e : liste->eintraege) EXPECT_EQ(e.find('\n'), std::string::npos);
            masken::lies_abschnitt("param.rsc", n, text);
        }
        if (runde % 10 == 0) {
            ASSERT_EQ(masken::lies_abschnitt("param.rsc", 1, text), 1);
            EXPECT_EQ(text.size(), 100000u);
        }
    }
}

// A box file with an over-long line and zero bytes opens; its lines are cut at the line length.
TEST_F(ResourceListen, BoxDateiMitLangenZeilen) {
    std::filesystem::create_directories(basis.datei("ZEBO_MSK"));
    std::ofstream(basis.datei("ZEBO_MSK/inklud05.ink"), std::ios::binary)
        << "  \xAD" + std::string(500, 'a') + std::string("\r\n  \xAD Feld [x\0y];\r\n   #\xF6#\r\n", 27);
    schreibe_roh("inkknopf.rsc", "#05\n Oeffne\n#06\n");
    lade_maske({maskenzeile_mit(knopf + "05p Oeffne"), "  " + bereich_ende});
    klicke_zelle(1, 3);
    ASSERT_EQ(letzte_zeile_von(id), 5);
    EXPECT_EQ(zeile(3).size(), static_cast<std::size_t>(tabelle().zeilen_laenge));
    EXPECT_EQ(zeile(4), maskenzeile_mit(" Feld [x y];"));
    klicke_zelle(1, 3);
    EXPECT_EQ(letzte_zeile_von(id), 2);
}

}  // namespace
}  // namespace zebo::test
