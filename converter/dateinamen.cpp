/*
 * Finds a path's extension by scanning back from its end to the first "." or separator, and builds
 * the derived names from that index. ueberschreibt() compares two paths first by file identity,
 * then by their resolved spellings with letter case ignored.
 */
#include "converter/dateinamen.h"

#include <filesystem>
#include <system_error>

#include "converter/einstellungen.h"
#include "zeichensatz/ascii.h"

namespace zebo::konverter {
namespace {

bool ist_trenner(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

// Index of the "." that starts the extension of the last component, or npos.
std::size_t endungs_punkt(const std::string& pfad) {
    // The scan stops at the first separator, so in "a.b/c" the "." of the folder is never taken
    // and npos comes back.
    for (std::size_t i = pfad.size(); i-- > 0;) {
        if (pfad[i] == '.') return i;
        if (ist_trenner(pfad[i])) break;
    }
    return std::string::npos;
}

std::string aufgeloest(const std::string& pfad) {
    std::error_code fehler;
    auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(pfad, fehler), fehler);
    // When either step fails, the path is compared as it was given.
    return fehler ? pfad : p.string();
}

}  // namespace

std::string ohne_endung(const std::string& pfad) {
    const auto punkt = endungs_punkt(pfad);
    return punkt == std::string::npos ? pfad : pfad.substr(0, punkt);
}

std::optional<std::string> programm_name(const std::string& gewaehlt) {
    std::string name = ohne_endung(gewaehlt) + ".zeb";
    if (!pfad_passt(name)) return std::nullopt;
    return name;
}

std::string mit_endung(const std::string& pfad, std::string_view endung) {
    const auto punkt = endungs_punkt(pfad);
    // The "." is kept: "daten.txt" with "DAT" gives "daten.DAT", while "daten" gives "datenDAT".
    std::string ergebnis = punkt == std::string::npos ? pfad : pfad.substr(0, punkt + 1);
    ergebnis += endung;
    return ergebnis;
}

std::string endgueltiger_name(const std::string& programmdatei) {
    return ohne_endung(programmdatei) + ".ZEB";
}

std::string block_inhalt(const std::string& programmdatei) {
    // A name that already ends in ".zeb", in any letter case, keeps its own spelling; any other
    // name gets ".ZEB".
    if (endet_ohne_gross_klein(programmdatei, ".zeb")) return programmdatei;
    return endgueltiger_name(programmdatei);
}

bool ueberschreibt(const std::string& ausgabe, const std::string& eingabe) {
    std::error_code fehler;
    if (std::filesystem::equivalent(ausgabe, eingabe, fehler) && !fehler) return true;
    return gleich_ohne_gross_klein(aufgeloest(ausgabe), aufgeloest(eingabe));
}

}  // namespace zebo::konverter
