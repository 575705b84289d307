// OS services: shared memory, profile strings, paths, file search, processes, datagrams.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "plattform/os.h"

using namespace plattform;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so CR LF pairs come back as written; a file that does not exist yields an
// empty string, which the process tests treat as "not yet written".
std::string lies(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// Binary mode writes the text byte for byte, so "\r\n" in the test data reaches the file
// unchanged.
void schreibe(const fs::path& p, const std::string& inhalt) {
    std::ofstream aus(p, std::ios::binary);
    aus << inhalt;
}

// A fresh folder per test, removed afterwards.
class OrdnerTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test's name, so tests and concurrent runs get
    // separate folders; remove_all first clears leftovers from an earlier run that had the same
    // pid.
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("zebo-os-test-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    fs::path ordner;
};

// ----------------------------------------------------------- shared memory
std::string einmaliger_name() { return "/ZEBOtest" + std::to_string(getpid()); }

// speicher_name adds a leading slash when it is missing and appends "-" and the user id, as both
// expectations show.
TEST(GeteilterSpeicher, NameTraegtDieBenutzerNummer) {
    EXPECT_EQ(speicher_name("/ZEBOmem"), "/ZEBOmem-" + std::to_string(getuid()));
    EXPECT_EQ(speicher_name("ZEBOSPSS"), "/ZEBOSPSS-" + std::to_string(getuid()));
}

// Follows one block from creation through 32-bit word access, a check of its mode, reopening from
// a second object, a move and removal.
TEST(GeteilterSpeicher, ErzeugenOeffnenWoerterUndModus) {
    std::string name = einmaliger_name();
    geteilter_speicher a;
    ASSERT_TRUE(a.erzeuge(name, 10));
    EXPECT_TRUE(a.existiert());
    EXPECT_EQ(a.groesse(), 10u);
    // Word index i covers bytes 4*i to 4*i+3, so index 1 ends at byte 7, inside the 10 bytes.
    EXPECT_TRUE(a.schreibe_wort(0, 120));
    EXPECT_TRUE(a.schreibe_wort(1, -50));
    EXPECT_FALSE(a.schreibe_wort(2, 1));  // bytes 8..11 are beyond a 10-byte block

    // Opens the object directly under the derived name, bypassing the class, to read the
    // permission bits the system holds.
    int fd = shm_open(speicher_name(name).c_str(), O_RDONLY, 0);
    ASSERT_GE(fd, 0);
    struct stat st {};
    ASSERT_EQ(fstat(fd, &st), 0);
    close(fd);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    geteilter_speicher b;
    // The size passed to oeffne is the least the caller needs: 11 exceeds the 10 bytes created, 8
    // fits.
    EXPECT_FALSE(b.oeffne(name, 11));  // smaller than asked: refused
    ASSERT_TRUE(b.oeffne(name, 8));
    std::int32_t w = 0;
    EXPECT_TRUE(b.lies_wort(0, w));
    EXPECT_EQ(w, 120);
    EXPECT_TRUE(b.lies_wort(1, w));
    EXPECT_EQ(w, -50);
    EXPECT_FALSE(b.lies_wort(2, w));

    // After the move the source reports no block and the target holds it.
    geteilter_speicher c(std::move(b));
    EXPECT_FALSE(b.existiert());
    EXPECT_TRUE(c.existiert());
    a.entferne();
    EXPECT_FALSE(a.existiert());
    geteilter_speicher d;
    // Once entferne has removed the name, a fresh object can no longer open it.
    EXPECT_FALSE(d.oeffne(name, 8));
}

// For a block that could not be opened, daten() is null, both word calls fail, and lies_wort
// leaves its output (5) untouched; erzeuge refuses size 0.
TEST(GeteilterSpeicher, FehlenderBlockVerweigertJedenZugriff) {
    geteilter_speicher s;
    EXPECT_FALSE(s.oeffne("/ZEBOgibtsnicht" + std::to_string(getpid()), 4));
    EXPECT_FALSE(s.existiert());
    EXPECT_EQ(s.daten(), nullptr);
    std::int32_t w = 5;
    EXPECT_FALSE(s.schreibe_wort(0, 1));
    EXPECT_FALSE(s.lies_wort(0, w));
    EXPECT_EQ(w, 5);
    EXPECT_FALSE(s.erzeuge(einmaliger_name(), 0));
}

// The object is created by hand and widened to 0666 first, to show that erzeuge takes over an
// existing object, resets its mode to 0600 and sizes it to 100 bytes.
TEST(GeteilterSpeicher, AlterBlockMitFremdemModusWirdAuf0600Gesetzt) {
    std::string name = einmaliger_name() + "m";
    int fd = shm_open(speicher_name(name).c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    fchmod(fd, 0666);
    close(fd);
    geteilter_speicher s;
    ASSERT_TRUE(s.erzeuge(name, 100));
    fd = shm_open(speicher_name(name).c_str(), O_RDONLY, 0);
    struct stat st {};
    fstat(fd, &st);
    close(fd);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 100);
    s.entferne();
}

// --------------------------------------------------------- profile strings
using ProfilTest = OrdnerTest;

// Section and key match regardless of case, the same key in an earlier section is not taken,
// blanks around key and value are trimmed, and quotes keep the blanks inside them.
TEST_F(ProfilTest, LesenOhneGrossKleinMitCrLfUndAnfuehrungszeichen) {
    fs::path ini = ordner / "ZEBO.INI2";
    schreibe(ini, "[Andere]\r\nZEBO4711=falsch\r\n[zebo]\r\n  Zebo4711 = 8 120 0 Terminal \r\nQ=\"  mit Rand \"\r\n");
    EXPECT_EQ(hole_profil_string(ini, "ZEBO", "ZEBO4711", "x"), "8 120 0 Terminal");
    EXPECT_EQ(hole_profil_string(ini, "ZEBO", "q", "x"), "  mit Rand ");
    EXPECT_EQ(hole_profil_string(ini, "ZEBO", "fehlt", "vorgabe"), "vorgabe");
    EXPECT_EQ(hole_profil_string(ini, "Keine", "ZEBO4711", "vorgabe"), "vorgabe");
    // A missing file gives the default just as a missing key or section does.
    EXPECT_EQ(hole_profil_string(ordner / "gibtsnicht.ini", "ZEBO", "ZEBO4711", "v"), "v");
}

TEST_F(ProfilTest, SchreibenBehaeltAllesAndere) {
    fs::path ini = ordner / "ZEBO.INI2";
    schreibe(ini, "; Kommentar\r\n[Andere]\r\nA=1\r\n\r\n[ZEBO]\r\nB=2\r\nZebo4711=alt\r\nC=3\r\n\r\n[Letzte]\r\nD=4\r\n");
    fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The three writes replace a value in place while keeping the key's spelling from the file,
    // add a new key at the end of its section before the blank line, and append a new section
    // after a blank line; the comment and the other sections stay unchanged.
    ASSERT_TRUE(schreibe_profil_string(ini, "zebo", "ZEBO4711", "8 120"));
    ASSERT_TRUE(schreibe_profil_string(ini, "ZEBO", "Neu", "5"));
    ASSERT_TRUE(schreibe_profil_string(ini, "Sektion", "E", "6"));
    EXPECT_EQ(lies(ini),
              "; Kommentar\r\n[Andere]\r\nA=1\r\n\r\n[ZEBO]\r\nB=2\r\nZebo4711=8 120\r\nC=3\r\nNeu=5\r\n\r\n"
              "[Letzte]\r\nD=4\r\n\r\n[Sektion]\r\nE=6\r\n");
    // Rewriting must keep the mode set before it and leave only the INI file in the folder.
    EXPECT_EQ(fs::status(ini).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator{}), 1);  // no temp file left
}

TEST_F(ProfilTest, NeueDateiUndUngueltigeEingaben) {
    fs::path ini = ordner / "neu.ini";
    // A new file gets the section header and the key with CR LF endings.
    ASSERT_TRUE(schreibe_profil_string(ini, "ZEBO", "ZEBO4711", "1 2 3"));
    EXPECT_EQ(lies(ini), "[ZEBO]\r\nZEBO4711=1 2 3\r\n");
    // Refused, each without touching the file: a value with a line break, an empty section, a key
    // holding "=", and a folder that does not exist.
    EXPECT_FALSE(schreibe_profil_string(ini, "ZEBO", "K", "zwei\nzeilen"));
    EXPECT_FALSE(schreibe_profil_string(ini, "", "K", "v"));
    EXPECT_FALSE(schreibe_profil_string(ini, "ZEBO", "K=X", "v"));
    EXPECT_FALSE(schreibe_profil_string(ordner / "fehlt" / "x.ini", "ZEBO", "K", "v"));
    EXPECT_EQ(lies(ini), "[ZEBO]\r\nZEBO4711=1 2 3\r\n");
}

// When the file uses bare LF, the rewritten line keeps LF.
TEST_F(ProfilTest, DateiMitLfBleibtBeiLf) {
    fs::path ini = ordner / "lf.ini";
    schreibe(ini, "[ZEBO]\nA=1\n");
    ASSERT_TRUE(schreibe_profil_string(ini, "ZEBO", "A", "2"));
    EXPECT_EQ(lies(ini), "[ZEBO]\nA=2\n");
}

// ------------------------------------------------------------------ paths
using PfadTest = OrdnerTest;

// finde_pfad matches each part of the path against the names on disk regardless of case and
// accepts both slash and backslash; parts not found keep the caller's spelling, an exact match
// beats a case-only one, and among case-only matches the first in sorted order wins; an empty path
// gives the base.
TEST_F(PfadTest, FindePfadMitGemischterSchreibung) {
    fs::create_directories(ordner / "Zebo_Rsc" / "DiBitmap");
    schreibe(ordner / "Zebo_Rsc" / "NONAME.rsc", "x");
    fs::create_directories(ordner / "PROGS");
    fs::create_directories(ordner / "Progs");  // both exist: the exact one wins
    std::string b = ordner.string();
    struct fall {
        std::string relativ, erwartet;
    };
    const fall faelle[] = {
        {"\\ZEBO_RSC\\NONAME.RSC", b + "/Zebo_Rsc/NONAME.rsc"},
        {"ZEBO_RSC/dibitmap", b + "/Zebo_Rsc/DiBitmap"},
        {"Zebo_Rsc/fehlt/Datei.TXT", b + "/Zebo_Rsc/fehlt/Datei.TXT"},
        {"Progs", b + "/Progs"},
        {"PROGS", b + "/PROGS"},
        {"progs", b + "/PROGS"},  // sorted: "PROGS" before "Progs"
        {"", b},
    };
    for (const auto& f : faelle) EXPECT_EQ(finde_pfad(b, f.relativ), f.erwartet) << f.relativ;
    EXPECT_TRUE(ist_verzeichnis(finde_pfad(b, "zebo_rsc")));
    EXPECT_TRUE(datei_existiert(finde_pfad(b, "zebo_rsc\\noname.RSC")));
    // datei_existiert is false for a folder.
    EXPECT_FALSE(datei_existiert(finde_pfad(b, "zebo_rsc")));
    EXPECT_FALSE(aktuelles_verzeichnis().empty());
}

// suche_dateien matches * and ? regardless of case, returns bare names sorted, and leaves out
// folders such as "ordner.zeb".
TEST_F(PfadTest, SucheDateienIgnoriertGrossKleinUndSortiert) {
    for (const char* n : {"b.zeb", "A.ZEB", "c.Zeb", "d.msk", "AA", "A1.MSK", "x[1].zeb"}) schreibe(ordner / n, "");
    fs::create_directories(ordner / "ordner.zeb");
    std::string o = ordner.string();
    EXPECT_EQ(suche_dateien(o, "*.zeb"), (std::vector<std::string>{"A.ZEB", "b.zeb", "c.Zeb", "x[1].zeb"}));
    EXPECT_EQ(suche_dateien(o, "a?.msk"), std::vector<std::string>{"A1.MSK"});
    EXPECT_EQ(suche_dateien(o, "aa"), std::vector<std::string>{"AA"});
    EXPECT_EQ(suche_dateien(o, "x[1].ZEB"), std::vector<std::string>{"x[1].zeb"});  // "[" is no wildcard
    // Seven is every file written, "AA" included; the folder is not counted.
    EXPECT_EQ(suche_dateien(o, "*.*").size(), 7u);  // names without a dot too
    // A folder that does not exist yields an empty list.
    EXPECT_TRUE(suche_dateien(o + "/fehlt", "*").empty());
}

// -------------------------------------------------------------- processes
bool ist_zombie(long pid) {
    // The state letter follows the closing parenthesis of the command name and one blank;
    // searching from the right copes with parentheses inside the name, and an unreadable file
    // gives false.
    std::ifstream s("/proc/" + std::to_string(pid) + "/stat");
    std::string inhalt;
    std::getline(s, inhalt);
    auto klammer = inhalt.rfind(')');
    return klammer != std::string::npos && inhalt.size() > klammer + 2 && inhalt[klammer + 2] == 'Z';
}

TEST_F(OrdnerTest, StarteProzessOhneShellUndOhneZombies) {
    long pid = starte_prozess("/bin/true", {});
    ASSERT_GT(pid, 0);
    // Polls at most 100 times 20 ms while kill(pid, 0) still finds the process; the test expects
    // the child to be reaped without waiting for it itself.
    for (int i = 0; i < 100 && kill(static_cast<pid_t>(pid), 0) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(ist_zombie(pid));
    EXPECT_NE(kill(static_cast<pid_t>(pid), 0), 0);  // reaped: gone entirely
    // A program that does not exist gives 0 instead of a pid.
    EXPECT_EQ(starte_prozess("/bin/gibtsnicht-zebo", {}), 0);
}

TEST_F(OrdnerTest, StarteProzessFindetNamenOhneExeImOrdner) {
    // A script that writes its argument and working folder, named without ".exe".
    fs::create_directories(ordner / "Zebo_emk");
    fs::path skript = ordner / "Zebo_emk" / "temsat";
    // The script writes its first argument and its working folder into the file named by its
    // second argument.
    schreibe(skript, "#!/bin/sh\necho \"$1|$(pwd)\" > \"$2\"\n");
    fs::permissions(skript, fs::perms::owner_all);
    fs::path aus = ordner / "aus.txt";
    std::string arbeits = (ordner / "Zebo_emk").string();
    // Started as "Temsat.exe", the script "temsat" must still be found in the working folder, and
    // an argument with blanks and ";" must arrive as one piece.
    long pid = starte_prozess("Temsat.exe", {"ein Argument; mit Zeichen", aus.string()}, arbeits);
    ASSERT_GT(pid, 0);
    // Waits at most 200 times 20 ms for the script's output.
    for (int i = 0; i < 200 && lies(aus).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(lies(aus), "ein Argument; mit Zeichen|" + fs::canonical(arbeits).string() + "\n");
    // With only the read bit left the script cannot be executed, and starte_prozess returns 0.
    fs::permissions(skript, fs::perms::owner_read);  // not executable: refused
    EXPECT_EQ(starte_prozess("Temsat.exe", {}, arbeits), 0);
}

// --------------------------------------------------------------- datagrams
TEST(ExternNachrichten, RundreiseZwischenZweiEmpfaengern) {
    // Handles join the pid shifted by 16 bits with a small number, so concurrent test runs use
    // different names.
    std::int64_t h1 = (static_cast<std::int64_t>(getpid()) << 16) + 901;
    std::int64_t h2 = h1 + 1;
    extern_empfaenger a, b;
    ASSERT_TRUE(a.oeffne(h1));
    ASSERT_TRUE(b.oeffne(h2));
    // A second receiver on a handle already held fails, and lies on an empty queue returns at once
    // without a value.
    EXPECT_FALSE(extern_empfaenger().oeffne(h1));  // the name is taken
    EXPECT_FALSE(a.lies().has_value());             // nothing waiting, no blocking

    ASSERT_TRUE(poste_extern(h1, "ZeboFertig", 100, 0));
    // lp must carry 9000000000, beyond 32 bits, and wp a negative value; each message reaches only
    // the receiver of its own handle.
    ASSERT_TRUE(poste_extern(h2, "ZeboGrafikFertig", -7, 9000000000LL));
    auto m = a.lies();
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->name, "ZeboFertig");
    EXPECT_EQ(m->wp, 100);
    EXPECT_EQ(m->lp, 0);
    EXPECT_FALSE(a.lies().has_value());
    auto n = b.lies();
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->wp, -7);
    EXPECT_EQ(n->lp, 9000000000LL);

    // Sending fails when no receiver holds the handle, when the name holds a blank, and when the
    // name has 65 characters.
    EXPECT_FALSE(poste_extern(h1 + 50, "ZeboFertig", 1, 1));  // nobody listens
    EXPECT_FALSE(poste_extern(h1, "mit blank", 1, 1));
    EXPECT_FALSE(poste_extern(h1, std::string(65, 'x'), 1, 1));
}

TEST(ExternNachrichten, FehlerhafteDatagrammeWerdenVerworfen) {
    // Raw datagrams go straight to the receiver's socket, bypassing poste_extern, to probe the
    // accepted text form "name wp lp\n".
    std::int64_t h = (static_cast<std::int64_t>(getpid()) << 16) + 950;
    extern_empfaenger e;
    ASSERT_TRUE(e.oeffne(h));
    int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::string name = "zebo-fenster-" + std::to_string(h);
    // The address lies in the abstract namespace: sun_path starts with the zero byte left by
    // value-initialising a, the name follows without a terminating zero, and the length counts
    // that leading byte plus the name.
    std::memcpy(a.sun_path + 1, name.data(), name.size());
    auto laenge = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    auto sende_roh = [&](const std::string& s) {
        ASSERT_EQ(sendto(fd, s.data(), s.size(), 0, reinterpret_cast<sockaddr*>(&a), laenge), static_cast<ssize_t>(s.size()));
    };
    // Each one is malformed: too few or too many fields, a non-number, a leading blank, a 65-byte
    // name, a control character, a number beyond 64 bits, an empty datagram, a double blank.
    const std::string schlecht[] = {
        "ZeboFertig 100\n",       "ZeboFertig 1x 0\n", "ZeboFertig 1 2 3\n", " ZeboFertig 1 2\n",
        std::string(65, 'N') + " 1 2\n", "Zebo\x01" "Fertig 1 2\n", "ZeboFertig 99999999999999999999 0\n", "",
        "ZeboFertig  1 2\n",
    };
    for (const auto& s : schlecht) sende_roh(s);
    sende_roh("ZeboFertig 5 6\n");
    // lies skips the malformed datagrams queued ahead and returns the first well-formed one.
    auto m = e.lies();  // the bad ones are dropped, the good one is read
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->name, "ZeboFertig");
    EXPECT_EQ(m->wp, 5);
    EXPECT_EQ(m->lp, 6);
    EXPECT_FALSE(e.lies().has_value());
    close(fd);
}

}  // namespace
