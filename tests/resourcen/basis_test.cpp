// The delivered base folder: the folders exist, the help files are code page
// 850 with CR LF, and every section the workbench asks for is there, in order
// and with real text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path basis() { return fs::path(ZEBO_QUELLEN) / "resources" / "basis"; }

std::string lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Splits at CR LF; a lone CR or LF is reported through `sauber`.
std::vector<std::string> zeilen(const std::string& text, bool& sauber) {
    std::vector<std::string> v;
    sauber = true;
    std::string z;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            v.push_back(z);
            z.clear();
            ++i;
        } else if (c == '\r' || c == '\n') {
            sauber = false;
        } else {
            z += c;
        }
    }
    if (!z.empty()) sauber = false;  // the last line must end with CR LF too
    return v;
}

// True when the bytes hold a well-formed UTF-8 multi-byte sequence: a CP850
// file with umlauts never does (ä = 84h, ö = 94h, ü = 81h, ß = E1h ...).
bool hat_utf8_folge(const std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        if (a >= 0xC2 && a <= 0xF4 && (b & 0xC0) == 0x80) return true;
    }
    return false;
}

TEST(Basis, OrdnerSindDa) {
    for (const char* o : {"ZEBO_RSC", "ZEBO_MSK", "ZEBO_BSP", "ZEBO_EMK", "PROGS", "ZWISCH", "TESTDAT",
                          "ALGORITHMEN_IN_C/ALGORITH_KONSOLE/EINGABE_DATEIEN", "Zebo_sps"})
        EXPECT_TRUE(fs::is_directory(basis() / o)) << o;
}

struct hilfe_fall {
    const char* datei;
    std::vector<int> abschnitte;  // in the order they must appear
};

class HilfeDateien : public ::testing::TestWithParam<hilfe_fall> {};

TEST_P(HilfeDateien, Cp850CrLfUndAlleAbschnitte) {
    const auto& fall = GetParam();
    const std::string text = lies(basis() / "ZEBO_RSC" / fall.datei);
    ASSERT_FALSE(text.empty()) << fall.datei;
    EXPECT_FALSE(hat_utf8_folge(text));
    bool sauber = false;
    const auto z = zeilen(text, sauber);
    EXPECT_TRUE(sauber) << "nur CR LF als Zeilenende";

    std::vector<int> gefunden;
    std::vector<int> laenge;  // text lines per section
    for (const auto& zeile : z) {
        EXPECT_EQ(zeile.find_last_not_of(' ') + 1, zeile.size()) << "Leerzeichen am Ende: " << zeile;
        EXPECT_LE(zeile.size(), 80u) << zeile;
        if (!zeile.empty() && zeile[0] == '#') {
            ASSERT_GT(zeile.size(), 1u);
            gefunden.push_back(std::stoi(zeile.substr(1)));
            EXPECT_EQ(zeile, "#" + std::to_string(gefunden.back())) << "ein Kopf ist nur # und die Zahl";
            laenge.push_back(0);
        } else if (!laenge.empty() && !zeile.empty()) {
            ++laenge.back();
        }
    }
    EXPECT_EQ(gefunden, fall.abschnitte);
    for (std::size_t i = 0; i < laenge.size(); ++i) EXPECT_GE(laenge[i], 3) << "#" << gefunden[i] << " ist zu kurz";
}

INSTANTIATE_TEST_SUITE_P(
    Alle, HilfeDateien,
    ::testing::Values(hilfe_fall{"ZEBOMENU.HLP", {0, 1, 2, 3, 4, 5}},
                      hilfe_fall{"EDMENU.HLP", {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23}},
                      hilfe_fall{"ZEBO_ED.HLP", {1, 2, 3, 6, 7, 8, 17, 18, 19, 20, 23, 24, 25, 30, 31, 36, 37, 38, 39}},
                      hilfe_fall{"HILFE1.HLP", {6, 7, 8, 9, 10, 11}}, hilfe_fall{"ANLEITUN.TXT", {1, 2}},
                      hilfe_fall{"ANLEIT2.TXT", {1, 2}}, hilfe_fall{"GRAFHELP.HLP", {5, 6, 7, 8, 11, 12}}));

// A header search by prefix ("#2" also matches "#20") still finds the right
// line when it takes the first match, because lower numbers come first.
TEST(Basis, PraefixSucheTrifftDenRichtigenKopf) {
    bool sauber = false;
    const auto z = zeilen(lies(basis() / "ZEBO_RSC" / "ZEBO_ED.HLP"), sauber);
    for (int nr : {1, 2, 3, 17, 20, 30, 36}) {
        const std::string kopf = "#" + std::to_string(nr);
        for (const auto& zeile : z) {
            if (zeile.rfind(kopf, 0) == 0) {
                EXPECT_EQ(zeile, kopf);
                break;
            }
        }
    }
}

TEST(Basis, VorspannUndVorlage) {
    bool sauber = false;
    const auto vorspann = zeilen(lies(basis() / "ZEBO_RSC" / "Vorspann.hlp"), sauber);
    EXPECT_TRUE(sauber);
    EXPECT_GE(vorspann.size(), 3u);
    EXPECT_LE(vorspann.size(), 6u);
    for (const auto& zeile : vorspann) EXPECT_TRUE(zeile.empty() || zeile[0] != '#') << zeile;

    const std::string noname = lies(basis() / "ZEBO_RSC" / "NONAME.RSC");
    const auto vorlage = zeilen(noname, sauber);
    EXPECT_TRUE(sauber);
    ASSERT_FALSE(vorlage.empty());
    EXPECT_EQ(vorlage[0].substr(0, 7), "#ZebPrg");  // a program: characters 2 to 5 are "ZebP"
    EXPECT_EQ(vorlage[0].substr(7, 2), "  ");       // room for the save mark
    EXPECT_FALSE(hat_utf8_folge(noname));
}

TEST(Basis, LeereOrdnerHabenEinLiesmich) {
    for (const char* o : {"ZEBO_MSK", "ZEBO_BSP", "ZEBO_EMK", "PROGS", "ZWISCH", "TESTDAT", "Zebo_sps"}) {
        const std::string t = lies(basis() / o / "LIESMICH.TXT");
        EXPECT_FALSE(t.empty()) << o;
        EXPECT_FALSE(hat_utf8_folge(t)) << o;
    }
}

// A run saves a program with its save mark in characters 8 and 9 of the
// header ("#ZebPrg *"); a delivered program with text there would lose it on
// disk and, at the next load, in the window.
TEST(Basis, VorfuehrprogrammeLassenPlatzFuerDieSicherungsmarke) {
    int programme = 0;
    for (const auto& eintrag : fs::directory_iterator(basis() / "PROGS")) {
        if (eintrag.path().extension() != ".ZEB") continue;
        bool sauber = false;
        const auto z = zeilen(lies(eintrag.path()), sauber);
        ASSERT_FALSE(z.empty()) << eintrag.path();
        EXPECT_EQ(z[0].substr(0, 7), "#ZebPrg") << eintrag.path();
        EXPECT_EQ(z[0].substr(7, 2), "  ") << eintrag.path() << ": " << z[0];
        ++programme;
    }
    EXPECT_GE(programme, 3);
}

}  // namespace
