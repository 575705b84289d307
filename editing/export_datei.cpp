/*
 * Writes an export through a temporary file that mkstemp creates beside the target, which is
 * renamed over the target only at the end. schreibe collects text in a string and writes it out
 * each time the string reaches one megabyte. The first failed write sets fehler_; later text is
 * then dropped and fertig reports the failure. If fertig did not rename the file, the destructor
 * closes the descriptor and unlinks the temporary file.
 */
#include "editing/export_datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "dienste/meldungen.h"
#include "textwin/datei.h"

namespace zebo::editieren {

namespace {

// The buffer is flushed once it holds this many bytes; the constructor reserves this much, so most
// appends do not reallocate.
constexpr std::size_t block_groesse = 1 << 20;

const char* const nicht_gespeichert = "Datei kann nicht gespeichert werden\nVielleicht kein Platz mehr auf Speichermedium";

// Returns "." when there is no slash and "/" for a file at the root; otherwise everything before
// the last slash, so "x/y/a.rtf" gives "x/y".
std::string ordner_von(const std::string& pfad) {
    const auto schraeg = pfad.rfind('/');
    if (schraeg == std::string::npos) return ".";
    return schraeg == 0 ? "/" : pfad.substr(0, schraeg);
}

bool ist_ordner(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void melde_nicht_offen(const std::string& ziel) {
    std::string text = "Datei kann nicht geöffnet werden\n\n" + ziel;
    if (!ist_ordner(ordner_von(ziel))) text += "\n\nVielleicht nicht vorhandenes Verzeichnis angegeben";
    warnung(text + "\nDatei nicht gespeichert");
}

// write may take fewer bytes than asked, so the loop continues from where it stopped; an
// interrupted call is retried, and any other error or a zero-byte write gives false.
bool schreibe_alles(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

}  // namespace

export_datei::export_datei(std::string ziel) : ziel_(std::move(ziel)) {
    if (ist_ordner(ziel_)) {
        melde_nicht_offen(ziel_);
        return;
    }
    // mkstemp needs a writable, NUL-terminated template ending in XXXXXX; "a.rtf" becomes
    // "a.rtf.zebo-" plus six random characters, in the target's own folder.
    std::vector<char> vorlage(ziel_.begin(), ziel_.end());
    for (char c : std::string(".zebo-XXXXXX")) vorlage.push_back(c);
    vorlage.push_back('\0');
    fd_ = ::mkstemp(vorlage.data());
    if (fd_ < 0) {
        melde_nicht_offen(ziel_);
        return;
    }
    // temp_ is set only on success; while it is not empty, the destructor unlinks it.
    temp_ = vorlage.data();
    puffer_.reserve(block_groesse);
}

export_datei::~export_datei() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool export_datei::leere_puffer() {
    if (!fehler_ && !schreibe_alles(fd_, puffer_.data(), puffer_.size())) fehler_ = true;
    puffer_.clear();
    return !fehler_;
}

void export_datei::schreibe(std::string_view text) {
    if (fd_ < 0 || fehler_) return;
    puffer_ += text;
    if (puffer_.size() >= block_groesse) leere_puffer();
}

bool export_datei::fertig() {
    if (fd_ < 0) return false;
    bool gut = leere_puffer();
    gut = gut && ::fchmod(fd_, static_cast<mode_t>(datei_rechte_fuer(ziel_))) == 0 && ::fsync(fd_) == 0;
    // close runs even after an earlier failure so the descriptor is released; fd_ = -1 then keeps
    // the destructor from closing it again.
    gut = ::close(fd_) == 0 && gut;
    fd_ = -1;
    gut = gut && ::rename(temp_.c_str(), ziel_.c_str()) == 0;
    if (!gut) {
        warnung(nicht_gespeichert);
        return false;  // the destructor removes the temporary file
    }
    temp_.clear();
    return true;
}

bool ueberschreiben_erlaubt(const std::string& pfad) {
    if (::access(pfad.c_str(), F_OK) != 0) return true;
    return frage("Datei existiert schon\nSoll sie überschrieben werden") == plattform::ID_JA;
}

std::string mit_erweiterung(const std::string& pfad, const std::string& erweiterung) {
    const auto schraeg = pfad.rfind('/');
    const auto punkt = pfad.rfind('.');
    // A dot counts only after the last slash: "dir.v1/brief" gets the extension, "brief.txt" stays
    // as it is.
    if (punkt != std::string::npos && (schraeg == std::string::npos || punkt > schraeg)) return pfad;
    return pfad + erweiterung;
}

}  // namespace zebo::editieren
