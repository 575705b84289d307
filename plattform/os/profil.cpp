// Private profile strings: INI files read and written like the classic functions.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "plattform/os.h"
#include "plattform/os/text_hilfen.h"
#include "zeichensatz/ascii.h"

namespace plattform {
namespace {

using zebo::gleich_ohne_gross_klein;
using os_intern::ohne_raender;

// Holds the whole file as lines. Both reading and writing edit this list, and the file is then
// written back in full.
struct ini_datei {
    std::vector<std::string> zeilen;  // without line ends
    bool crlf = true;                 // the line end the file uses (new files: CR LF)
};

std::optional<ini_datei> lies_datei(const std::string& pfad) {
    // Binary mode keeps the '\r' before each '\n', so the line end can be detected and removed
    // here.
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    ini_datei d;
    std::string zeile;
    bool erste = true;
    while (std::getline(ein, zeile)) {
        bool cr = !zeile.empty() && zeile.back() == '\r';
        if (cr) zeile.pop_back();
        // The first line alone decides the line end used when the file is written back. An
        // existing but empty file has no lines and keeps CR LF.
        if (erste) d.crlf = cr;
        erste = false;
        d.zeilen.push_back(zeile);
    }
    return d;
}

// "[NAME]" → NAME; nullopt for other lines.
std::optional<std::string_view> sektions_name(std::string_view zeile) {
    zeile = ohne_raender(zeile);
    // Text after ']' is ignored and the name is trimmed: " [ Abc ] x" gives "Abc". A line with '['
    // but no ']' is not a header.
    if (zeile.size() < 2 || zeile.front() != '[') return std::nullopt;
    auto ende = zeile.find(']');
    if (ende == std::string_view::npos) return std::nullopt;
    return ohne_raender(zeile.substr(1, ende - 1));
}

// "KEY=VALUE" → KEY; nullopt without "=".
std::optional<std::string_view> schluessel_name(std::string_view zeile) {
    // Only the first '=' splits, so "a=b=c" has key "a" and value "b=c".
    auto gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    return ohne_raender(zeile.substr(0, gleich));
}

// Lines [anfang, ende) of a section's body; nullopt when the section is missing.
struct bereich {
    // kopf is the header line, and [anfang, ende) runs up to the next header or the end of the
    // file.
    std::size_t kopf, anfang, ende;
};
std::optional<bereich> finde_sektion(const std::vector<std::string>& z, const std::string& sektion) {
    for (std::size_t i = 0; i < z.size(); ++i) {
        auto name = sektions_name(z[i]);
        // Only the first section with a matching name is used; later ones of that name are never
        // read or written.
        if (!name || !gleich_ohne_gross_klein(*name, sektion)) continue;
        std::size_t j = i + 1;
        while (j < z.size() && !sektions_name(z[j])) ++j;
        return bereich{i, i + 1, j};
    }
    return std::nullopt;
}

std::optional<std::size_t> finde_schluessel(const std::vector<std::string>& z, bereich b, const std::string& schluessel) {
    for (std::size_t i = b.anfang; i < b.ende; ++i) {
        auto name = schluessel_name(z[i]);
        if (name && gleich_ohne_gross_klein(*name, schluessel)) return i;
    }
    return std::nullopt;
}

// A value is trimmed, and one pair of enclosing quotes is removed.
std::string wert_von(std::string_view zeile) {
    // Callers pass only lines that contain '='. A value of  "a b"  gives a b, while mismatched
    // quotes such as "a' stay as they are.
    auto w = ohne_raender(zeile.substr(zeile.find('=') + 1));
    if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front())
        w = w.substr(1, w.size() - 2);
    return std::string(w);
}

bool enthaelt_zeilenende(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// The key goes after the section's last non-empty line.
void setze_schluessel(ini_datei& d, const std::string& sektion, const std::string& schluessel, const std::string& wert) {
    auto b = finde_sektion(d.zeilen, sektion);
    if (!b) {
        // A missing section is appended at the end, after an empty line unless the file is empty
        // or already ends in a blank line.
        if (!d.zeilen.empty() && !ohne_raender(d.zeilen.back()).empty()) d.zeilen.emplace_back();
        d.zeilen.push_back("[" + sektion + "]");
        d.zeilen.push_back(schluessel + "=" + wert);
        return;
    }
    if (auto i = finde_schluessel(d.zeilen, *b, schluessel)) {
        std::string_view alt = d.zeilen[*i];
        // The key keeps its spelling as found in the file, only trimmed. The old spacing around
        // '=' is dropped and the new value is written unquoted.
        d.zeilen[*i] = std::string(ohne_raender(alt.substr(0, alt.find('=')))) + "=" + wert;
        return;
    }
    std::size_t nach = b->ende;
    while (nach > b->anfang && ohne_raender(d.zeilen[nach - 1]).empty()) --nach;
    d.zeilen.insert(d.zeilen.begin() + static_cast<std::ptrdiff_t>(nach), schluessel + "=" + wert);
}

// The file a link points to is replaced, not the link.
std::string ziel_von(const std::string& pfad) {
    char echt[PATH_MAX];
    // realpath fails for a file that does not exist yet; the path is then used as given.
    return realpath(pfad.c_str(), echt) ? std::string(echt) : pfad;
}

// Writes through a temporary file beside the target and renames it over the
// target, so that a failed write never leaves a half file. Keeps the mode.
bool schreibe_datei(const std::string& pfad, const ini_datei& d) {
    std::string ziel = ziel_von(pfad);
    static int zaehler = 0;
    // The pid and the counter make the temporary name unique, and O_EXCL refuses a name that
    // already exists.
    std::string temp = ziel + ".zebo-" + std::to_string(getpid()) + "-" + std::to_string(++zaehler);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat alt {};
    // The permission bits of the existing target are copied; a new file gets 0666 minus the umask.
    if (stat(ziel.c_str(), &alt) == 0) fchmod(fd, alt.st_mode & 07777);
    std::string inhalt;
    for (const auto& z : d.zeilen) inhalt += z + (d.crlf ? "\r\n" : "\n");
    bool gut = true;
    for (std::size_t geschrieben = 0; gut && geschrieben < inhalt.size();) {
        ssize_t n = write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        gut = n > 0;
        if (gut) geschrieben += static_cast<std::size_t>(n);
    }
    // fsync runs before the rename so that the content is on disk before the name switches to it.
    gut = fsync(fd) == 0 && gut;
    gut = close(fd) == 0 && gut;
    if (gut) gut = std::rename(temp.c_str(), ziel.c_str()) == 0;
    if (!gut) unlink(temp.c_str());
    return gut;
}

}  // namespace

std::string hole_profil_string(const std::string& datei, const std::string& sektion,
                               const std::string& schluessel, const std::string& standard) {
    auto d = lies_datei(datei);
    // Each missing level (file, section, key) gives standard. A key that is present with an empty
    // value gives "", not standard.
    if (!d) return standard;
    auto b = finde_sektion(d->zeilen, sektion);
    if (!b) return standard;
    auto i = finde_schluessel(d->zeilen, *b, schluessel);
    return i ? wert_von(d->zeilen[*i]) : standard;
}

bool schreibe_profil_string(const std::string& datei, const std::string& sektion,
                            const std::string& schluessel, const std::string& wert) {
    // The checks keep the file's line structure intact: a line break would split a line, ']' would
    // end the header early, and '=' in the key would split it differently on reading.
    if (ohne_raender(sektion).empty() || ohne_raender(schluessel).empty()) return false;
    if (enthaelt_zeilenende(sektion) || enthaelt_zeilenende(schluessel) || enthaelt_zeilenende(wert)) return false;
    if (sektion.find(']') != std::string::npos || schluessel.find('=') != std::string::npos) return false;
    ini_datei d;
    if (auto vorhanden = lies_datei(datei)) d = std::move(*vorhanden);
    else if (access(datei.c_str(), F_OK) == 0) return false;  // there, but unreadable: never overwrite
    setze_schluessel(d, sektion, schluessel, wert);
    return schreibe_datei(datei, d);
}

}  // namespace plattform
