// Messages between processes: one datagram "NAME WP LP\n" to the abstract
// Unix socket "zebo-fenster-H" of window handle H.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>

#include "plattform/os.h"

namespace plattform {
namespace {

constexpr std::size_t NAME_MAX_LAENGE = 64;
constexpr std::size_t DATAGRAMM_MAX = 256;

// The abstract name starts with a NUL byte and is not NUL-terminated.
socklen_t adresse_fuer(std::int64_t handle, sockaddr_un& a) {
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    std::string name = "zebo-fenster-" + std::to_string(handle);
    std::memcpy(a.sun_path + 1, name.data(), name.size());
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

bool gueltiger_name(std::string_view n) {
    if (n.empty() || n.size() > NAME_MAX_LAENGE) return false;
    for (unsigned char c : n)
        if (c <= ' ' || c > '~') return false;
    return true;
}

bool ganze_zahl(std::string_view s, std::int64_t& wert) {
    if (s.empty()) return false;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return fehler == std::errc() && ende == s.data() + s.size();
}

// Exactly three fields, single blanks between, an optional final line feed.
std::optional<extern_nachricht> zerlege(std::string_view d) {
    if (!d.empty() && d.back() == '\n') d.remove_suffix(1);
    auto b1 = d.find(' ');
    if (b1 == std::string_view::npos) return std::nullopt;
    auto b2 = d.find(' ', b1 + 1);
    if (b2 == std::string_view::npos) return std::nullopt;
    extern_nachricht n;
    n.name = std::string(d.substr(0, b1));
    if (!gueltiger_name(n.name) || !ganze_zahl(d.substr(b1 + 1, b2 - b1 - 1), n.wp) ||
        !ganze_zahl(d.substr(b2 + 1), n.lp))
        return std::nullopt;
    return n;
}

}  // namespace

bool poste_extern(std::int64_t handle, const std::string& name, std::int64_t wp, std::int64_t lp) {
    if (handle <= 0 || !gueltiger_name(name)) return false;
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un a;
    socklen_t laenge = adresse_fuer(handle, a);
    std::string text = name + " " + std::to_string(wp) + " " + std::to_string(lp) + "\n";
    // Never block: a receiver that does not read loses the message, not us our loop.
    ssize_t n = sendto(fd, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&a), laenge);
    close(fd);
    return n == static_cast<ssize_t>(text.size());
}

extern_empfaenger::~extern_empfaenger() {
    if (fd_ >= 0) close(fd_);
}

bool extern_empfaenger::oeffne(std::int64_t handle) {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (handle <= 0) return false;
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un a;
    socklen_t laenge = adresse_fuer(handle, a);
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), laenge) != 0) {
        close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

std::optional<extern_nachricht> extern_empfaenger::lies() {
    if (fd_ < 0) return std::nullopt;
    char puffer[DATAGRAMM_MAX + 1];
    for (;;) {
        ssize_t n = recv(fd_, puffer, sizeof puffer, MSG_DONTWAIT | MSG_TRUNC);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;  // nothing waiting
        }
        if (static_cast<std::size_t>(n) > DATAGRAMM_MAX) continue;  // too long: dropped
        if (auto m = zerlege(std::string_view(puffer, static_cast<std::size_t>(n)))) return m;
        // malformed: dropped, look at the next one
    }
}

}  // namespace plattform
