#include "plattform/vorleser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace plattform {

namespace {

constexpr std::size_t block_groesse = std::size_t{1} << 20;
constexpr std::size_t faecher_im_ring = 4;
// Below this a second thread costs more than it saves.
constexpr off_t ab_groesse = off_t{8} << 20;

// The size of a regular file; -1 for anything else.
off_t dateigroesse(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : -1;
}

}  // namespace

long vorleser::lies(int fd, std::vector<char>& puffer) {
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
}

vorleser::vorleser(int fd) : fd_(fd) {
    const off_t groesse = dateigroesse(fd);
    const bool mit_faden = groesse >= ab_groesse;
    faecher_.resize(mit_faden ? faecher_im_ring : 1);
    // A small file needs no block of 1 MB (searches load thousands of them):
    // one byte more than the file, so that the second read finds its end.
    const std::size_t block = groesse >= 0 && static_cast<std::size_t>(groesse) < block_groesse
                                  ? static_cast<std::size_t>(groesse) + 1
                                  : block_groesse;
    for (fach& f : faecher_) f.daten.resize(block);
    if (!mit_faden) return;
    try {
        faden_ = std::thread([this] { lies_voraus(); });
    } catch (...) {  // no thread: the caller reads for itself
        faecher_.resize(1);
    }
}

vorleser::~vorleser() {
    if (!faden_.joinable()) return;
    {
        std::lock_guard<std::mutex> halte(sperre_);
        aufhoeren_ = true;
    }
    geaendert_.notify_all();
    faden_.join();
}

void vorleser::lies_voraus() {
    for (std::size_t k = 0;; k = (k + 1) % faecher_.size()) {
        fach& f = faecher_[k];
        {
            std::unique_lock<std::mutex> halte(sperre_);
            geaendert_.wait(halte, [&] { return !f.voll || aufhoeren_; });
            if (aufhoeren_) return;
        }
        const long n = lies(fd_, f.daten);  // the compartment is this thread's until it is full
        {
            std::lock_guard<std::mutex> halte(sperre_);
            f.laenge = n;
            f.voll = true;
        }
        geaendert_.notify_all();
        if (n <= 0) return;
    }
}

std::span<const char> vorleser::naechster() {
    if (zu_ende_) return {};
    if (!faden_.joinable()) {
        fach& f = faecher_[0];
        f.laenge = lies(fd_, f.daten);
        zu_ende_ = f.laenge <= 0;
        fehler_ = f.laenge < 0;
        return zu_ende_ ? std::span<const char>{} : std::span<const char>(f.daten.data(), f.laenge);
    }
    std::unique_lock<std::mutex> halte(sperre_);
    if (ausgegeben_) {  // the caller is done with the block it held
        faecher_[(naechstes_ + faecher_.size() - 1) % faecher_.size()].voll = false;
        geaendert_.notify_all();
    }
    fach& f = faecher_[naechstes_];
    geaendert_.wait(halte, [&] { return f.voll; });
    if (f.laenge <= 0) {
        zu_ende_ = true;
        fehler_ = f.laenge < 0;
        return {};
    }
    ausgegeben_ = true;
    naechstes_ = (naechstes_ + 1) % faecher_.size();
    return {f.daten.data(), static_cast<std::size_t>(f.laenge)};
}

}  // namespace plattform
