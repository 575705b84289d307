/*
 * Handles clear/restore buttons. A single "d" button moves the text of the field behind it into
 * the window's store under the button's number, or writes the kept text back when the field is
 * already empty. A button numbered alle_felder_nummer or sub_box_felder_nummer toggles all "d"
 * fields of its region at once, with the toggle state kept per window and number.
 * suche_reinraus_knopf gives new lines a button text whose number lies between the nearest "d"
 * buttons above and below. Windows without a store are warned and left unchanged.
 */
#include "masks/raus_rein.h"

#include <map>
#include <set>

#include "dienste/meldungen.h"
#include "masks/feld_tabelle.h"
#include "masks/feldtext.h"
#include "masks/knopf.h"
#include "masks/knopf_ziffer.h"
#include "masks/marker.h"
#include "masks/speicher.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

// schalte_alle does nothing for window ids of 48 and above.
constexpr int fenster_mit_zustand = 48;
// Highest number mache_nummer_eindeutig hands out when renumbering a duplicate.
constexpr int hoechste_neue_nummer = 248;

// Written from spalte+1 on, replacing the code, the letter and the label. The button then shows
// whether its next press clears or restores.
const char* const text_leere_alle = "FFd Leere alle Eingabefelder";
const char* const text_hole_alle = "FFd Hole alle Eingaben wieder zurueck";
const char* const text_leere_sub = "FEd Leere alle Eingabefelder dieser Sub-Box                            #";
const char* const text_hole_sub = "FEd Hole alle Eingaben wieder zurueck                                  #";

// Whether the fields below a button for all fields are cleared, per window and number (255, 254).
std::map<std::pair<int, int>, bool>& zustaende() {
    static std::map<std::pair<int, int>, bool> z;
    return z;
}

enum class variante { beides, nur_leeren, nur_holen };

// A "d" button at column m of a line and its number.
std::optional<int> d_knopf_nummer(const std::string& text, int m) {
    if (!ist_knopf(text, m, marker().knopf_zeichen) || text.size() <= static_cast<std::size_t>(m + 3) ||
        text[static_cast<std::size_t>(m + 3)] != 'd')
        return std::nullopt;
    return dekodiere_knopfziffer(text[static_cast<std::size_t>(m + 1)], text[static_cast<std::size_t>(m + 2)]);
}

bool feld_ist_blank(int id, std::int64_t i, int m) { return feld_ist_leer(zeile_als_text(id, i), m); }

// One field behind a clear/restore button with number n (0..255). Clearing and
// restoring keep a ";" at the "]", so that the text behind the statement is
// back in its columns after both.
void schalte_feld(int id, std::int64_t i, int m, int n, variante v, bool hinweis) {
    const std::string text = zeile_als_text(id, i);
    const int a = feld_anfang_von(text, m);
    // A start of 0 means no field follows the button, so nothing happens.
    if (a == 0) return;
    // An empty field is refilled from the store. A missing or empty kept text leaves it empty.
    if (feld_ist_leer(text, m)) {
        if (v == variante::nur_leeren) return;
        const auto alt = raus_rein_text(id, n);
        if (alt && !alt->empty()) setze_feldtext(id, i, a, *alt, feldtext_modus::text);
        return;
    }
    if (v == variante::nur_holen) return;
    const std::string inhalt = feld_text_von(text, m);
    // A text too long for the store is neither kept nor cleared.
    if (inhalt.size() > raus_rein_laenge) {
        warnung("Eintrag zu lang für \"Raus-Rein-Knopf\"\nText mit Tastenkombination\n\n         Alt+M\n\nlöschen\n"
                "dann manuell neu eingeben");
        return;
    }
    merke_raus_rein(id, n, inhalt);
    // A cleared field holds one blank.
    setze_feldtext(id, i, a, " ", feldtext_modus::text);
    // The comma warning is given only for numbers 0, 16 and 32, and only outside short programs.
    if (hinweis && (n == 0 || n == 16 || n == 32) && !ist_art(id, TextKind::kurz_programm))
        warnung("Wird der 1. Eintrag geloescht, dann muss beim 2. Eintrag das Komma am Anfang geloescht werden !");
}

bool fenster_ohne_speicher(int id) {
    if (hat_speicher(id)) return false;
    warnung("Zebo kann nur für die ersten " + std::to_string(tabelle().fenster_zahl / 2) +
            " Programmfenster\ndie Texte in den zu löschenden Eingabefeldern speichern\n\nText mit Entf-Taste oder "
            "der Tastenkombination \"Alt+M\" löschen");
    return true;
}

// Another "d" button of the text with the same number: this one gets the next
// number no "d" button uses, so that two buttons never share a saved text.
int mache_nummer_eindeutig(const knopf_stelle& s, int n) {
    std::set<int> benutzt;
    bool doppelt = false;
    for (std::int64_t i = 0; i <= letzte_zeile_von(s.id); ++i) {
        const std::string text = zeile_als_text(s.id, i);
        for (int m : knopf_spalten) {
            const auto k = d_knopf_nummer(text, m);
            if (!k) continue;
            benutzt.insert(*k);
            // The pressed button itself is excluded, so only a second button with n counts as a
            // duplicate.
            if (*k == n && !(i == s.zeile && m == s.spalte)) doppelt = true;
        }
    }
    if (!doppelt) return n;
    // The first number from 0 to 248 that no "d" button uses is written into the button's code
    // columns. If all are in use, n stays.
    for (int k = 0; k <= hoechste_neue_nummer; ++k) {
        if (benutzt.count(k)) continue;
        std::string neu = s.text;
        const std::string code = kodiere_knopfziffer(k);
        neu[static_cast<std::size_t>(s.spalte + 1)] = code[0];
        neu[static_cast<std::size_t>(s.spalte + 2)] = code[1];
        ersetze_zeile(s.id, s.zeile, neu);
        return k;
    }
    return n;
}

// The lines a button for all fields acts on: below it up to the end of its
// region (for a sub-box also up to its "-$&-" line).
std::int64_t bereich_ende_ab(int id, std::int64_t zeile, bool sub_box) {
    const unsigned char ende = marker().bereich_ende_zeichen;
    std::int64_t i = zeile + 1;
    for (; i <= letzte_zeile_von(id); ++i) {
        const std::string text = zeile_als_text(id, i);
        // The region ends at a line whose column 2 holds the region end marker. With no such line,
        // the range runs to the last line.
        if (text.size() > 2 && static_cast<unsigned char>(text[2]) == ende) break;
        if (sub_box && text.find("-$&-") != std::string::npos) break;
    }
    return i - 1;
}

void schalte_alle(const knopf_stelle& s, int n) {
    if (s.id >= fenster_mit_zustand) return;
    const bool sub_box = n == sub_box_felder_nummer;
    const std::int64_t bis = bereich_ende_ab(s.id, s.zeile, sub_box);
    struct knopf_ort {
        std::int64_t zeile;
        int spalte, nummer;
    };
    std::vector<knopf_ort> knoepfe;
    for (std::int64_t i = s.zeile + 1; i <= bis; ++i) {
        const std::string text = zeile_als_text(s.id, i);
        for (int m : knopf_spalten) {
            const auto k = d_knopf_nummer(text, m);
            // Only numbers below sub_box_felder_nummer are collected.
            if (k && *k >= 0 && *k < sub_box_felder_nummer) knoepfe.push_back({i, m, *k});
        }
    }
    bool& geleert = zustaende()[{s.id, n}];
    // The toggle flips first, so true means this press clears.
    geleert = !geleert;
    if (geleert) {
        bool alle_blank = true;
        for (const knopf_ort& k : knoepfe) alle_blank = alle_blank && feld_ist_blank(s.id, k.zeile, k.spalte);
        // If every field is already blank, there is nothing to clear. The state goes back to
        // false, so the next press tries to clear again.
        if (alle_blank) {
            geleert = false;
            return;
        }
    }
    if (!hat_speicher(s.id)) {
        fenster_ohne_speicher(s.id);
        // Without a store the flip is undone, so the button keeps its mode.
        geleert = !geleert;
        return;
    }
    for (const knopf_ort& k : knoepfe)
        schalte_feld(s.id, k.zeile, k.spalte, k.nummer, geleert ? variante::nur_leeren : variante::nur_holen, false);
    const char* naechster = sub_box ? (geleert ? text_hole_sub : text_leere_sub) : (geleert ? text_hole_alle : text_leere_alle);
    ersetze_ab(s.id, s.zeile, s.spalte + 1, naechster);
}

}  // namespace

void raus_rein(const knopf_stelle& s, int art) {
    const auto n = knopfziffer_von(s);
    if (!n) return;
    if (art == art_raus_rein && (*n == alle_felder_nummer || *n == sub_box_felder_nummer)) {
        schalte_alle(s, *n);
        return;
    }
    // This check is skipped for the all-fields buttons, so schalte_alle does its own store check
    // after toggling.
    if (!raus_rein_nummern_gueltig(art, *n) || fenster_ohne_speicher(s.id)) return;
    if (art == art_raus_rein) {
        // A duplicate number is made unique before saving, so two buttons never share one kept
        // text.
        schalte_feld(s.id, s.zeile, s.spalte, mache_nummer_eindeutig(s, *n), variante::beides, true);
        return;
    }
    // Kind 8: the field behind the button and the next one.
    schalte_feld(s.id, s.zeile, s.spalte, *n, variante::beides, true);
    sorge_fuer_feldtabelle(s.id);
    // naechstes_feld relies on the field table that sorge_fuer_feldtabelle has just made sure of.
    const int k = naechstes_feld(s.zeile, s.feld);
    if (k < 0) return;
    const eingabe_feld f = eingabefelder()[static_cast<std::size_t>(k)];
    // The next field is addressed as if a button stood four columns before its "[".
    schalte_feld(s.id, f.zeile, f.erste_spalte - 5, *n + 1, variante::beides, true);
}

std::string suche_reinraus_knopf(int id, std::int64_t zeile, int spalte, int modus) {
    const std::string falsch = "Falsche Knopfziffer in Funktion suche_reinraus_knopf - Ostrow informieren";
    const unsigned char kz = marker().knopf_zeichen;
    // The number of the nearest "d" button at the column above / below the line.
    auto nummer_bei = [&](std::int64_t i, std::optional<int>& n) {
        const std::string text = zeile_als_text(id, i);
        if (!ist_knopf(text, spalte, kz) || text.size() <= static_cast<std::size_t>(spalte + 3) ||
            text[static_cast<std::size_t>(spalte + 3)] != 'd')
            return false;
        n = dekodiere_knopfziffer(text[static_cast<std::size_t>(spalte + 1)], text[static_cast<std::size_t>(spalte + 2)]);
        return true;
    };
    // Defaults: with no button above, numbering starts at 0; with none below, the upper limit is
    // 253.
    int oben = -1, unten = 253;
    for (std::int64_t i = zeile - 1; i >= 0; --i) {
        std::optional<int> n;
        if (!nummer_bei(i, n)) continue;
        if (!n) {
            warnung(falsch);
            return {};
        }
        oben = *n;
        break;
    }
    for (std::int64_t i = zeile; i <= letzte_zeile_von(id); ++i) {
        std::optional<int> n;
        if (!nummer_bei(i, n)) continue;
        if (!n) {
            warnung(falsch);
            return {};
        }
        unten = *n;
        break;
    }
    int neu = oben + 1;
    // Multiples of 10 are skipped. With 9 above, the new number becomes 11.
    if (neu % 10 == 0) ++neu;
    const marker_werte mw = marker();
    std::string text{static_cast<char>(mw.maskenzeile_zeichen), static_cast<char>(mw.knopf_zeichen)};
    // Example: with 11 above and 12 below, 12 >= 12 leaves no free number, and "00h" is returned
    // unless modus is 3.
    if (neu >= unten && modus != 3) return text + "00h";
    return text + kodiere_knopfziffer(neu) + "d";
}

void vergiss_raus_rein_zustand(int id) {
    // Removes every toggle state of window id and leaves the other windows' states.
    for (auto it = zustaende().begin(); it != zustaende().end();)
        it = it->first.first == id ? zustaende().erase(it) : std::next(it);
}

void raus_rein_zuruecksetzen() { zustaende().clear(); }

}  // namespace zebo::masken
