// The data file: the writer's format, the reader taking back what the writer
// split, and appends and rewrites that lose nothing when a write fails.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dataentry/datendatei.h"
#include "plattform/kopflos/kopflos.h"

#include "tests/gemeinsam/zeilen_dateien.h"

namespace zebo::test {
namespace {

using namespace dateneingabe;
namespace fs = std::filesystem;
namespace kopflos = plattform::kopflos;

const variablen_def zahl19{1, 5, 9, 1, zahl_mit_pruefung};
const variablen_def text20{0, 0, 0, 20, zeichen_variable};

class DatenDatei : public ::testing::Test {
protected:
    void SetUp() override {
        kopflos::installiere();
        ordner = fs::temp_directory_path() / ("zebo_daten_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        datei = ordner / "umfrage.fre";
    }
    void TearDown() override { fs::remove_all(ordner); }
    std::vector<std::string> boxen() const {
        std::vector<std::string> t;
        for (const auto& b : kopflos::boxen()) t.push_back(b.text);
        return t;
    }
    fs::path ordner, datei;
};

TEST(DatenFormat, WerteWieSieGeschriebenWerden) {
    EXPECT_EQ(wert_fuer_datei(zahl19, "   "), "9");  // an empty field is its missing-value code
    EXPECT_EQ(wert_fuer_datei(zahl19, " 3 "), "3");
    EXPECT_EQ(wert_fuer_datei(text20, "Peter's \"Rad\""), "'Peter^s ^Rad^'");
    EXPECT_EQ(wert_fuer_datei(text20, ""), "0");
    EXPECT_EQ(wert_fuer_feld("'Peter^s'"), "Peter^s");
    EXPECT_EQ(wert_fuer_feld("12"), "12");
    EXPECT_EQ(datensatz_text({"1", "'ab c'", "9"}), "1 'ab c' 9 \r\n");
}

TEST(DatenFormat, ZeilenWerdenVor78ZeichenUmbrochen) {
    auto mal = [](int n) {
        std::string z;
        for (int i = 0; i < n; ++i) z += "123 ";
        return z;
    };
    // 19 values fill 76 characters; the 20th would pass 78.
    EXPECT_EQ(datensatz_text(datensatz(30, "123")), mal(19) + "\r\n" + mal(11) + "\r\n");
}

TEST(DatenFormat, LangerTextWirdAnLeerzeichenGeteiltUndGanzZurueckgelesen) {
    const std::string lang = "Die Befragte wuenscht sich mehr Sport  und weniger Hausaufgaben in der Schule, "
                             "vor allem in Mathematik und Deutsch, sagt sie.";
    const datensatz s = {"17", wert_fuer_datei(text20, lang), "3"};
    const std::string t = datensatz_text(s);
    std::size_t anfang = 0;
    for (std::size_t e; (e = t.find("\r\n", anfang)) != std::string::npos; anfang = e + 2)
        EXPECT_LE(e - anfang, max_zeilen_laenge) << t;
    EXPECT_GE(std::count(t.begin(), t.end(), '\n'), 2);
    kopflos::installiere();
    std::vector<datensatz> gelesen;
    ASSERT_TRUE(lies_datensaetze(t + t, 3, 0, gelesen));
    EXPECT_EQ(gelesen, (std::vector<datensatz>{s, s}));
    EXPECT_TRUE(kopflos::boxen().empty());
}

TEST(DatenLeser, ZuLangZuKurzZuViele) {
    kopflos::installiere();
    std::vector<datensatz> s;
    // Record 2 has a fourth value on its line: it is dropped with the message.
    ASSERT_TRUE(lies_datensaetze("1 2 3 \r\n4 5 6 7\r\n8 \r\n9", 3, 0, s));
    EXPECT_EQ(s, (std::vector<datensatz>{{"1", "2", "3"}, {"4", "5", "6"}, {"8", "9"}}));
    std::vector<std::string> texte;
    for (const auto& b : kopflos::boxen()) texte.push_back(b.text);
    EXPECT_EQ(texte, (std::vector<std::string>{"Datensatz 2 zu lang!\nDatensatz wird abgeschitten.", "Datensatz 3 zu kurz!"}));
    // A record may go on over several lines; the reserve limits the count.
    kopflos::boxen_leeren();
    ASSERT_TRUE(lies_datensaetze("1\n2\n3\n4 5 6\n", 3, 2, s));
    EXPECT_EQ(s.size(), 2u);
    EXPECT_FALSE(lies_datensaetze("1 2 3\n4 5 6\n7 8 9\n", 3, 2, s));
    EXPECT_EQ(kopflos::letzte_box_text(), "Zu viele Datensaetze. \nErhoehe Datsatzahl in der Eingabemaske");
    // Nothing at all is no record; an unclosed quote ends with the file.
    ASSERT_TRUE(lies_datensaetze(" \r\n\r\n", 3, 0, s));
    EXPECT_TRUE(s.empty());
    ASSERT_TRUE(lies_datensaetze("1 'a b", 2, 0, s));
    EXPECT_EQ(s, (std::vector<datensatz>{{"1", "'a b"}}));
}

TEST_F(DatenDatei, NeuGeschriebenUndZurueckgelesenUnveraendert) {
    std::string text;
    for (const datensatz& s : std::vector<datensatz>{{"34", "1", "'Peter^s Rad'", "2"},
                                                     {"16", "2", "9", "0"},
                                                     {"99", "9", "'" + std::string(100, 'x') + " y'", "5"}})
        text += datensatz_text(s);
    ASSERT_TRUE(haenge_an(datei.string(), text));
    std::string gelesen;
    ASSERT_TRUE(lies_datei(datei.string(), gelesen));
    std::vector<datensatz> saetze;
    ASSERT_TRUE(lies_datensaetze(gelesen, 4, 0, saetze));
    std::string neu;
    for (const datensatz& s : saetze) neu += datensatz_text(s);
    fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(schreibe_neu(datei.string(), neu));
    EXPECT_EQ(lies_ganz(datei), text);
    EXPECT_EQ(fs::status(datei).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 1);  // no temporary file left
    // A new file gets the usual bits, not those of the private temporary file.
    const mode_t maske = ::umask(022);
    ASSERT_TRUE(schreibe_neu((ordner / "neu.fre").string(), "1 \r\n"));
    ::umask(maske);
    EXPECT_EQ(fs::status(ordner / "neu.fre").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// Runs `f` in a child whose files may not grow beyond `grenze` bytes; its exit code.
int mit_dateigrenze(rlim_t grenze, const std::function<bool()>& f) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a too large write fails instead of ending the process
        rlimit r{grenze, grenze};
        ::setrlimit(RLIMIT_FSIZE, &r);
        ::_exit(f() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(DatenDatei, FehlgeschlageneSchreibvorgaengeLassenDieAlteDateiGanz) {
    const std::string alt = datensatz_text({"1", "2", "3"}) + datensatz_text({"4", "5", "6"});
    ASSERT_TRUE(schreibe_neu(datei.string(), alt));
    std::string gross;
    for (int i = 0; i < 500; ++i) gross += datensatz_text({"11", "22", "33"});
    // The rewrite fails in the middle: the old file stays byte for byte, no temporary file stays.
    EXPECT_EQ(mit_dateigrenze(100, [&] { return schreibe_neu(datei.string(), gross); }), 1);
    EXPECT_EQ(lies_ganz(datei), alt);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 1);
    // An append that fails half way is cut back: no half record shifts the later ones.
    EXPECT_EQ(mit_dateigrenze(alt.size() + 10, [&] { return haenge_an(datei.string(), gross); }), 1);
    EXPECT_EQ(lies_ganz(datei), alt);
    // A folder or a missing folder is refused.
    EXPECT_FALSE(schreibe_neu(ordner.string(), "x"));
    EXPECT_FALSE(haenge_an((ordner / "fehlt" / "a.fre").string(), "x"));
    std::string gelesen;
    EXPECT_FALSE(lies_datei(ordner.string(), gelesen));
}

}  // namespace
}  // namespace zebo::test
