/*
 * Builds the '+'-separated command line for a run of the calculation engine and handles the paths
 * around it. It finds the engine executable under the base path, strips or splits paths at the
 * last '/' and '.', and proposes a result file name that no used window slot already shows.
 */
#include "runs/befehlszeile.h"

#include "dienste/basis.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

// A dot only counts as an extension if it comes after the last '/'. For example, "a.b/c" has none.
std::size_t punkt_der_endung(const std::string& pfad) {
    const auto punkt = pfad.rfind('.');
    const auto trenner = pfad.find_last_of('/');
    if (punkt == std::string::npos || (trenner != std::string::npos && punkt < trenner)) return std::string::npos;
    return punkt;
}

bool in_offenem_fenster(const std::string& pfad) {
    for (const WindowSlot& s : tabelle().slots)
        if (s.benutzt == 1 && s.dateiname == pfad) return true;
    return false;
}

}  // namespace

std::string befehlszeile(const lauf_felder& f) {
    // The line starts with "0", then the fields follow in a fixed order. The ANSI flag becomes
    // "2", otherwise "1".
    return "0" + f.basis + "+" + f.programm + "+" + f.ergebnis + "+" + std::to_string(f.rahmen) + "+" +
           std::to_string(f.art) + "+" + (f.ansi ? "2" : "1") + "+" + std::to_string(f.nummer);
}

// Because '+' separates the fields, any field containing '+' would split into several fields.
bool felder_eindeutig(const lauf_felder& f) {
    for (const std::string* s : {&f.basis, &f.programm, &f.ergebnis})
        if (s->find('+') != std::string::npos) return false;
    return true;
}

std::string engine_datei(bool algorithmus) {
    return basis_pfad(algorithmus ? "ZEBO_RSC/Algorithmen.EXE" : "ZEBO_RSC/QZEBOG.EXE");
}

std::string ohne_endung(const std::string& pfad) {
    const auto punkt = punkt_der_endung(pfad);
    return punkt == std::string::npos ? pfad : pfad.substr(0, punkt);
}

std::string ordner_von(const std::string& pfad) {
    const auto trenner = pfad.find_last_of('/');
    return trenner == std::string::npos ? std::string() : pfad.substr(0, trenner + 1);
}

std::string name_von(const std::string& pfad) {
    const auto trenner = pfad.find_last_of('/');
    return trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
}

// For example, "x/PROG.TXT" gives "x/PROG.ERG". If a used slot shows that name, the loop tries
// "x/PROG.ERG_2", "x/PROG.ERG_3" and so on up to fenster_zahl - 1, and then returns the last name
// tried, even if that name is still open.
std::string ergebnis_vorschlag(const std::string& programm) {
    const std::string stamm = ohne_endung(programm) + ".";
    std::string name = stamm + "ERG";
    for (int k = 2; in_offenem_fenster(name) && k <= tabelle().fenster_zahl - 1; ++k)
        name = stamm + "ERG_" + std::to_string(k);
    return name;
}

}  // namespace zebo
