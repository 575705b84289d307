// Reading a regular file in big blocks on another core, a few blocks ahead of
// the caller, so that copying the bytes out of the kernel runs beside their
// processing. Small files and other kinds of files are read on the caller's
// thread, block by block, in the same way.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace plattform {

class vorleser {
public:
    // Reads `fd` from its current position; it stays open and the caller's.
    explicit vorleser(int fd);
    ~vorleser();
    vorleser(const vorleser&) = delete;
    vorleser& operator=(const vorleser&) = delete;

    // The next block of the file; empty at its end or after a read error.
    // The block stays valid until the next call.
    std::span<const char> naechster();
    // Whether reading stopped at an error rather than at the end of the file.
    bool fehler() const { return fehler_; }

private:
    struct fach {
        std::vector<char> daten;
        long laenge = 0;  // bytes read; 0 at the end, -1 on an error
        bool voll = false;
    };

    void lies_voraus();
    static long lies(int fd, std::vector<char>& puffer);

    int fd_;
    std::vector<fach> faecher_;
    std::size_t naechstes_ = 0;     // the compartment the caller reads next
    bool ausgegeben_ = false;       // the caller holds the one before it
    bool fehler_ = false, zu_ende_ = false;
    std::mutex sperre_;
    std::condition_variable geaendert_;
    bool aufhoeren_ = false;
    std::thread faden_;
};

}  // namespace plattform
