/*
 * Parses the batch command line in one pass. leser walks the arguments with a shared index i_, so
 * that naechster can take the following argument as an option's value. Each argument is a help
 * flag, a job start (--excel or --spss), a --daten file, an option, or a further input file of the
 * kind last named. The first error stops the walk, and only a walk without errors gets the
 * whole-call checks of pruefe_ganzes. werte_aus returns the filled aufruf with the error text,
 * which stays empty when the call is right.
 */
#include "converter/kommandozeile/argumente.h"

#include <functional>
#include <map>
#include <optional>

namespace zebo::zebosps {

// Printed to standard output for --help, and after the error line on standard error for a wrong
// call.
const char* const verwendung =
    "Aufruf:\n"
    "  zebosps                                      das Fenster (so startet ZEBO das Programm)\n"
    "  zebosps --excel TEXTDATEI... [Optionen]\n"
    "  zebosps --spss LISTING --daten DATENDATEI [Optionen]\n"
    "  zebosps --help\n"
    "Optionen:\n"
    "  --variablenzahl N                          Vereinbare Variablenzahl (Vorgabe 500)\n"
    "  --namenslaenge N                           Länge der Variablennamen (Vorgabe 16)\n"
    "  --namen labels|namen                       SPSS: Namen aus den Labels oder den Variablennamen\n"
    "                                             (Vorgabe namen)\n"
    "  --namen-erste-zeile ja|nein                Excel: Variablennamen in der 1. Zeile (Vorgabe nein)\n"
    "  --version 11|12                            SPSS Vers.11.5 + frueher / 12.0 + spaeter (Vorgabe 11)\n"
    "  --anpassung abschneiden|uebernehmen        zu lange Namen (Vorgabe abschneiden)\n"
    "  --daten-ausgabe nein|direkt+frei|frei|fix  Schreiben der Daten in ZEBO (Vorgabe direkt+frei)\n"
    "  --programm PFAD                            Name des ZEBO-Programms (nur bei einer Eingabedatei;\n"
    "                                             sonst wie im Dialog abgeleitet)\n"
    "Mehrere Eingabedateien werden nacheinander umgewandelt, jede mit eigenen Namen.\n"
    "Die geschriebenen Dateien stehen auf der Standardausgabe, eine je Zeile;\n"
    "Fehler gehen als \"FEHLER: Text\" auf die Standardfehlerausgabe.\n"
    "Ende-Status: 0 umgewandelt, 1 Fehler, 2 falsche Argumente.\n";

namespace {

using konverter::konverter_einstellungen;

// An option's value from a fixed list of words.
std::optional<int> wahl(const std::string& wert, const std::map<std::string, int>& woerter) {
    // Matches exactly and case-sensitively: "Labels" or a value with blanks gives nullopt.
    auto it = woerter.find(wert);
    if (it == woerter.end()) return std::nullopt;
    return it->second;
}

// A number as the dialog takes it: 1 to 9999 (the field holds 4 digits).
std::optional<int> zahl(const std::string& wert) {
    // At most 4 characters, all digits: this also keeps std::stoi from throwing or overflowing.
    // "0" and "0000" pass the digit check and are refused by n < 1.
    if (wert.empty() || wert.size() > 4) return std::nullopt;
    for (char c : wert)
        if (c < '0' || c > '9') return std::nullopt;
    const int n = std::stoi(wert);
    if (n < 1) return std::nullopt;
    return n;
}

class leser {
public:
    explicit leser(const std::vector<std::string>& argumente) : arg_(argumente) {}

    auswertung lies() {
        // Stops at the first error; eines may move i_ forward itself when it takes the next
        // argument as a value.
        for (i_ = 0; i_ < arg_.size() && fehler_.empty(); ++i_) eines(arg_[i_]);
        if (fehler_.empty()) pruefe_ganzes();
        return {a_, fehler_};
    }

private:
    // Taken by value because an "--option=value" argument is cut back to its option name.
    void eines(std::string arg) {
        std::optional<std::string> wert;
        const auto gleich = arg.find('=');
        // Only arguments starting with "--" are split, at the first '=': "--namen=labels" gives
        // the value "labels", while a file name such as "a=b.txt" stays whole.
        if (arg.rfind("--", 0) == 0 && gleich != std::string::npos) {
            wert = arg.substr(gleich + 1);
            arg.resize(gleich);
        }
        if (arg == "--help" || arg == "-h") {
            a_.hilfe = true;
        } else if (arg == "--excel" || arg == "--spss") {
            // The kind stays set, so later bare arguments become jobs of the same kind: "--excel
            // a.txt b.txt" gives two Excel jobs.
            art_ = arg == "--excel" ? auftrag_art::excel : auftrag_art::spss;
            if (const auto datei = naechster(arg, wert)) {
                a_.auftraege.push_back({*art_, *datei, ""});
                // A --daten given before the first job is attached here if this job is an SPSS
                // one.
                uebernimm_vorab_daten();
            }
        } else if (arg == "--daten") {
            if (const auto datei = naechster(arg, wert)) setze_daten(*datei);
        } else if (arg.rfind("-", 0) == 0 && arg.size() > 1) {
            option(arg, wert);
        } else if (art_) {
            a_.auftraege.push_back({*art_, arg, ""});
            uebernimm_vorab_daten();
        } else {
            fehler_ = "Datei \"" + arg + "\" ohne --excel oder --spss davor";
        }
    }

    void option(const std::string& arg, const std::optional<std::string>& gegeben) {
        konverter_einstellungen& e = a_.einstellungen;
        // Each handler returns false for a value it cannot take, which the caller turns into the
        // "unzulässiger Wert" message.
        const std::map<std::string, std::function<bool(const std::string&)>> optionen{
            {"--variablenzahl", [&](const std::string& w) { return setze(e.variablenzahl, zahl(w)); }},
            {"--namenslaenge", [&](const std::string& w) { return setze(e.namenslaenge, zahl(w)); }},
            {"--namen",
             [&](const std::string& w) { return setze(a_.spss_namensquelle, wahl(w, {{"labels", 1}, {"namen", 2}})); }},
            {"--namen-erste-zeile",
             [&](const std::string& w) { return setze(a_.excel_namensquelle, wahl(w, {{"ja", 1}, {"nein", 2}})); }},
            {"--version", [&](const std::string& w) { return setze(e.spss_version, wahl(w, {{"11", 1}, {"12", 2}})); }},
            {"--anpassung", [&](const std::string& w) { return anpassung(w); }},
            {"--daten-ausgabe",
             [&](const std::string& w) {
                 return setze(e.datenausgabe, wahl(w, {{"nein", 0}, {"direkt+frei", 1}, {"frei", 2}, {"fix", 3}}));
             }},
            {"--programm",
             [&](const std::string& w) {
                 a_.programm = w;
                 // An empty path is refused.
                 return !w.empty();
             }},
        };
        auto it = optionen.find(arg);
        if (it == optionen.end()) {
            fehler_ = "unbekannte Option " + arg;
            return;
        }
        // When the value is missing, naechster has already set its own error and w is empty; the
        // fehler_.empty() check keeps a handler's own message, such as the one from anpassung.
        const auto w = naechster(arg, gegeben);
        if (w && !it->second(*w) && fehler_.empty()) fehler_ = "unzulässiger Wert für " + arg + ": \"" + *w + "\"";
    }

    bool anpassung(const std::string& w) {
        // Asking back needs the window, so these spellings of the value get their own message
        // instead of the generic one.
        if (w == "rueckfrage" || w == "rückfrage" || w == "Rückfrage") {
            fehler_ = "--anpassung rueckfrage fragt bei jedem zu langen Namen nach und braucht dazu "
                      "das Fenster; ohne Fenster bitte abschneiden oder uebernehmen";
            return false;
        }
        // 1 and 3 are the values of abschneiden and uebernehmen in anpassung_art.
        return setze(a_.einstellungen.anpassung, wahl(w, {{"abschneiden", 1}, {"uebernehmen", 3}}));
    }

    // On nullopt the field keeps its earlier value and false is returned.
    static bool setze(int& feld, std::optional<int> wert) {
        if (!wert) return false;
        feld = *wert;
        return true;
    }

    // The value of an option: after "=" or the next argument.
    std::optional<std::string> naechster(const std::string& arg, const std::optional<std::string>& gegeben) {
        // A value after '=' wins, even an empty one. Otherwise the next argument is taken whatever
        // it looks like, so "--programm --excel" uses "--excel" as the path.
        if (gegeben) return gegeben;
        if (i_ + 1 < arg_.size()) return arg_[++i_];
        fehler_ = arg + " ohne Wert";
        return std::nullopt;
    }

    // --daten belongs to the last SPSS listing that has none yet; before any
    // listing it waits for the first one.
    void setze_daten(const std::string& datei) {
        // Only the newest SPSS job can take the file: the walk back skips Excel jobs but stops at
        // the first SPSS job that already has data. Example: "--spss a --daten x --excel e --daten
        // y" skips e, finds a holding x, and ends in the error.
        for (auto it = a_.auftraege.rbegin(); it != a_.auftraege.rend(); ++it) {
            if (it->art != auftrag_art::spss) continue;
            if (it->daten.empty()) {
                it->daten = datei;
                return;
            }
            break;
        }
        // Only one early --daten is kept, and only while there is no job yet; a second one is an
        // error.
        if (a_.auftraege.empty() && vorab_daten_.empty()) {
            vorab_daten_ = datei;
            return;
        }
        fehler_ = "--daten ohne SPSS-Listing davor";
    }

    void uebernimm_vorab_daten() {
        // An early --daten waits past Excel jobs until the first SPSS job takes it.
        if (vorab_daten_.empty() || a_.auftraege.back().art != auftrag_art::spss) return;
        a_.auftraege.back().daten = vorab_daten_;
        vorab_daten_.clear();
    }

    void pruefe_ganzes() {
        // --help skips the checks, so "--help" alone is valid without any input file.
        if (a_.hilfe) return;
        if (a_.auftraege.empty()) {
            fehler_ = "keine Eingabedatei angegeben";
            return;
        }
        // An early --daten that no SPSS job ever took.
        if (!vorab_daten_.empty()) {
            fehler_ = "--daten ohne SPSS-Listing";
            return;
        }
        for (const auftrag& a : a_.auftraege)
            if (a.art == auftrag_art::spss && a.daten.empty()) {
                fehler_ = "zum SPSS-Listing \"" + a.eingabe + "\" fehlt --daten";
                return;
            }
        // One --programm path would be shared by every job, so it is refused for more than one
        // input file.
        if (!a_.programm.empty() && a_.auftraege.size() > 1)
            fehler_ = "--programm geht nur bei einer Eingabedatei";
    }

    // Refers to the caller's vector, which must outlive the leser; werte_aus uses the leser only
    // within the call.
    const std::vector<std::string>& arg_;
    std::size_t i_ = 0;
    std::optional<auftrag_art> art_;
    aufruf a_;
    std::string fehler_;
    std::string vorab_daten_;  // --daten given before the first listing
};

}  // namespace

auswertung werte_aus(const std::vector<std::string>& argumente) { return leser(argumente).lies(); }

}  // namespace zebo::zebosps
