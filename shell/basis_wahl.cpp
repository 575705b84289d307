// Choosing and preparing the base folder before the workbench starts.
#include "shell/basis_wahl.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "plattform/os.h"

namespace zebo {

namespace fs = std::filesystem;

namespace {

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool ist_ordner(const fs::path& p) {
    std::error_code f;
    return fs::is_directory(p, f);
}

// Replaces `ziel` by `quelle` through a neighbour, so that the program is
// never half copied.
void erneuere_programm(const fs::path& quelle, const fs::path& ziel) {
    // Does nothing when the source is missing or the target's folder does not exist. For a target
    // such as "Zebosps.exe" it copies to "Zebosps.exe.neu" and renames that over the target, so
    // the target is either the old file or the complete new one.
    std::error_code f;
    if (!fs::exists(quelle, f) || !ist_ordner(ziel.parent_path())) return;
    fs::path neu = ziel;
    neu += ".neu";
    if (fs::copy_file(quelle, neu, fs::copy_options::overwrite_existing, f)) fs::rename(neu, ziel, f);
    // `f` holds the error of the copy or of the rename; either way the neighbour is removed and
    // the old target stays.
    if (f) fs::remove(neu, f);
}

// Files of `ordner` in the delivered folder whose names begin with `anfang`
// are added where the working folder lacks them; existing files stay.
void ergaenze_fehlende(const fs::path& quelle, const fs::path& ziel, const std::string& ordner,
                       const std::string& anfang) {
    std::error_code f;
    // Nothing is created here: both folders must already exist.
    if (!ist_ordner(ziel / ordner) || !ist_ordner(quelle / ordner)) return;
    for (const auto& eintrag : fs::directory_iterator(quelle / ordner, f)) {
        const std::string name = eintrag.path().filename().string();
        // A name matches only if it starts with `anfang`, compared case-sensitively.
        if (name.rfind(anfang, 0) != 0) continue;
        const fs::path dort = ziel / ordner / name;
        // A file that cannot be copied is skipped without a message.
        if (!fs::exists(dort, f)) fs::copy_file(eintrag.path(), dort, f);
    }
}

// Builds the copy in the neighbour `ziel.neu` and renames it into place only when the recursive
// copy succeeded. Each step runs only while no earlier step failed.
bool kopiere_ganz(const fs::path& quelle, const fs::path& ziel, std::string& fehler) {
    std::error_code f;
    fs::path neu = ziel;
    neu += ".neu";
    // Clears a neighbour left behind by an earlier interrupted copy, so the copy starts from an
    // empty place.
    fs::remove_all(neu, f);
    fs::create_directories(ziel.parent_path(), f);
    if (!f) fs::copy(quelle, neu, fs::copy_options::recursive, f);
    if (!f) fs::rename(neu, ziel, f);
    if (!f) return true;
    fehler = "Der Basisordner " + ziel.string() + " kann nicht angelegt werden: " + f.message();
    // A separate code, so that cleaning up cannot overwrite the error already reported in
    // `fehler`.
    std::error_code egal;
    fs::remove_all(neu, egal);
    return false;
}

// An unset variable and an empty one both give "", so callers cannot tell them apart.
std::string umgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? wert : "";
}

}  // namespace

installation installation_von(const std::string& programm_ordner) {
    installation i;
    if (programm_ordner.empty()) return i;
    const fs::path praefix = fs::path(programm_ordner).parent_path();
    const fs::path basis = praefix / "share" / "zebo" / "basis";
    if (!ist_ordner(basis)) return i;
    i.basis = basis.string();
    i.programme = programm_ordner;
    i.ersatz = (praefix / "lib" / "zebo" / "qzebo_ersatz").string();
    return i;
}

bool bereite_basis_vor(const std::string& ziel_text, const installation& von, std::string& fehler) {
    const fs::path ziel(ziel_text), quelle(von.basis);
    std::error_code f;
    if (fs::exists(ziel, f) && !ist_ordner(ziel)) {
        fehler = "Der Basisordner " + ziel_text + " ist kein Ordner.";
        return false;
    }
    // A missing folder is copied whole; an existing folder is kept as it is.
    if (!fs::exists(ziel, f) && !kopiere_ganz(quelle, ziel, fehler)) return false;
    // The refresh and the additions also run right after a fresh copy. Their failures are silent
    // and do not change the true result.
    erneuere_programm(fs::path(von.programme) / "zebosps", ziel / "Zebo_sps" / "Zebosps.exe");
    erneuere_programm(von.ersatz, ziel / "ZEBO_RSC" / "QZEBOG.EXE");
    ergaenze_fehlende(quelle, ziel, "Zebo_sps", "zebosps.hlp");
    ergaenze_fehlende(quelle, ziel, "ZEBO_RSC", "HILFE");
    ergaenze_fehlende(quelle, ziel, "PROGS", "DEMO");
    return true;
}

basis_wahl waehle_basis_ordner() {
    basis_wahl w;
    const std::string gewaehlt = umgebung("ZEBO_BASIS");
    const installation von = installation_von(plattform::programm_ordner());
    // No delivered base folder means no installation: the chosen folder is only checked, never
    // prepared.
    if (von.basis.empty()) {
        w.ordner = gewaehlt.empty() ? plattform::aktuelles_verzeichnis() : gewaehlt;
        if (!ist_ordner(w.ordner)) w.fehler = "Der Basisordner " + w.ordner + " existiert nicht.";
        return w;
    }
    // An empty `fehler` after preparing means the folder can be used.
    w.ordner = gewaehlt.empty() ? plattform::daten_ordner_des_benutzers() + "/zebo" : gewaehlt;
    bereite_basis_vor(w.ordner, von, w.fehler);
    return w;
}

// argv[0] is skipped. Any argument starting with '-' is treated as an option, and a listed option
// also consumes the next argument. For example "-style fusion a.txt" with `ordner` "/home/u" gives
// only "/home/u/a.txt".
std::vector<std::string> dateien_der_befehlszeile(int argc, char** argv, const std::string& ordner) {
    // Qt's options that take a value (QGuiApplication and QApplication).
    static const std::set<std::string> mit_wert = {"-platform",       "-platformpluginpath", "-platformtheme",
                                                   "-plugin",         "-qwindowgeometry",    "-qwindowicon",
                                                   "-qwindowtitle",   "-display",            "-geometry",
                                                   "-style",          "-stylesheet",         "-session",
                                                   "-title",          "-name"};
    std::vector<std::string> dateien;
    bool nur_dateien = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Only the first "--" ends option parsing; a later "--" counts as a file.
        if (!nur_dateien && a == "--") {
            nur_dateien = true;
            continue;
        }
        if (!nur_dateien && !a.empty() && a[0] == '-') {
            // The substr(1) check also catches the double-dash spelling, such as "--style".
            if (mit_wert.count(a) || mit_wert.count(a.substr(1))) ++i;
            continue;
        }
        const fs::path p(a);
        // Relative paths are resolved against `ordner`, not against the process's current folder.
        dateien.push_back((p.is_absolute() ? p : fs::path(ordner) / p).lexically_normal().string());
    }
    return dateien;
}

}  // namespace zebo
