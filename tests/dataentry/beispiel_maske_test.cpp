// The delivered example mask in ZEBO_EMK: it passes its own check, its
// program is the one the mask generates, and its data read back whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dataentry/datendatei.h"
#include "dataentry/fenster_maske.h"
#include "dataentry/masken_pruefung.h"
#include "dataentry/programm_text.h"
#include "plattform/kopflos/kopflos.h"

namespace zebo::test {
namespace {

using namespace dateneingabe;
namespace fs = std::filesystem;
namespace kopflos = plattform::kopflos;

const fs::path ordner = fs::path(ZEBO_QUELLEN) / "resources" / "basis" / "ZEBO_EMK";

std::string lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Lines of a CR LF text; false when a line ends otherwise.
bool crlf_zeilen(const std::string& text, std::vector<std::string>& zeilen) {
    zeilen.clear();
    std::size_t a = 0;
    for (std::size_t e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) {
        if (e == a || text[e - 1] != '\r') return false;
        zeilen.push_back(text.substr(a, e - a - 1));
    }
    if (a < text.size()) zeilen.push_back(text.substr(a));
    return text.find('\r') == std::string::npos || text.back() == '\n';
}

TEST(BeispielMaske, PrueftSichErzeugtIhrProgrammUndLiestIhreDaten) {
    kopflos::installiere();
    std::vector<std::string> zeilen;
    ASSERT_TRUE(crlf_zeilen(lies(ordner / "FRAGEBOG.EMK"), zeilen));
    const std::vector<std::string> vorher = zeilen;
    eingabe_maske m;
    std::vector<feld_ort> felder;
    ASSERT_TRUE(pruefe_maske(zeilen, 120, pruef_anlass::laden, m, felder));
    EXPECT_TRUE(kopflos::boxen().empty());
    EXPECT_EQ(zeilen, vorher);  // no width needed correcting
    EXPECT_EQ(m.variablen_zahl, 7);
    EXPECT_EQ(m.datendatei, "ZEBO_EMK/FRAGEBOG.FRE");
    EXPECT_EQ(lies(ordner / "FRAGEBOG.ZEB"), mit_crlf(programm_text(m)));

    const std::string daten = lies(ordner / "FRAGEBOG.FRE");
    std::vector<datensatz> saetze;
    ASSERT_TRUE(lies_datensaetze(daten, m.variablen_zahl, m.datensatz_zahl, saetze));
    EXPECT_TRUE(kopflos::boxen().empty());
    ASSERT_EQ(saetze.size(), 6u);
    std::string neu;
    for (const datensatz& s : saetze) {
        neu += datensatz_text(s);
        for (std::size_t k = 0; k < s.size(); ++k)
            EXPECT_LE(wert_fuer_feld(s[k]).size(), static_cast<std::size_t>(felder[k].breite)) << s[k];
    }
    EXPECT_EQ(neu, daten);
    // The skip rule of the mask holds in the data: no pupil, no grades.
    for (const datensatz& s : saetze)
        if (s[2] == "2") EXPECT_EQ((std::vector<std::string>{s[3], s[4], s[5]}), std::vector<std::string>(3, "0"));
}

}  // namespace
}  // namespace zebo::test
