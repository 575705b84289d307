// The settings line of the INI file: fifteen integers and a font name,
// separated by blanks. Reading never trusts the line: a line with fewer
// than fifteen numbers counts as missing, every other field is checked on
// its own and a faulty one keeps its default.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "dienste/einstellungen.h"

namespace zebo {

namespace {

constexpr int zahl_felder = 15;
constexpr int feld_schrift_name = 16;

// A decimal integer: an optional minus and digits. A number too long for an
// int is still a number, only out of every field's range.
std::optional<int> ganzzahl(std::string_view t) {
    bool negativ = false;
    if (!t.empty() && t.front() == '-') {
        negativ = true;
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    if (t.size() > 9) return negativ ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    int wert = 0;
    for (char c : t) wert = wert * 10 + (c - '0');
    return negativ ? -wert : wert;
}

bool zwischen(int wert, int min, int max) { return wert >= min && wert <= max; }

// Field k (1..15) takes `wert` when it lies in the field's range; false otherwise.
bool setze_feld(Einstellungen& e, int k, int wert) {
    switch (k) {
        case 1: if (!zwischen(wert, min_fenster_zahl, max_fenster_zahl)) return false; e.fenster_zahl = wert; return true;
        case 2: if (!zwischen(wert, min_zeilen_laenge, max_zeilen_laenge)) return false; e.zeilen_laenge = wert; return true;
        case 3: if (!zwischen(wert, 0, 1)) return false; e.einfuegemodus = wert == 0; return true;
        case 4: e.ansi_modus = wert != 0; return true;
        case 5: if (!zwischen(wert, 0, 3)) return false; e.schrift_art = wert; return true;
        case 6: if (!zwischen(wert, 0, 2)) return false; e.farb_schema = wert; return true;
        case 7: if (!zwischen(wert, 0, 1)) return false; e.tab_effekt = wert; return true;
        case 8: if (!tab_weite_gueltig(wert)) return false; e.tab_weite = wert; return true;
        case 9: if (!tab_weite_gueltig(wert)) return false; e.kompress_tab_weite = wert; return true;
        case 10: if (!zwischen(wert, 0, 1)) return false; e.maske_sandfarben = wert == 0; return true;
        case 11: if (!zwischen(wert, 0, 2)) return false; e.masken_wahl_1 = wert; return true;
        case 12: if (!zwischen(wert, 0, 1)) return false; e.start_dialog_aus = wert == 1; return true;
        case 13: if (!zwischen(wert, 0, 2)) return false; e.masken_wahl_2 = wert; return true;
        case 14: if (!zwischen(wert, min_schrift_groesse, max_schrift_groesse)) return false; e.schrift_groesse = wert; return true;
        case 15: if (!zwischen(wert, 1, 1000)) return false; e.schrift_gewicht = wert; return true;
        default: return false;
    }
}

// Every field faulty and at its default; N and L come from the size dialog.
zeilen_lesung unbrauchbare_zeile() {
    zeilen_lesung l;
    for (int k = 1; k <= feld_schrift_name; ++k) l.fehler_felder.push_back(k);
    l.unbrauchbar = true;
    return l;
}

}  // namespace

bool tab_weite_gueltig(int weite) { return zwischen(weite, min_tab_weite, max_tab_weite); }

std::string formatiere_einstellungs_zeile(const Einstellungen& e) {
    char zahlen[200];
    std::snprintf(zahlen, sizeof zahlen, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d ", e.fenster_zahl,
                  e.zeilen_laenge, e.einfuegemodus ? 0 : 1, e.ansi_modus ? 1 : 0, e.schrift_art, e.farb_schema,
                  e.tab_effekt, e.tab_weite, e.kompress_tab_weite, e.maske_sandfarben ? 0 : 1, e.masken_wahl_1,
                  e.start_dialog_aus ? 1 : 0, e.masken_wahl_2, e.schrift_groesse, e.schrift_gewicht);
    return zahlen + e.schrift;
}

zeilen_lesung lies_einstellungs_zeile(const std::string& zeile) {
    zeilen_lesung l;
    std::string_view rest = zeile;
    bool zahlen_zu_ende = false;
    for (int k = 1; k <= zahl_felder; ++k) {
        // A line that ends before the fifteenth number gives an empty field below.
        std::string_view feld;
        if (!zahlen_zu_ende) {
            // Extra blanks between numbers are forgiven, as a number scan does.
            rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
            const auto blank = rest.find(' ');
            feld = rest.substr(0, blank);
            if (blank == std::string_view::npos) {
                rest = {};
                zahlen_zu_ende = true;
            } else {
                rest.remove_prefix(blank + 1);
            }
        }
        const auto wert = ganzzahl(feld);
        // Fewer than fifteen numbers: no settings line at all, as if the key were missing.
        if (!wert) return unbrauchbare_zeile();
        if (!setze_feld(l.werte, k, *wert)) l.fehler_felder.push_back(k);
    }
    // The name is everything after the fifteenth blank; a line that ends after
    // the fifteenth number has the empty name (a trailing blank is trimmed by
    // the INI reader).
    if (rest.size() > max_schrift_name) l.fehler_felder.push_back(feld_schrift_name);
    else l.werte.schrift = std::string(rest);
    l.groesse_aus_zeile = true;
    for (int k : l.fehler_felder)
        if (k == 1 || k == 2) l.groesse_aus_zeile = false;
    return l;
}

}  // namespace zebo
