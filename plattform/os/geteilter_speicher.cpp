// Named shared memory over POSIX shm: mode 0600, the user id in the name.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "plattform/os.h"

namespace plattform {
namespace {

// Maps `groesse` bytes of an open shm descriptor; null on failure.
unsigned char* bilde_ab(int fd, std::size_t groesse) {
    void* p = mmap(nullptr, groesse, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
}

off_t groesse_von(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 ? st.st_size : -1;
}

}  // namespace

std::string speicher_name(const std::string& name) {
    std::string n = name.empty() || name[0] != '/' ? "/" + name : name;
    return n + "-" + std::to_string(getuid());
}

geteilter_speicher::~geteilter_speicher() { schliesse(); }

geteilter_speicher::geteilter_speicher(geteilter_speicher&& o) noexcept
    : daten_(std::exchange(o.daten_, nullptr)), groesse_(std::exchange(o.groesse_, 0)), name_(std::move(o.name_)) {}

geteilter_speicher& geteilter_speicher::operator=(geteilter_speicher&& o) noexcept {
    if (this != &o) {
        schliesse();
        daten_ = std::exchange(o.daten_, nullptr);
        groesse_ = std::exchange(o.groesse_, 0);
        name_ = std::move(o.name_);
    }
    return *this;
}

bool geteilter_speicher::erzeuge(const std::string& name, std::size_t groesse) {
    schliesse();
    if (groesse == 0) return false;
    std::string n = speicher_name(name);
    int fd = shm_open(n.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A block left over from an earlier run keeps its mode; ours is 0600.
    bool gut = fchmod(fd, 0600) == 0;
    off_t vorhanden = gut ? groesse_von(fd) : -1;
    if (vorhanden < 0) gut = false;
    if (gut && static_cast<std::size_t>(vorhanden) < groesse) gut = ftruncate(fd, static_cast<off_t>(groesse)) == 0;
    unsigned char* p = gut ? bilde_ab(fd, groesse) : nullptr;
    close(fd);
    if (!p) return false;
    daten_ = p;
    groesse_ = groesse;
    name_ = n;
    return true;
}

bool geteilter_speicher::oeffne(const std::string& name, std::size_t groesse) {
    schliesse();
    if (groesse == 0) return false;
    std::string n = speicher_name(name);
    int fd = shm_open(n.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) return false;
    off_t vorhanden = groesse_von(fd);
    unsigned char* p = vorhanden >= 0 && static_cast<std::size_t>(vorhanden) >= groesse ? bilde_ab(fd, groesse) : nullptr;
    close(fd);
    if (!p) return false;
    daten_ = p;
    groesse_ = groesse;
    name_ = n;
    return true;
}

void geteilter_speicher::schliesse() {
    if (daten_) munmap(daten_, groesse_);
    daten_ = nullptr;
    groesse_ = 0;
}

void geteilter_speicher::entferne() {
    std::string n = name_;
    schliesse();
    if (!n.empty()) shm_unlink(n.c_str());
    name_.clear();
}

bool geteilter_speicher::schreibe_wort(std::size_t index, std::int32_t wert) {
    if (!daten_ || index >= groesse_ / sizeof wert) return false;
    std::memcpy(daten_ + index * sizeof wert, &wert, sizeof wert);
    return true;
}

bool geteilter_speicher::lies_wort(std::size_t index, std::int32_t& wert) const {
    if (!daten_ || index >= groesse_ / sizeof wert) return false;
    std::memcpy(&wert, daten_ + index * sizeof wert, sizeof wert);
    return true;
}

}  // namespace plattform
