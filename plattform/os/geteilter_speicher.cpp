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

// A new block gets mode 0600 (also one left over from an earlier run) and at
// least `groesse` bytes; an existing one must already be that large.
bool bereite_vor(int fd, std::size_t groesse, bool anlegen) {
    if (anlegen && fchmod(fd, 0600) != 0) return false;
    off_t vorhanden = groesse_von(fd);
    if (vorhanden < 0) return false;
    if (static_cast<std::size_t>(vorhanden) >= groesse) return true;
    return anlegen && ftruncate(fd, static_cast<off_t>(groesse)) == 0;
}

// Maps the block `name` (a name from speicher_name); null on failure.
unsigned char* block_abbilden(const std::string& name, std::size_t groesse, bool anlegen) {
    if (groesse == 0) return nullptr;
    int fd = shm_open(name.c_str(), O_RDWR | O_CLOEXEC | (anlegen ? O_CREAT : 0), 0600);
    if (fd < 0) return nullptr;
    unsigned char* p = bereite_vor(fd, groesse, anlegen) ? bilde_ab(fd, groesse) : nullptr;
    close(fd);
    return p;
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
    std::string n = speicher_name(name);
    daten_ = block_abbilden(n, groesse, true);
    if (!daten_) return false;
    groesse_ = groesse;
    name_ = n;
    return true;
}

bool geteilter_speicher::oeffne(const std::string& name, std::size_t groesse) {
    schliesse();
    std::string n = speicher_name(name);
    daten_ = block_abbilden(n, groesse, false);
    if (!daten_) return false;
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
