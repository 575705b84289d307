// A simple file load into a window (for help texts) and the writing of lines
// to a file. The writer never harms the old file: it writes a temporary file
// in the same folder and renames it over the target only when all went well.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "shell/meldungen.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

// ------------------------------------------------------------------ reading

bool lies_ganze_datei(const std::string& pfad, std::string& inhalt) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return false;
    try {
        inhalt.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return !ein.bad();
}

// The number of lines the text will need, so that the line table grows once.
std::int64_t geschaetzte_zeilen(const std::string& inhalt, std::int32_t l) {
    const auto umbrueche = std::count(inhalt.begin(), inhalt.end(), '\n');
    return static_cast<std::int64_t>(umbrueche) + static_cast<std::int64_t>(inhalt.size()) / l + 1;
}

// Copies one line of the text from `pos` into line i; returns false when the
// text ends here (two zero bytes).
bool kopiere_zeile(int id, std::int64_t i, const std::string& inhalt, std::size_t& pos) {
    const std::int32_t l = tabelle().zeilen_laenge;
    zeile z = zeile_von(id, i);
    std::int32_t k = 0;
    while (pos < inhalt.size()) {
        const char c = inhalt[pos];
        if (c == '\n' || c == '\r') {  // LF, CR LF or a lone CR end the line
            pos += (c == '\r' && pos + 1 < inhalt.size() && inhalt[pos + 1] == '\n') ? 2 : 1;
            break;
        }
        if (k == l) break;  // an over-long line goes on in the next line
        if (c == '\0' && k > 0 && z[k - 1] == '\0') {
            setze_letztpos(id, i, k - 2);
            return false;
        }
        z[k++] = c;
        ++pos;
    }
    setze_letztpos(id, i, k - 1);
    return true;
}

// ------------------------------------------------------------------ writing

// The line's characters up to its last non-blank one, then CR LF.
void haenge_zeile_an_text(int id, std::int64_t i, std::string& puffer) {
    std::int32_t ende = std::min(letztpos_von(id, i), tabelle().zeilen_laenge - 1);
    while (ende >= 0 && zeichen_an(id, i, ende) == ' ') --ende;
    for (std::int32_t k = 0; k <= ende; ++k) puffer.push_back(zeichen_an(id, i, k));
    puffer += "\r\n";
}

bool schreibe_alles(int fd, const std::string& daten) {
    std::size_t geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// The permission bits the file gets: those of the old file, or the usual ones.
mode_t rechte_fuer(const std::string& pfad) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

void melde_oeffnen_fehlgeschlagen(const std::string& pfad) {
    warnung("Datei kann nicht geöffnet werden\n\n" + pfad +
            "\n\nVielleicht nicht vorhandenes Verzeichnis angegeben\nDatei nicht gespeichert");
}

void melde_schreiben_fehlgeschlagen() {
    warnung("Datei kann nicht gespeichert werden\nVielleicht kein Platz mehr auf Speichermedium");
}

// Writes lines a..b into the open temporary file fd; false on any failure.
bool schreibe_zeilen(int fd, int id, std::int64_t a, std::int64_t b) {
    constexpr std::size_t block = 1 << 16;
    std::string puffer;
    for (std::int64_t i = a; i <= b; ++i) {
        haenge_zeile_an_text(id, i, puffer);
        if (puffer.size() >= block) {
            if (!schreibe_alles(fd, puffer)) return false;
            puffer.clear();
        }
    }
    return schreibe_alles(fd, puffer) && ::fsync(fd) == 0;
}

}  // namespace

int lade_datei_einfach(int id, const std::string& pfad) {
    if (!ist_offen(id)) return 0;
    std::string inhalt;
    if (!lies_ganze_datei(pfad, inhalt)) {
        warnung("Kann Datei nicht oeffnen:\n\n" + pfad + "\n  ");
        return 0;
    }
    auto& t = tabelle();
    t.wachstums_faktor = geschaetzte_zeilen(inhalt, t.zeilen_laenge) / zeilen_block + 1;
    std::size_t pos = 0;
    std::int64_t gelesen = 0;
    int ergebnis = 1;
    do {  // an empty file gives one empty line
        const std::int64_t i = haenge_zeile_an(id);
        if (i < 0) {
            warnung("Nur Speicher fuer Zeilen=" + std::to_string(gelesen));
            ergebnis = 0;
            break;
        }
        ++gelesen;
        if (!kopiere_zeile(id, i, inhalt, pos)) break;
    } while (pos < inhalt.size());
    t.wachstums_faktor = 1;
    // The window may have been painted before its lines arrived.
    plattform::invalidiere(t.slots[id].fenster_hwnd);
    return ergebnis;
}

int speichere_zeilen(int id, std::int64_t a, std::int64_t b, const std::string& pfad) {
    if (!ist_offen(id) || pfad.empty()) {
        melde_oeffnen_fehlgeschlagen(pfad);
        return 0;
    }
    a = std::max<std::int64_t>(a, 0);
    b = std::min<std::int64_t>(b, letzte_zeile_von(id));
    const mode_t rechte = rechte_fuer(pfad);
    std::vector<char> vorlage(pfad.begin(), pfad.end());
    const std::string endung = ".zebo-XXXXXX";
    vorlage.insert(vorlage.end(), endung.begin(), endung.end());
    vorlage.push_back('\0');
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) {
        melde_oeffnen_fehlgeschlagen(pfad);
        return 0;
    }
    const std::string temp(vorlage.data());
    bool gut = schreibe_zeilen(fd, id, a, b);
    gut = ::fchmod(fd, rechte) == 0 && gut;
    gut = ::close(fd) == 0 && gut;
    if (!gut || ::rename(temp.c_str(), pfad.c_str()) != 0) {
        ::unlink(temp.c_str());
        melde_schreiben_fehlgeschlagen();
        return 0;
    }
    return 1;
}

}  // namespace zebo
