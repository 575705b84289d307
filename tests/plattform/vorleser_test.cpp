// Reading ahead on another thread: the blocks give the file's bytes in order,
// for big files (read ahead), pipes (read in place), a stop half-way and errors.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "plattform/vorleser.h"

namespace {

namespace fs = std::filesystem;

struct Datei {
    fs::path pfad;
    explicit Datei(const std::string& inhalt)
        : pfad(fs::temp_directory_path() / ("vorleser-" + std::to_string(::getpid()) + ".bin")) {
        std::ofstream(pfad, std::ios::binary) << inhalt;
    }
    ~Datei() { fs::remove(pfad); }
};

// Bytes that differ from block to block, so that a block given twice or
// out of turn shows.
std::string muster(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 4093) % 251);
    return s;
}

std::string alles(int fd, bool& fehler) {
    plattform::vorleser bloecke(fd);
    std::string s;
    for (auto b = bloecke.naechster(); !b.empty(); b = bloecke.naechster()) s.append(b.data(), b.size());
    fehler = bloecke.fehler();
    return s;
}

TEST(Vorleser, GibtDieBytesInDerReihenfolge) {
    for (const std::size_t groesse : {std::size_t{0}, std::size_t{5}, std::size_t{1} << 20,
                                      (std::size_t{9} << 20) + 12345, std::size_t{24} << 20}) {
        SCOPED_TRACE(groesse);
        const std::string inhalt = muster(groesse);
        const Datei d(inhalt);
        const int fd = ::open(d.pfad.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        bool fehler = true;
        const std::string gelesen = alles(fd, fehler);
        ::close(fd);
        EXPECT_FALSE(fehler);
        ASSERT_EQ(gelesen.size(), inhalt.size());
        EXPECT_TRUE(gelesen == inhalt);
    }
}

TEST(Vorleser, LiestEineRoehreOhneFaden) {
    const std::string inhalt = muster(3 << 20);
    int roehre[2];
    ASSERT_EQ(::pipe(roehre), 0);
    std::thread schreiber([&] {
        std::size_t weg = 0;
        while (weg < inhalt.size()) {
            const ssize_t n = ::write(roehre[1], inhalt.data() + weg, inhalt.size() - weg);
            if (n <= 0) break;
            weg += static_cast<std::size_t>(n);
        }
        ::close(roehre[1]);
    });
    bool fehler = true;
    const std::string gelesen = alles(roehre[0], fehler);
    schreiber.join();
    ::close(roehre[0]);
    EXPECT_FALSE(fehler);
    EXPECT_TRUE(gelesen == inhalt);
}

TEST(Vorleser, HoertNachDemErstenBlockAufUndMeldetLesefehler) {
    const Datei d(muster(32 << 20));
    const int fd = ::open(d.pfad.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    {
        plattform::vorleser bloecke(fd);
        EXPECT_FALSE(bloecke.naechster().empty());
    }  // the thread ends although most of the file is unread
    ::close(fd);

    // A folder opens, but reading it fails.
    const int ordner = ::open(fs::temp_directory_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(ordner, 0);
    bool fehler = false;
    EXPECT_TRUE(alles(ordner, fehler).empty());
    EXPECT_TRUE(fehler);
    ::close(ordner);
}

}  // namespace
