// Variable names: the declared number, the names file and its entries, the
// free name fields, and the list of all variables.
#include "masks/variablen_namen.h"

#include <cstdio>
#include <fstream>

#include "dienste/basis.h"
#include "dienste/meldungen.h"
#include "masks/marker.h"
#include "masks/zeilen_text.h"
#include "textwin/fenster_tabelle.h"
#include "zeichensatz/ascii.h"

namespace zebo::masken {

namespace {

// Shown by lies_vereinbarte_zahl when no line holds the declaration.
const char* const fehlt_vereinbarung =
    "Zebo muss wissen, wieviele Variable vereinbart sind\n\nDie Anweisung\n\n      \"Vereinbare Variable = ....\"\n\n"
    "wurde nicht gefunden";
const char* const keine_zahl = "keine Zahl hinter \"Vereinbare Variable=....\" gefunden";

// Shown at most once per program run.
struct namens_meldungen {
    bool blank = false, unzulaessig = false, zu_lang = false;
};
// Function-local static: one shared instance, created on first use.
namens_meldungen& gezeigt() {
    static namens_meldungen m;
    return m;
}

bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }
bool ist_buchstabe_oder_ziffer(char c) {
    const char k = klein_ascii(c);
    return (k >= 'a' && k <= 'z') || ist_ziffer(c);
}

// Comments run from one "#" to the next; an unclosed one to the line end.
std::string ohne_kommentare(std::string_view zeile) {
    std::string s;
    bool im_kommentar = false;
    for (char c : zeile) {
        if (c == '#') {
            im_kommentar = !im_kommentar;
            continue;
        }
        if (!im_kommentar) s.push_back(c);
    }
    return s;
}

// The length a name may have: 32, one more for each "_" within the first 32.
std::size_t erlaubte_laenge(std::string_view name) {
    std::size_t grenze = max_namens_laenge;
    for (std::size_t k = 0; k < name.size() && k < max_namens_laenge; ++k)
        if (name[k] == '_') ++grenze;
    return grenze;
}

// Leading spaces and trailing spaces, tabs and carriage returns are removed. The name then ends at
// the first inner blank or tab (flag blank) and is cut to the allowed length (flag zu_lang).
// Forbidden characters set unzulaessig but stay in the name.
namens_eintrag nach_namensregeln(long long nummer, std::string_view roh) {
    namens_eintrag e;
    e.nummer = nummer;
    std::size_t anfang = roh.find_first_not_of(' ');
    std::string_view name = anfang == std::string_view::npos ? std::string_view() : roh.substr(anfang);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.remove_suffix(1);
    const std::size_t blank = name.find_first_of(" \t");
    if (blank != std::string_view::npos) {
        name = name.substr(0, blank);
        e.blank = true;
    }
    const std::size_t grenze = erlaubte_laenge(name);
    if (name.size() > grenze) {
        name = name.substr(0, grenze);
        e.zu_lang = true;
    }
    for (char c : name)
        if (ist_unzulaessig_im_namen(static_cast<unsigned char>(c))) e.unzulaessig = true;
    e.name = std::string(name);
    return e;
}

// The keyword of an entry at position k: its length, or 0.
std::size_t eintrags_wort(const std::string& s, std::size_t k) {
    if (k > 0 && (ist_buchstabe_oder_ziffer(s[k - 1]) || s[k - 1] == '_')) return 0;
    auto folgt_zahl = [&](std::size_t p) { return p < s.size() && (s[p] == ' ' || ist_ziffer(s[p])); };
    if (s.size() - k >= 4 && gleich_ohne_gross_klein(std::string_view(s).substr(k, 4), "name") && folgt_zahl(k + 4))
        return 4;
    if (klein_ascii(s[k]) == 'n' && folgt_zahl(k + 1)) return 1;
    return 0;
}

void zeige_einmal(bool& schon, const std::string& text) {
    if (schon) return;
    schon = true;
    warnung(text);
}

std::string zu_lang_text(const char* wo) {
    char puffer[400];
    std::snprintf(puffer, sizeof puffer,
                  "%s,\ndie mehr als %d Zeichen lang sind\n\nVariablennamen nach %d Zeichen abgeschnitten", wo,
                  max_namens_laenge, max_namens_laenge);
    return puffer;
}

// Takes the entries of one line into the list; -1 at a number beyond the count.
int uebernimm_eintraege(std::string_view zeile, variablen_liste& liste, bool freie_felder) {
    auto& m = gezeigt();
    for (const namens_eintrag& e : lies_namens_eintraege(zeile)) {
        if (e.nummer < 1) continue;  // no variable has such a number
        if (e.nummer > liste.zahl) {
            char puffer[600];
            if (freie_felder)
                std::snprintf(puffer, sizeof puffer, "%s",
                              "In Box \"Freie Namensfelder\" wurden Variablennamen gefunden, deren\nVariablennummer "
                              "größer ist, als die Zahl der vereinbarten Variablen\n\nKorrigieren Sie zuerst die Zahl "
                              "der vereinbarten Variablen\nauf mindestens die höchste Variablennummer,\ndie in den "
                              "\"Freien Namensfeldern\" vorkommt");
            else
                std::snprintf(puffer, sizeof puffer,
                              "Variablennamen gefunden, deren Variablennummer V%lld\ngrößer ist, als die Zahl der "
                              "vereinbarten Variablen =%d\n\nWICHTIG\nKorrigieren Sie zuerst die Zahl der vereinbarten "
                              "Variablen\nauf mindestens die höchste Variablennummer,\ndie in der Datei der "
                              "Variablennamen vorkommt",
                              e.nummer, liste.zahl);
            warnung(puffer);
            return -1;
        }
        if (e.blank)
            zeige_einmal(m.blank, "Variablennamen gefunden, die Blank enthalten\nVariablennamen bei Blank abgeschnitten");
        if (e.unzulaessig)
            zeige_einmal(m.unzulaessig,
                         freie_felder ? "Variablennamen gefunden, die unzulässige Zeichen enthalten\nDies sind + - * / "
                                        "< > , ! = ( ) & |"
                                      : "Variablennamen gefunden, die unzulässige Zeichen enthalten\nDies sind\n         "
                                        "+  -  *  /  <  >  ,  !  =  (  )  &  |  ~  #  %  \"  '");
        if (e.zu_lang)
            zeige_einmal(m.zu_lang, zu_lang_text(freie_felder ? "In Box \"Freie Namensfelder\" wurden Variablennamen gefunden"
                                                              : "In Datei der Variablennamen wurden Variablennamen gefunden"));
        // An empty name such as "n3=" leaves any earlier name for 3 in place.
        if (e.name.empty()) continue;
        const auto k = static_cast<std::size_t>(e.nummer);
        // A later entry for the same number replaces the name, so free name fields, read after the
        // names file, override it. nur_nummer makes text_fuer_feld write the number for names with
        // forbidden characters.
        liste.namen[k] = e.name;
        liste.nur_nummer[k] = e.unzulaessig ? 1 : 0;
        liste.hat_namen = true;
    }
    return 1;
}

std::string zeilen_string(int id, std::int64_t i) { return std::string(zeilen_text(id, i)); }

}  // namespace

// ----------------------------------------------------------- declared number

vereinbarung_auf_zeile lies_vereinbarung(std::string_view zeile, std::size_t nach_wort) {
    // Requires an "=" after the keyword and a ";" somewhere after it. Then spaces and "[" are
    // skipped, digits read, spaces skipped, and a ";" or "]" must follow. "= 120;" gives 120. "=
    // 0;", "= x;" and anything above max_vereinbarte_variable give keine_zahl, and the cap at
    // max+1 keeps the sum from overflowing.
    vereinbarung_auf_zeile v;
    std::size_t k = zeile.find('=', nach_wort);
    if (k == std::string_view::npos) {
        v.fehler = "Schreibfehler in \"Vereinbare Variable=....\"";
        return v;
    }
    if (zeile.find(';', k) == std::string_view::npos) {
        v.fehler = "Unbekannter Fehler in \"Vereinbare Variable=....\"";
        return v;
    }
    ++k;
    while (k < zeile.size() && (zeile[k] == ' ' || zeile[k] == '[')) ++k;
    long long zahl = 0;
    bool zu_gross = false;
    while (k < zeile.size() && ist_ziffer(zeile[k])) {
        zahl = zahl * 10 + (zeile[k] - '0');
        if (zahl > max_vereinbarte_variable) zu_gross = true, zahl = max_vereinbarte_variable + 1;
        ++k;
    }
    while (k < zeile.size() && zeile[k] == ' ') ++k;
    const bool ende = k < zeile.size() && (zeile[k] == ';' || zeile[k] == ']');
    if (zahl == 0 || zu_gross || !ende) {
        v.fehler = keine_zahl;
        return v;
    }
    v.zahl = static_cast<int>(zahl);
    return v;
}

// Only the first line containing the keyword is used; its errors end the search instead of trying
// later lines. The returned line index is where lies_freie_namensfelder starts.
std::optional<vereinbarung> lies_vereinbarte_zahl(int id) {
    const std::int64_t letzte = letzte_zeile_von(id);
    for (std::int64_t i = 0; i <= letzte; ++i) {
        const std::string klein_zeile = klein(zeilen_text(id, i));
        const std::size_t k = klein_zeile.find("vereinbare variable");
        if (k == std::string::npos) continue;
        // 19 is the length of "vereinbare variable".
        const vereinbarung_auf_zeile v = lies_vereinbarung(klein_zeile, k + 19);
        if (!v.fehler.empty()) {
            warnung(v.fehler);
            return std::nullopt;
        }
        return vereinbarung{v.zahl, i};
    }
    warnung(fehlt_vereinbarung);
    return std::nullopt;
}

// ------------------------------------------------------------ names file

std::optional<std::string> finde_namens_datei(int id, bool melden) {
    // Keywords are tried in this order, so a "#xvarnamx" line wins, and "inkludiere_ohne_ausgabe"
    // lines are preferred although they also contain "inkludiere". From the keyword on, the first
    // non-empty quoted text is taken, on that line or on following ones up to a line with the
    // region end marker in column 2. Backslashes become slashes, and a name starting with "." goes
    // to basis_pfad without its "./" or ".".
    const std::int64_t letzte = letzte_zeile_von(id);
    const unsigned char ende_zeichen = marker().bereich_ende_zeichen;
    for (const char* wort : {"#xvarnamx", "inkludiere_ohne_ausgabe", "inkludiere"}) {
        for (std::int64_t i = 0; i <= letzte; ++i) {
            const std::size_t k = klein(zeilen_text(id, i)).find(wort);
            if (k == std::string::npos) continue;
            // The first quoted text from the keyword on, before the end of the region.
            for (std::int64_t j = i; j <= letzte; ++j) {
                const std::string z = zeilen_string(id, j);
                if (j > i && byte_an(z, 2) == ende_zeichen) break;
                const std::size_t von = z.find_first_of("\"'", j == i ? k : 0);
                if (von == std::string::npos) continue;
                const std::size_t bis = z.find(z[von], von + 1);
                // Unclosed or empty quotes are skipped, and the search continues on the next line.
                if (bis == std::string::npos || bis == von + 1) continue;
                std::string name = z.substr(von + 1, bis - von - 1);
                for (char& c : name)
                    if (c == '\\') c = '/';
                if (name[0] == '.') name = basis_pfad(name.size() > 2 && name[1] == '/' ? name.substr(2) : name.substr(1));
                return name;
            }
            // Only the first line with the keyword is tried; no quoted name there ends the search.
            if (melden) warnung("Keine Datei der Variablennamen gefunden !");
            return std::nullopt;
        }
    }
    if (melden) warnung("Keine Datei der Variablennamen gefunden");
    return std::nullopt;
}

// ---------------------------------------------------------------- entries

bool ist_unzulaessig_im_namen(unsigned char c) {
    // Any of these characters makes a name unzulaessig, so it is later written as its number.
    static constexpr std::string_view verboten = "+-*/<>,!=()&|~#%\"'";
    return verboten.find(static_cast<char>(c)) != std::string_view::npos;
}

// The line is cut to max_namens_zeile and stripped of comments before scanning. An entry is a
// keyword, optional spaces, digits, optional spaces, "=", then the name up to ":", "]", ";" or the
// line end. "n3=Alter; name 12 = Geschlecht" gives entries 3 and 12.
std::vector<namens_eintrag> lies_namens_eintraege(std::string_view zeile) {
    std::vector<namens_eintrag> eintraege;
    const std::string s = ohne_kommentare(zeile.substr(0, std::min<std::size_t>(zeile.size(), max_namens_zeile)));
    std::size_t k = 0;
    while (k < s.size()) {
        const std::size_t wort = eintrags_wort(s, k);
        if (wort == 0) {
            ++k;
            continue;
        }
        std::size_t p = k + wort;
        while (p < s.size() && s[p] == ' ') ++p;
        long long nummer = 0;
        bool ziffern = false;
        while (p < s.size() && ist_ziffer(s[p])) {
            if (nummer <= max_vereinbarte_variable) nummer = nummer * 10 + (s[p] - '0');
            ziffern = true;
            ++p;
        }
        while (p < s.size() && s[p] == ' ') ++p;
        if (!ziffern || p >= s.size() || s[p] != '=') {
            // Skips the keyword when the entry form does not follow, so scanning continues after
            // it.
            k += wort;
            continue;
        }
        ++p;
        const std::size_t ende = s.find_first_of(":];", p);
        const std::size_t bis = ende == std::string::npos ? s.size() : ende;
        eintraege.push_back(nach_namensregeln(nummer, std::string_view(s).substr(p, bis - p)));
        k = bis;
    }
    return eintraege;
}

// ----------------------------------------------------- the variable list

std::string variablen_liste::eintrag(int k) const {
    // Pads after the colon so names line up: "V7:  Alter", "V42: x", "V123:y". nummer_aus_eintrag
    // parses the number back from this form.
    std::string s = "V" + std::to_string(k) + ":";
    for (int zehner : {10, 100})
        if (k < zehner) s.push_back(' ');
    if (k >= 1 && k <= zahl && !namen[static_cast<std::size_t>(k)].empty()) s += namen[static_cast<std::size_t>(k)];
    return s;
}

// The first variable whose name equals the given one with letter case ignored; 0 when there is
// none, which callers treat as an unknown name.
int variablen_liste::nummer_von(std::string_view name) const {
    for (int k = 1; k <= zahl; ++k)
        if (!namen[static_cast<std::size_t>(k)].empty() && gleich_ohne_gross_klein(namen[static_cast<std::size_t>(k)], name))
            return k;
    return 0;
}

// Needs "V", digits and ":": "V12:" gives 12. Any other form, "V:" or a number above
// max_vereinbarte_variable gives 0.
int nummer_aus_eintrag(std::string_view eintrag) {
    if (eintrag.size() < 2 || eintrag[0] != 'V') return 0;
    long long n = 0;
    std::size_t k = 1;
    for (; k < eintrag.size() && ist_ziffer(eintrag[k]); ++k) {
        n = n * 10 + (eintrag[k] - '0');
        if (n > max_vereinbarte_variable) return 0;
    }
    return k < eintrag.size() && eintrag[k] == ':' ? static_cast<int>(n) : 0;
}

// Returns 0 with a message when the file cannot be opened, -1 when an entry's number exceeds the
// count, and 1 otherwise; baue_variablen_liste fails only on -1.
int lies_namens_datei(const std::string& pfad, variablen_liste& liste) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        warnung(pfad + "\n\nDatei der Variablennamen\nnicht gefunden");
        return 0;
    }
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.size() > max_namens_zeile) zeile.resize(max_namens_zeile);
        if (uebernimm_eintraege(zeile, liste, false) < 0) return -1;
    }
    return 1;
}

// Reads from the declaration line to the button line, both included.
int lies_freie_namensfelder(int id, std::int64_t von, std::int64_t bis, variablen_liste& liste) {
    for (std::int64_t i = std::max<std::int64_t>(von, 0); i <= bis && i <= letzte_zeile_von(id); ++i) {
        std::string z = zeilen_string(id, i);
        // The declaration itself names no variable: only what follows its ";".
        if (i == von) {
            const std::size_t k = klein(z).find("vereinbare variable");
            const std::size_t semikolon = k == std::string::npos ? std::string::npos : z.find(';', k);
            if (k != std::string::npos) z = semikolon == std::string::npos ? std::string() : z.substr(semikolon + 1);
        }
        if (uebernimm_eintraege(z, liste, true) < 0) return -1;
    }
    return 1;
}

// The count comes first, then the names file, then the free name fields, so free fields override
// the file for the same number. The names file is searched without a message, and its absence is
// no error.
std::optional<variablen_liste> baue_variablen_liste(int id, std::int64_t knopf_zeile) {
    const std::optional<vereinbarung> v = lies_vereinbarte_zahl(id);
    if (!v) return std::nullopt;
    variablen_liste liste(v->zahl);
    if (const std::optional<std::string> datei = finde_namens_datei(id, false))
        if (lies_namens_datei(*datei, liste) < 0) return std::nullopt;
    if (lies_freie_namensfelder(id, v->zeile, knopf_zeile, liste) < 0) return std::nullopt;
    return liste;
}

// Lets the once-per-run name warnings appear again.
void vergiss_namens_meldungen() { gezeigt() = namens_meldungen{}; }

}  // namespace zebo::masken
