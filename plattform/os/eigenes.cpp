// What belongs to the user and the running program: the program's folder, the
// user's data folder, private files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "plattform/os.h"

namespace plattform {

// Gets the program file's path by reading the /proc/self/exe link (readlink adds no terminating
// NUL, so only n bytes are taken) and cuts it at the last '/'. "/opt/x/prog" gives "/opt/x", and
// "/prog" gives "/" because a cut at index 0 keeps one byte.
std::string programm_ordner() {
    char puffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", puffer, sizeof puffer - 1);
    if (n <= 0) return {};
    std::string pfad(puffer, static_cast<std::size_t>(n));
    const auto schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt == 0 ? 1 : schnitt);
}

std::string daten_ordner_des_benutzers() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The standard ignores a relative value.
    if (xdg && xdg[0] == '/') return xdg;
    // An unset or empty HOME falls back to "/tmp", giving "/tmp/.local/share".
    const char* heim = std::getenv("HOME");
    return std::string(heim && heim[0] ? heim : "/tmp") + "/.local/share";
}

bool wechsle_verzeichnis(const std::string& pfad) { return ::chdir(pfad.c_str()) == 0; }

bool gehoert_mir(const std::string& pfad) {
    struct stat info {};
    // stat follows links, so this is the owner of the file a link points to.
    return ::stat(pfad.c_str(), &info) == 0 && info.st_uid == ::getuid();
}

bool schreibe_private_datei(const std::string& pfad, const std::string& inhalt) {
    // The content goes into "pfad.neu" first and is renamed over pfad only when every byte was
    // written and close succeeded. The old file stays whole until that point, and on any failure
    // the ".neu" file is unlinked.
    const std::string neu = pfad + ".neu";
    const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t geschrieben = 0; ok && geschrieben < inhalt.size();) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        ok = n > 0;
        if (ok) geschrieben += static_cast<std::size_t>(n);
    }
    // close runs even after a failed write, so the descriptor is always released.
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(neu.c_str(), pfad.c_str()) == 0;
    if (!ok) ::unlink(neu.c_str());
    return ok;
}

long eigene_prozess_nummer() { return static_cast<long>(::getpid()); }

}  // namespace plattform
