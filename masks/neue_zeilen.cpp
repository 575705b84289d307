/*
 * Inserts a new input line directly above a pressed button and refreshes the window.
 * neue_eingabezeile builds a line with a clear/restore button and an empty field.
 * neue_nummerierte_zeile also puts the next free margin number in front and copies the label of
 * the line above. Both first check the window's field count, then take the new button's text from
 * suche_reinraus_knopf, and stop without changes when either step fails.
 */
#include "masks/neue_zeilen.h"

#include "dienste/meldungen.h"
#include "masks/feld_tabelle.h"
#include "masks/knopf_ziffer.h"
#include "masks/raus_rein.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

constexpr int hoechste_felder_vor_neuer_zeile = 198;

// Lower-case letters are accepted only up to 'f'. The pair still goes through
// dekodiere_knopfziffer, whose empty result randziffer passes on.
bool randzeichen(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'f'); }

// 199 fields and more leave no room for another: refused with the message.
bool platz_fuer_feld(int id) {
    // baue_feldtabelle returns the current field count, and count plus one must stay at most 198:
    // 197 fields pass (198), while 198 fields are refused (199).
    if (baue_feldtabelle(id) + 1 <= hoechste_felder_vor_neuer_zeile) return true;
    warnung("Keine weiteren Editfelder mehr moeglich");
    return false;
}

// The extension after the last '.' is compared case-insensitively, so "X.GRF" matches. A '/' after
// that dot means the dot belongs to a directory, so "a.grf/b" does not match.
bool endet_auf_grf(const std::string& name) {
    const std::size_t p = name.rfind('.');
    if (p == std::string::npos || name.find('/', p) != std::string::npos) return false;
    std::string e = name.substr(p + 1);
    for (char& c : e) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return e == "grf";
}

void setze_neue_zeile(const knopf_stelle& s, const std::string& text) {
    // The line is inserted at the button's own index, so the button moves down and the new line
    // sits above it. If insertion fails, nach_zeilen_aenderung is skipped and nothing is
    // refreshed.
    if (!fuege_text_zeilen_ein(s.id, s.zeile, {text})) return;
    nach_zeilen_aenderung(s.id);
}

}  // namespace

std::optional<int> randziffer(std::string_view zeile) {
    if (zeile.size() < 2 || !randzeichen(zeile[0]) || !randzeichen(zeile[1])) return std::nullopt;
    return dekodiere_knopfziffer(zeile[0], zeile[1]);
}

void neue_eingabezeile(const knopf_stelle& s) {
    const auto n = knopfziffer_von(s);
    if (!n || !platz_fuer_feld(s.id)) return;
    const std::string knopf = suche_reinraus_knopf(s.id, s.zeile, s.spalte, 1);
    if (knopf.empty()) return;
    // A button numbered 1, or a window whose file ends in .grf, gets a field with no trailing ";".
    const bool ohne_semikolon = *n == 1 || endet_auf_grf(tabelle().slots[s.id].dateiname);
    setze_neue_zeile(s, "  " + knopf + (ohne_semikolon ? " [ ]" : " [ ];"));
}

void neue_nummerierte_zeile(const knopf_stelle& s) {
    const auto n = knopfziffer_von(s);
    if (!n || !platz_fuer_feld(s.id)) return;
    std::optional<int> m;
    // The search runs upwards from the line above the button and stops at the first line that has
    // a margin number.
    for (std::int64_t i = s.zeile - 1; i >= 0 && !m; --i) m = randziffer(zeile_als_text(s.id, i));
    if (!m) {
        warnung("Falsche Randziffer in Kurzprog - Ostrow informieren");
        return;
    }
    // The new number must stay below the next number used in the text.
    int grenze = hoechste_knopfziffer + 1;
    for (std::int64_t i = 0; i <= letzte_zeile_von(s.id); ++i) {
        const auto r = randziffer(zeile_als_text(s.id, i));
        if (r && *r > *m) grenze = std::min(grenze, *r);
    }
    // If the button's own line carries margin number e, the limit is at most e+1. With m=5 and
    // e=6, the new 6 still passes.
    if (const auto eigene = randziffer(s.text)) grenze = std::min(grenze, *eigene + 1);
    // Example: the nearest number above is 5 and the text also uses 5, 7 and 9, so grenze is 7 and
    // the new number 6 is accepted.
    const int neu = *m + 1;
    if (neu >= grenze || kodiere_knopfziffer(neu).empty()) {
        warnung("Kein Speicher mehr für zusätzliches Eingabefeld\n\nSchreiben Sie mehrere (durch Semikolon "
                "getrennte)\nEingaben in dasselbe Eingabefeld");
        return;
    }
    const std::string knopf = suche_reinraus_knopf(s.id, s.zeile, s.spalte, 1);
    if (knopf.empty()) return;
    const std::string oben = zeile_als_text(s.id, s.zeile - 1);
    // The button takes four columns (marker, two code characters, letter), so the text after it
    // starts at spalte+4.
    const std::size_t nach_knopf = static_cast<std::size_t>(s.spalte) + 4;
    std::string rest;
    // For kinds 1 and 3, only the part of the line above before its first '[' is taken; for kind
    // 2, its whole rest including the field text is taken. With no line above that reaches past
    // the button, only an empty field is added.
    if ((*n == 1 || *n == 3) && oben.size() > nach_knopf) {
        // The label of the line above, then an empty field.
        const std::size_t k = oben.find('[', nach_knopf);
        rest = oben.substr(nach_knopf, k == std::string::npos ? std::string::npos : k - nach_knopf);
        rest += "[ ]\\";
    } else if (*n == 2 && oben.size() > nach_knopf) {
        rest = oben.substr(nach_knopf);
    } else {
        rest = " [ ]\\";
    }
    // The margin code fills columns 0 and 1, followed by the button text from suche_reinraus_knopf
    // and then the label and field.
    setze_neue_zeile(s, kodiere_knopfziffer(neu) + knopf + rest);
}

}  // namespace zebo::masken
