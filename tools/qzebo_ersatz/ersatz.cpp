/*
 * Turns a call line into an `aufruf` and produces a result text with a return code for a program
 * text. zerlege splits the line at '+' and fills the fields that rechne later reads (programm,
 * art, ansi). rechne writes a header, echoes the program, then reacts line by line to the DEMO
 * keywords with warnings, errors, help buttons and graph blocks. For run kinds 300..555 it also
 * adds a small data matrix.
 */
#include "tools/qzebo_ersatz/ersatz.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace ersatz {

namespace {

constexpr char schattier = static_cast<char>(246);  // graph delimiters, OEM

// Splits at every '+' and keeps empty fields: "a++b" gives "a", "", "b", and a line without '+'
// gives one field.
std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::string::size_type anfang = 0;
    for (;;) {
        const auto plus = zeile.find('+', anfang);
        f.push_back(zeile.substr(anfang, plus - anfang));
        if (plus == std::string::npos) return f;
        anfang = plus + 1;
    }
}

// A trailing '\r' of each line is dropped, and a last line without a newline is still kept; an
// empty text gives no lines.
std::vector<std::string> zeilen_von(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream ein(text);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
    }
    return z;
}

std::string aufgefuellt(std::string s, std::size_t breite) {
    if (s.size() < breite) s.append(breite - s.size(), ' ');
    return s;
}

// atoi skips leading blanks and reads digits after the word: "DEMO-WARTE 5" gives 5, and no digits
// give 0. Callers only use it after finding the word.
int zahl_nach(const std::string& zeile, const std::string& wort) {
    const auto p = zeile.find(wort);
    return std::atoi(zeile.c_str() + p + wort.size());
}

// The number goes into three columns modulo 1000 (7 gives "  7", 1234 gives "234"), and the label
// is padded so "**Hilfe" starts at column 49.
std::string hilfe_knopf(int n) {
    char zahl[8];
    std::snprintf(zahl, sizeof zahl, "%3d", n % 1000);
    return aufgefuellt("   Erlaeuterung zu diesem Ergebnis", 49) + "**Hilfe" + zahl + "**";
}

// Needs nummer of at most three digits for the right alignment; the caller stops at 999.
void grafik_block(std::vector<std::string>& aus, int nummer) {
    const std::string n = std::to_string(nummer);
    aus.push_back(aufgefuellt(aufgefuellt("", 35) + "Grafik" + aufgefuellt(std::string(3 - n.size(), ' ') + n, 3), 49) +
                  "*" + schattier + "1 Grafik zeigen");
    aus.push_back(aufgefuellt("", 49) + "*" + schattier + "2");
    aus.push_back(std::string(1, schattier) + "Grafik" + std::string(3 - n.size(), ' ') + n + "             0");
    aus.push_back(std::string(1, schattier) + "1" + std::string(74, '-'));
    aus.push_back("4711");
    aus.push_back("6 1 1 1 3 1 0 0 0 0 0 0 0 0 0 0 0 0");
    aus.push_back("\"Vorfuehrgrafik der Ersatz-Engine\"");
    aus.push_back("\"Anzahl\"");
    aus.push_back("\"Gruppe A\" 12");
    aus.push_back("\"Gruppe B\" 7");
    aus.push_back("\"Gruppe C\" 15");
    aus.push_back(std::string(1, schattier) + "2" + std::string(74, '-'));
}

}  // namespace

bool zerlege(const std::string& zeile, aufruf& a) {
    const std::vector<std::string> f = felder(zeile);
    // Example: "0abc+p+e+40+300+2+7" gives basis "abc", rahmen 40, art 300, ansi true, nummer 7.
    // On false, the fields read so far are already written.
    if (f.size() != 7 || f[0].empty() || f[0][0] != '0') return false;
    a.basis = f[0].substr(1);
    a.programm = f[1];
    a.ergebnis = f[2];
    a.rahmen = std::atoll(f[3].c_str());
    a.art = std::atoi(f[4].c_str());
    // Only the exact field "2" selects ANSI.
    a.ansi = f[5] == "2";
    a.nummer = std::atoll(f[6].c_str());
    return a.rahmen > 0;
}

ergebnis rechne(const aufruf& a, const std::string& programm) {
    std::vector<std::string> aus{
        " Ergebnis der ZEBO-Ersatz-Engine (Vorfuehrung, kein Rechenkern)",
        std::string("ZEBO-Ergebnisdatei ") + (a.ansi ? "+" : "*"),
        " Programm: " + a.programm,
        "Klick: Sprung zu Ergebnis  " + std::string(40, '-'),
        "",
        " Diese Datei schrieb die Ersatz-Engine: sie gibt das Programm wieder",
        " und zeigt fuer Vorfuehr-Schluesselworte Warnungen, Fehler, Hilfe und Grafik.",
        "",
        " ---------------------------- Programm ----------------------------",
    };
    const std::vector<std::string> prog = zeilen_von(programm);
    if (prog.empty()) aus.push_back(" * FEHLER: Programmdatei nicht lesbar oder leer");
    for (const std::string& z : prog) aus.push_back(z);
    aus.push_back("");
    aus.push_back(" ---------------------------- Ergebnis ----------------------------");
    ergebnis e;
    // An empty program counts as an error from the start, so its code is 120.
    bool warnung = false, fehler = prog.empty(), still = false;
    int grafiken = 0;
    for (std::size_t i = 0; i < prog.size(); ++i) {
        const std::string& z = prog[i];
        const std::string nr = std::to_string(i + 1);
        if (z.find("DEMO-WARNUNG") != std::string::npos) {
            aus.push_back(" * WARNUNG in Zeile " + nr + ": Vorfuehrwarnung der Ersatz-Engine");
            warnung = true;
        }
        if (z.find("DEMO-FEHLER") != std::string::npos) {
            aus.push_back(" * FEHLER in Zeile " + nr + ": Vorfuehrfehler der Ersatz-Engine");
            fehler = true;
        }
        if (z.find("DEMO-HILFE") != std::string::npos) aus.push_back(hilfe_knopf(zahl_nach(z, "DEMO-HILFE")));
        // Graph numbers fill three columns: the demo gives at most 999 graphs.
        if (z.find("DEMO-GRAFIK") != std::string::npos && grafiken < 999) grafik_block(aus, ++grafiken);
        if (z.find("DEMO-STILL") != std::string::npos) still = true;
        if (z.find("DEMO-WARTE") != std::string::npos) e.warte_sekunden = zahl_nach(z, "DEMO-WARTE");
    }
    // A data display (run kind 300 + data number) shows a small data matrix.
    if (a.art >= 300 && a.art <= 555) {
        aus.push_back("");
        // Run kind 305 shows data number 5; the rows list ages 25, 32, 39, 46 and 53 (18 + 7k).
        aus.push_back(" Datenanzeige fuer Daten-Nummer " + std::to_string(a.art - 300) + " (Vorfuehrdaten)");
        aus.push_back("Einheit        Alter");
        for (int k = 1; k <= 5; ++k) aus.push_back(aufgefuellt("  " + std::to_string(k), 17) + std::to_string(18 + 7 * k));
    }
    aus.push_back(" Ende des Ergebnisses");
    for (const std::string& z : aus) e.text += z + "\r\n";
    // 120 on any error, else 110 on a warning, else 100, plus 1 for DEMO-STILL: a warning with
    // DEMO-STILL gives 111.
    e.code = (fehler ? 120 : warnung ? 110 : 100) + (still ? 1 : 0);
    // The last DEMO-WARTE line wins; values outside 0..60 become 0.
    if (e.warte_sekunden < 0 || e.warte_sekunden > 60) e.warte_sekunden = 0;
    return e;
}

}  // namespace ersatz
