// Building the recoding statement rule by rule.
#include "masks/umkodier_anweisung.h"

#include <array>
#include <cstdio>

#include "masks/variablen_feld.h"
#include "zeichensatz/ascii.h"

namespace zebo::masken {

namespace {

// ASCII letters of either case and '_' count; digits do not, so a word ends at the first digit.
bool ist_buchstabe(char c) {
    const char k = klein_ascii(c);
    return (k >= 'a' && k <= 'z') || c == '_';
}

bool ist_schluesselwort(std::string_view wort) {
    static constexpr std::array<std::string_view, 17> worte{
        "mittelwert", "m",  "stand_abwg", "standabwg", "sa",      "untergrenze", "obergrenze", "ug", "og",
        "gewicht",    "g",  "keinwert",   "kein_wert", "kw",      "bis",         "umdrehen",   "u"};
    // Compared in lower case, so "KW" and "Mittelwert" are accepted as well.
    const std::string k = klein(wort);
    for (std::string_view w : worte)
        if (k == w) return true;
    return false;
}

// Trims spaces only; tabs stay.
std::string_view ohne_blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string pruefe_umkodier_wert(std::string_view wert, const std::string& name, bool komma, bool doppelpunkt) {
    // A value made only of spaces counts as missing.
    if (ohne_blanks(wert).empty()) return name + " fehlt";
    auto unzulaessig = [&](std::size_t k) {
        char puffer[200];
        std::snprintf(puffer, sizeof puffer, "%s enthält unzulässiges Zeichen\n\n          \" %c \"\n\nin Position %d",
                      name.c_str(), wert[k], static_cast<int>(k) + 1);
        return std::string(puffer);
    };
    for (std::size_t k = 0; k < wert.size();) {
        const char c = wert[k];
        // Letters are read as a whole word, which must be a keyword; otherwise the error points at
        // the word's first letter. In "1 bis x", "bis" passes and 'x' is reported at position 7.
        if (ist_buchstabe(c)) {
            std::size_t e = k;
            while (e < wert.size() && ist_buchstabe(wert[e])) ++e;
            if (!ist_schluesselwort(wert.substr(k, e - k))) return unzulaessig(k);
            k = e;
            continue;
        }
        // Comma and colon are only allowed when the caller permits them.
        const bool gut = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == ' ' ||
                         (c == ',' && komma) || (c == ':' && doppelpunkt);
        if (!gut) return unzulaessig(k);
        ++k;
    }
    return {};
}

std::string zeichen_werte(std::string_view werte, std::string& ergebnis) {
    ergebnis.clear();
    std::size_t k = 0;
    // The loop runs while k <= size so that the word after the last comma is also read; find from
    // the end gives npos, which is clamped to the size.
    while (k <= werte.size()) {
        const std::size_t komma = std::min(werte.find(',', k), werte.size());
        const std::string_view wort = ohne_blanks(werte.substr(k, komma - k));
        k = komma + 1;
        // Empty words between commas are skipped: " ja , nein,," gives "'ja','nein'".
        if (wort.empty()) continue;
        if (wort.find('\'') != std::string_view::npos)
            return "Worte enthalten Apostroph\nDas ist unzulässig\n\nBEACHTE\nApostrophe als vorderer und hinterer "
                   "Wortbegrenzer\nwerden von Zebo eingesetzt";
        if (!ergebnis.empty()) ergebnis.push_back(',');
        ergebnis += "'" + std::string(wort) + "'";
    }
    return {};
}

std::string umkodier_regel(umkodier_form form, const std::vector<std::string>& w, const std::string& neu) {
    // Missing old values become empty strings, and every value is trimmed.
    auto t = [&](std::size_t k) { return k < w.size() ? std::string(ohne_blanks(w[k])) : std::string(); };
    const std::string n(ohne_blanks(neu));
    switch (form) {
        case umkodier_form::einzelwerte: return t(0) + "=" + n;
        // Old values "1" and "5" with new value "9" give "1:5=9".
        case umkodier_form::bereich: return t(0) + ":" + t(1) + "=" + n;
        // Step and interval rules ignore the new value and always end in "=I".
        case umkodier_form::schritt: return t(0) + " Schritt " + t(1) + " bis " + t(2) + "=I";
        case umkodier_form::intervalle: return t(0) + "=I";
        case umkodier_form::sonst: return "Sonst=" + n;
    }
    return {};
}

std::string umkodier_anweisung::variablen_teil(const std::vector<int>& v, const variablen_liste& l, bool nummern) {
    if (v.size() == 1) {
        const auto n = static_cast<std::size_t>(v[0]);
        // One variable appears by name only if numbers are not forced, its index lies inside
        // namen, the name is not empty and nur_nummer is false; otherwise it appears as, for
        // example, "V12".
        if (!nummern && n < l.namen.size() && !l.namen[n].empty() && !l.nur_nummer[n]) return l.namen[n];
        return "V" + std::to_string(v[0]);
    }
    return kompakte_liste(v);
}

void umkodier_anweisung::beginne(const std::vector<int>& v, const variablen_liste& l) {
    variablen = v;
    // Restarts the statement with the variable part and "(", dropping any rules written so far.
    text = variablen_teil(v, l, false) + "(";
    sonst = false;
}

void umkodier_anweisung::leere() {
    variablen.clear();
    text.clear();
    sonst = false;
}

std::string umkodier_anweisung::fuege_an(const std::string& regel, bool ist_sonst) {
    if (variablen.empty()) return "Zuerst müssen \"umzukodierende Variable\" selektiert werden";
    if (sonst) return "Sonst = xxx\nmuss letzte Anweisung sein";
    std::string neu = text;
    // A closing ")" means a rule is already there; it becomes "; " so the next rule follows it:
    // "V3(1=2)" plus "3=4" gives "V3(1=2; 3=4)".
    if (!neu.empty() && neu.back() == ')') {
        neu.back() = ';';
        neu.push_back(' ');
    }
    neu += regel + ")";
    // The length is checked on the candidate, so a rejected rule leaves text and sonst unchanged.
    if (neu.size() > max_umkodier_anweisung) return "Die Umkodierungs-Anweisung darf nicht mehr als 512 Zeichen lang sein";
    text = neu;
    // sonst is set only by a Sonst rule that was actually appended.
    sonst = ist_sonst;
    return {};
}

std::string umkodier_anweisung::fuer_feld(const variablen_liste& l, std::string& fehler) const {
    fehler.clear();
    // An empty statement becomes a single blank.
    if (text.empty()) return " ";
    std::string t = text;
    // Only when the text is longer than max_feld_eintrag, and only if it starts with the named
    // variable part, is that part replaced by its numbered form.
    if (t.size() >= max_feld_eintrag + 1) {
        const std::string namen = variablen_teil(variablen, l, false);
        if (t.compare(0, namen.size(), namen) == 0) t = variablen_teil(variablen, l, true) + t.substr(namen.size());
    }
    if (t.size() > max_feld_eintrag) {
        // Still too long: the message is set and an empty text returned.
        fehler = "Eintrag in Eingabefeld ist zu lang !!!";
        return {};
    }
    return t;
}

}  // namespace zebo::masken
