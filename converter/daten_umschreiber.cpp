/*
 * Converts a data file in two steps. A byte copy of the original is kept under the extension
 * "@@@", then a rewritten version is built in a temporary file and renamed over the data file.
 * Each temporary file is made with mkstemp beside its target and is removed on any failure, so the
 * target stays as it was.
 */
#include "converter/daten_umschreiber.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "converter/ausgabe_datei.h"
#include "converter/dateinamen.h"
#include "converter/einstellungen.h"
#include "converter/fortschritts_melder.h"
#include "converter/zeilen_leser.h"

namespace zebo::konverter {
namespace {

namespace fs = std::filesystem;

// A new file beside `ziel`, open for writing; its name in `name`.
std::FILE* neue_zwischendatei(const std::string& ziel, std::string& name) {
    // mkstemp needs a writable, NUL-ended pattern that ends in six X's, which is why the name is
    // built in a char vector.
    std::vector<char> muster(ziel.begin(), ziel.end());
    const std::string endung = ".tmpXXXXXX";
    muster.insert(muster.end(), endung.begin(), endung.end());
    muster.push_back('\0');
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) return nullptr;
    name = muster.data();
    std::FILE* datei = ::fdopen(fd, "wb");
    // If fdopen fails, the descriptor is closed and the empty file is removed, so no stray file
    // remains.
    if (!datei) {
        ::close(fd);
        std::remove(name.c_str());
    }
    return datei;
}

// Moves a complete temporary file to `ziel`; it takes the permission bits of `vorbild`.
bool ersetze(const std::string& zwischen, const std::string& ziel, const std::string& vorbild) {
    struct stat info {};
    // The mode is copied only when stat succeeds; otherwise the file keeps the mode mkstemp gave
    // it.
    if (::stat(vorbild.c_str(), &info) == 0) ::chmod(zwischen.c_str(), info.st_mode & 07777);
    if (std::rename(zwischen.c_str(), ziel.c_str()) == 0) return true;
    std::remove(zwischen.c_str());
    return false;
}

// A byte-exact copy of `quelle` as `ziel`, checked by its size.
bool kopiere(const std::string& quelle, const std::string& ziel) {
    std::FILE* ein = std::fopen(quelle.c_str(), "rb");
    if (!ein) return false;
    std::string zwischen;
    std::FILE* aus = neue_zwischendatei(ziel, zwischen);
    if (!aus) {
        std::fclose(ein);
        return false;
    }
    std::vector<char> puffer(1 << 16);
    bool ok = true;
    std::size_t gelesen = 0, summe = 0;
    while ((gelesen = std::fread(puffer.data(), 1, puffer.size(), ein)) > 0) {
        if (std::fwrite(puffer.data(), 1, gelesen, aus) != gelesen) ok = false;
        summe += gelesen;
    }
    if (std::ferror(ein)) ok = false;
    std::fclose(ein);
    if (std::fclose(aus) != 0) ok = false;
    std::error_code fehler;
    // Both sizes must equal the bytes read, so a short copy, or a source that changed size during
    // the copy, is refused.
    if (ok && fs::file_size(zwischen, fehler) != summe) ok = false;
    if (ok && fs::file_size(quelle, fehler) != summe) ok = false;
    if (!ok) {
        std::remove(zwischen.c_str());
        return false;
    }
    return ersetze(zwischen, ziel, quelle);
}

bool sichere_original(const std::string& datendatei) {
    const std::string kopie = mit_endung(datendatei, "@@@");
    if (!pfad_passt(kopie)) return false;
    std::error_code fehler;
    // An existing "@@@" entry counts as success only when it is a regular file; a folder of that
    // name makes the conversion fail.
    if (fs::exists(kopie, fehler)) return fs::is_regular_file(kopie, fehler);
    return kopiere(datendatei, kopie);
}

bool schreibe_neu(const std::string& datendatei, const std::function<void(int)>& fortschritt) {
    zeilen_leser leser(datendatei);
    if (!leser.offen()) return false;
    std::string zwischen;
    std::FILE* roh = neue_zwischendatei(datendatei, zwischen);
    if (!roh) return false;
    // Only the unique name is needed here. The file is closed and reopened through ausgabe_datei,
    // which writes the CR LF line ends.
    std::fclose(roh);
    ausgabe_datei aus;
    if (!aus.oeffne(zwischen)) {
        std::remove(zwischen.c_str());
        return false;
    }
    std::string zeile;
    fortschritts_melder melder(fortschritt, leser.groesse());
    while (leser.naechste(zeile)) {
        melder.melde(leser.gelesen());
        if (zeile.empty()) continue;
        // Example: "1,5 2,0" is written as "1.5 2.0" followed by CR LF.
        std::replace(zeile.begin(), zeile.end(), ',', '.');
        zeile += '\n';
        aus.schreibe(zeile);
    }
    // A read error also discards the new version, because it would hold only part of the file.
    if (!aus.schliesse() || leser.fehler()) {
        std::remove(zwischen.c_str());
        return false;
    }
    // The data file is its own model, so it keeps its permission bits.
    return ersetze(zwischen, datendatei, datendatei);
}

}  // namespace

bool schreibe_daten_um(const std::string& datendatei, const std::function<void(int)>& fortschritt) {
    std::error_code fehler;
    // An empty name, or a path that is not a regular file, fails before any copy is made.
    if (datendatei.empty() || !fs::is_regular_file(datendatei, fehler)) return false;
    return sichere_original(datendatei) && schreibe_neu(datendatei, fortschritt);
}

}  // namespace zebo::konverter
