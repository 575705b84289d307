// Generated programs: while the text is loaded the lines that only the
// generator needs are emptied or cut and the blank lines tidied; the write
// lock protects the text while its window is the active one.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "dienste/menue_zustand.h"
#include "textwin/datei.h"
#include "textwin/datei_intern.h"

namespace zebo::datei_intern {

// The whole line of L+1 bytes is zeroed before at most L characters are copied, and letztpos
// becomes n-1: an empty text gives -1, an empty line, and "#" gives 0.
void setze_zeilen_text(int id, std::int64_t i, const std::string& text) {
    const zeile z = zeile_von(id, i);
    if (z == nullptr) return;
    const std::size_t l = static_cast<std::size_t>(tabelle().zeilen_laenge);
    const std::size_t n = std::min(text.size(), l);
    std::memset(z, 0, l + 1);
    std::memcpy(z, text.data(), n);
    setze_letztpos(id, i, static_cast<std::int32_t>(n) - 1);
}

namespace {

bool enthaelt(std::string_view zeile_text, std::string_view teil) {
    return zeile_text.find(teil) != std::string_view::npos;
}

void leere(int id, std::int64_t i) {
    if (i >= 0) setze_letztpos(id, i, -1);
}

// Lines that the generator alone needs; they are emptied.
bool nur_fuer_generator(std::string_view t) {
    static const std::string_view muster[] = {
        "Loesche wieder diese Box", "Leere alle Eingabefelder", "Hole alle Eingaben wieder",
        "-$-", "-$&-", "\x2D\x24\xF5\x2D", "#wenn in 0001 'zeige' steht", "Inkludiere Datei",
        "Inkludiere_ohne_Ausgabe Datei", "\x23\xF6\x23"};
    // Both parts must appear somewhere in the line, in any order.
    if (enthaelt(t, "erzeuge zus") && enthaelt(t, "tzliche")) return true;
    return std::any_of(std::begin(muster), std::end(muster),
                       [&](std::string_view m) { return enthaelt(t, m); });
}

// The index of the 50th character, counted from 0.
constexpr std::size_t spalte_50 = 49;

void filtere_zeile(int id, std::int64_t i) {
    const std::string t = zeile_als_text(id, i);
    // The line needs at least 50 characters before column 50 is read.
    const bool stern_50 = t.size() > spalte_50 && t[spalte_50] == '*';
    // Only the first matching case acts, so the order counts: a line that starts with ';' is
    // emptied even if it holds "#." or "[]".
    if (!t.empty() && t[0] == ';') {
        leere(id, i);
    } else if (t == "#KrzPrg *" || t == "#KrzPrg +") {
        setze_zeilen_text(id, i, t.substr(0, 1));
    } else if (stern_50 && enthaelt(t, "Was ist ein Kurzprogramm")) {
        leere(id, i);
    } else if (stern_50 && enthaelt(t, "Bedienung")) {
        setze_zeilen_text(id, i, "#");
    } else if (enthaelt(t, "Parameter_fuer")) {
        leere(id, i);
    } else if (enthaelt(t, "Speicher fuer x Variable") || enthaelt(t, "Freie Namensfelder")) {
        leere(id, i);
        leere(id, i - 1);
    } else if (enthaelt(t, "Option: Weitere Vereinbarungen") || enthaelt(t, "Option: Vereinbare Tabelle_A")) {
        setze_zeilen_text(id, i, "#");
        leere(id, i - 1);
    } else if (nur_fuer_generator(t)) {
        leere(id, i);
    } else if (const auto p = t.find("#."); p != std::string::npos) {
        // Cuts from "#." on: "abc #.x" becomes "abc ".
        setze_zeilen_text(id, i, t.substr(0, p));
    } else if (const auto q = t.find("[]"); q != std::string::npos) {
        // Puts a blank between the brackets: "a[]b" has q = 1 and becomes "a[" + " " + "]b" = "a[
        // ]b"; a line that grows past L is cut by setze_zeilen_text.
        setze_zeilen_text(id, i, t.substr(0, q + 1) + " " + t.substr(q + 1));
    }
}

}  // namespace

void filtere_generiertes_programm(int id, std::int64_t von) {
    const std::int64_t letzte = letzte_zeile_von(id);
    for (std::int64_t i = std::max<std::int64_t>(von, 0); i <= letzte; ++i) filtere_zeile(id, i);
}

void raeume_generiertes_programm_auf(int id) {
    std::int64_t i = 0;
    // The last line is read again on each pass because entferne_zeilen shortens the text.
    while (i <= letzte_zeile_von(id)) {
        if (!zeile_ist_leer_in(id, i)) {
            ++i;
            continue;
        }
        std::int64_t ende = i;
        while (ende + 1 <= letzte_zeile_von(id) && zeile_ist_leer_in(id, ende + 1)) ++ende;
        if (ende - i >= 2) entferne_zeilen(id, i + 1, ende - 1);
        // Steps past the (at most) two blank lines that are left.
        i += 2;
    }
}

}  // namespace zebo::datei_intern

namespace zebo {

void sperre_generiertes_programm(int id) {
    auto& t = tabelle();
    // Only the active window of a generated program takes the lock.
    if (id != t.aktives_fenster || !ist_art(id, TextKind::generiertes_programm)) return;
    t.schreibsperre = true;
    maskenmodus_haken(true);
}

}  // namespace zebo
