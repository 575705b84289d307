/*
 * Checks the text of an entry mask and fills an eingabe_maske and the list of form fields from it.
 * pruefe_maske reads the two count statements first, then the names, the variable definitions, the
 * skip rules and the form. The skip rules and the form are checked only after the definitions
 * pass, because they look up definitions by variable number and use the count the definitions
 * leave. Tables and the form lie between NAME.ANFANG and NAME.ENDE lines found by finde_bereich,
 * and table rows are parsed through tabellen_zeile and als_zahl. Each failing check sends its
 * message through fehler before returning false.
 */
#include "dataentry/masken_pruefung.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "dataentry/piep_meldung.h"
#include "zeichensatz/ascii.h"

namespace zebo::dateneingabe {

namespace {

// Generous, so that no honest mask is refused, yet nothing overflows.
constexpr long max_datensatz_zahl = 100000000;

// Every message of the check goes through here, so each failure beeps as well as showing its text.
void fehler(const std::string& text) { piep_meldung(text); }

// Only the first "%d" is replaced, and a text without one comes back unchanged. For example, "V%d
// mehrfach definiert" with 7 gives "V7 mehrfach definiert".
std::string mit_zahl(std::string text, long zahl) {
    const std::size_t p = text.find("%d");
    if (p != std::string::npos) text.replace(p, 2, std::to_string(zahl));
    return text;
}

// Both the line and the keyword pass through klein before the search, so keywords match the same
// way whatever their letter case. lies_anweisung uses the position found as an offset into the
// original line.
std::size_t finde_wort(const std::string& zeile, const std::string& wort) {
    return klein(zeile).find(klein(wort));
}

// The line holding `wort`, -1 when none does.
int zeile_mit(const std::vector<std::string>& zeilen, const std::string& wort, int ab = 0) {
    // A match anywhere in a line counts, and the first one from line `ab` on wins. finde_bereich
    // passes `ab` to look past an earlier hit.
    for (std::size_t i = static_cast<std::size_t>(ab); i < zeilen.size(); ++i)
        if (finde_wort(zeilen[i], wort) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// These characters end an unquoted value in lies_anweisung, as does a carriage return.
bool ist_trenner(char c) { return c == ' ' || c == '\t' || c == '"' || c == '\'' || c == '=' || c == ';'; }

// A whole token as a 32-bit number.
bool als_zahl(const std::string& token, std::int32_t& zahl) {
    // Tokens longer than 12 characters are refused before parsing. The range test after strtoll
    // still decides tokens such as "2147483648", which passes the length test but exceeds
    // INT32_MAX and is refused.
    if (token.empty() || token.size() > 12) return false;
    // errno is reset so that a range error from strtoll is not confused with a stale value.
    errno = 0;
    char* ende = nullptr;
    const long long w = std::strtoll(token.c_str(), &ende, 10);
    // The whole token must be consumed: "12a" leaves ende on 'a' and fails. A leading sign is
    // accepted, so "-5" gives -5.
    if (errno != 0 || *ende != '\0' || w < INT32_MIN || w > INT32_MAX) return false;
    zahl = static_cast<std::int32_t>(w);
    return true;
}

// Splits on runs of any separator character and drops empty pieces. For example, "  3 5  7" split
// on " " gives {"3","5","7"}, and a text made only of separators gives an empty vector.
std::vector<std::string> tokens(const std::string& text, const char* trenner) {
    std::vector<std::string> t;
    std::size_t i = 0;
    while ((i = text.find_first_not_of(trenner, i)) != std::string::npos) {
        const std::size_t e = text.find_first_of(trenner, i);
        t.push_back(text.substr(i, e == std::string::npos ? std::string::npos : e - i));
        if (e == std::string::npos) break;
        // e points at a separator, so the next find_first_not_of skips the whole run.
        i = e;
    }
    return t;
}

// A table line: its first number (blank and "-" separate it) and the values
// after it; 0 when the line holds no positive first number.
int tabellen_zeile(const std::string& zeile, std::vector<std::string>& werte) {
    werte.clear();
    // Leading blanks, tabs, dashes and CRs are skipped, so a line of dashes (the rule under a
    // table heading) or an empty line yields 0.
    const std::size_t a = zeile.find_first_not_of(" \t-\r");
    if (a == std::string::npos) return 0;
    std::size_t e = zeile.find_first_of(" \t-\r", a);
    std::int32_t nummer = 0;
    // A heading such as "VarNr ..." fails als_zahl and yields 0, as does a zero or negative first
    // number. Callers skip all of these lines.
    if (!als_zahl(zeile.substr(a, e == std::string::npos ? std::string::npos : e - a), nummer) || nummer <= 0)
        return 0;
    // After the first number only blanks, tabs and CR separate values, so a minus sign stays with
    // its value. For example, "  12  -5  10" gives 12 with werte {"-5","10"}.
    if (e != std::string::npos) werte = tokens(zeile.substr(e), " \t\r");
    return nummer;
}

// Begin and end line of a table or the form; false after the keyword messages.
bool finde_bereich(const std::vector<std::string>& zeilen, const std::string& name, int& anfang, int& ende) {
    anfang = zeile_mit(zeilen, name + ".ANFANG");
    ende = zeile_mit(zeilen, name + ".ENDE");
    if (anfang < 0) {
        fehler("Befehlswort " + name + ".ANFANG fehlt.");
        return false;
    }
    if (ende < 0) {
        fehler("Befehlswort " + name + ".ENDE fehlt.");
        return false;
    }
    // Both keywords were searched from the first line. If the first end keyword stands before the
    // begin, only an end after the begin is accepted. The messages for missing keywords come
    // first, so a text lacking both reports only the begin.
    if (ende < anfang) {
        // The end may also stand once more after the begin.
        const int spaeter = zeile_mit(zeilen, name + ".ENDE", anfang + 1);
        if (spaeter < 0) {
            fehler("Befehlswort " + name + ".ENDE vor\nBefehlswort " + name + ".ANFANG");
            return false;
        }
        ende = spaeter;
    }
    return true;
}

// A missing statement fails with a message, and so does a value that is empty or is not a whole
// 32-bit number.
bool lies_zahl_anweisung(const std::vector<std::string>& zeilen, const std::string& wort, int& zahl) {
    std::string wert;
    if (!lies_anweisung(zeilen, wort, wert)) {
        fehler("In der Eingabemaske fehlt die Anweisung\n" + wort);
        return false;
    }
    std::int32_t z = 0;
    if (!als_zahl(wert, z)) {
        fehler("Nach der Anweisung " + wort + " = ...\nfehlt die Zahl der Variablen");
        return false;
    }
    // A zero or negative number passes the check but is not stored, so `zahl` keeps whatever the
    // caller had in it.
    if (z > 0) zahl = z;
    return true;
}

// Both statements are checked before returning, so the user sees every missing or empty name at
// once.
bool pruefe_namen(const std::vector<std::string>& zeilen, pruef_anlass anlass, eingabe_maske& m) {
    bool gut = true;
    if (!lies_anweisung(zeilen, "DATENDATEI", m.datendatei)) {
        fehler("In der Eingabemaske fehlt die Anweisung\nDatendatei = ...");
        gut = false;
    } else if (m.datendatei.empty()) {
        fehler("Nach der Anweisung Datendatei = ...\nfehlt der Name der Datendatei");
        gut = false;
    }
    if (!lies_anweisung(zeilen, "ZEBOPROGRAMM", m.zeboprogramm)) {
        fehler(anlass == pruef_anlass::laden ? "In der Eingabemaske fehlt die Anweisung\nZeboprogramm = ..."
                                             : "In der Eingabemaske fehlt die Anweisung\nZebopgrogramm = ...");
        gut = false;
    } else if (m.zeboprogramm.empty()) {
        fehler("Nach der Anweisung Zeboprogramm = ...\nfehlt der Name des Zeboprogramms");
        gut = false;
    }
    return gut;
}

// Passes when the value ziffern gives for `wert` is at most the field width. Otherwise the message
// names the width the variable would need, and `was` names the checked entry.
bool pruefe_breite(const char* was, std::int32_t wert, const variablen_def& d, int v) {
    const int z = ziffern(wert);
    if (z <= d.feld_breite) return true;
    fehler(std::string(was) + " = " + std::to_string(z) + " groesser als def. Breite=" + std::to_string(d.feld_breite) +
           "\nSetze Breite von V" + std::to_string(v) + " mind. gleich =" + std::to_string(z));
    return false;
}

bool pruefe_definitionen(const std::vector<std::string>& zeilen, int zeilen_laenge, eingabe_maske& m) {
    int anfang = 0, ende = 0;
    if (!finde_bereich(zeilen, "VARIABLENDEFINITIONEN", anfang, ende)) return false;
    // The vector is sized from the declared count plus 2, giving an entry for every number the
    // check below lets through. It is cut back to the highest defined number at the end.
    m.variablen.assign(static_cast<std::size_t>(m.variablen_zahl) + 2, variablen_def{});
    int hoechste = 0;
    std::vector<std::string> werte;
    for (int i = anfang + 1; i < ende; ++i) {
        const int v = tabellen_zeile(zeilen[static_cast<std::size_t>(i)], werte);
        // Headings, dash lines and blank lines give 0 and are skipped.
        if (v == 0) continue;
        // A number above the declared count is refused before its entry is touched.
        if (v > m.variablen_zahl) {
            fehler("Variablennummer überschreitet\ndefiniertes Maximum");
            return false;
        }
        if (m.var(v).definiert()) {
            fehler(mit_zahl("V%d mehrfach definiert", v));
            return false;
        }
        variablen_def d;
        // The five values are parsed in the table's column order into these fields. Fewer than
        // five values, or any non-number, stops the parse.
        std::int32_t* felder[] = {&d.untergrenze, &d.obergrenze, &d.kein_wert_kode, &d.feld_breite, &d.var_typ};
        bool lesbar = werte.size() >= 5;
        for (std::size_t k = 0; lesbar && k < 5; ++k) lesbar = als_zahl(werte[k], *felder[k]);
        // A field must fit into a line of the text, and the type must be one of the three.
        if (!lesbar || d.feld_breite < 1 || d.feld_breite > zeilen_laenge || d.var_typ < 0 || d.var_typ > 2) {
            fehler(mit_zahl("Fehler in der Variablendef.\n bei V%d", v));
            return false;
        }
        // The lower bound, upper bound and missing-value code must each pass pruefe_breite against
        // the field width, and the first failure ends the check.
        if (!pruefe_breite("Breite der UG", d.untergrenze, d, v) || !pruefe_breite("Breite der OG", d.obergrenze, d, v) ||
            !pruefe_breite("Breite von KW", d.kein_wert_kode, d, v))
            return false;
        m.var(v) = d;
        if (v > hoechste) hoechste = v;
    }
    // The count becomes the highest number defined, so a declared 5 with rows for 1 to 3 leaves 3
    // variables. The loop below catches gaps: rows for 1 and 3 only fail at V2.
    m.variablen_zahl = hoechste;
    // Every variable up to the highest needs its definition.
    for (int v = 1; v <= hoechste; ++v)
        if (!m.var(v).definiert()) {
            fehler(mit_zahl("Fehler in der Variablendef.\n bei V%d", v));
            return false;
        }
    m.variablen.resize(static_cast<std::size_t>(hoechste) + 2);
    // No usable row at all leaves hoechste at 0, which is reported as an error at V1.
    if (hoechste == 0) {
        fehler(mit_zahl("Fehler in der Variablendef.\n bei V%d", 1));
        return false;
    }
    return true;
}

// Runs only after pruefe_definitionen has set variablen_zahl to the highest defined variable. Each
// row holds the jump variable, value, from, to and code.
bool pruefe_spruenge(const std::vector<std::string>& zeilen, eingabe_maske& m) {
    int anfang = 0, ende = 0;
    if (!finde_bereich(zeilen, "SPRUNGDEFINITIONEN", anfang, ende)) return false;
    m.regeln.clear();
    std::vector<std::string> werte;
    const int n = m.variablen_zahl;
    for (int i = anfang + 1; i < ende; ++i) {
        const int v = tabellen_zeile(zeilen[static_cast<std::size_t>(i)], werte);
        if (v == 0) continue;
        // At most max_sprungregeln rules are kept, and the row over the limit fails.
        if (static_cast<int>(m.regeln.size()) >= max_sprungregeln) {
            fehler("Variablennummer überschreiter\ndefiniertes Maximum");
            return false;
        }
        sprung_regel r;
        r.sprungvar = v;
        std::int32_t* felder[] = {&r.wert, &r.von_var, &r.bis_var, &r.kode};
        bool gut = werte.size() >= 4;
        for (std::size_t k = 0; gut && k < 4; ++k) gut = als_zahl(werte[k], *felder[k]);
        // The jump variable and the range from..to must name defined variables, with from <= to.
        // For example, row "3 1 4 6 9" gives sprungvar 3, wert 1, range V4 to V6 and code 9, which
        // is valid when at least 6 variables are defined.
        gut = gut && r.sprungvar <= n && r.von_var >= 1 && r.von_var <= r.bis_var && r.bis_var <= n;
        // The code must fit into every field it fills, or the field would hold another value.
        for (int v = r.von_var; gut && v <= r.bis_var; ++v) gut = ziffern(r.kode) <= m.var(v).feld_breite;
        if (!gut) {
            // Here `v` is the row's jump variable, since the range loop above has its own `v`.
            fehler(mit_zahl("Fehler in der Sprungdef.\n bei V%d", v));
            return false;
        }
        m.regeln.push_back(r);
    }
    return true;
}

// A field of the wrong width gets the defined one; false when that would
// push the line beyond the line length.
bool passe_feld_an(std::string& zeile, feld_ort& f, int soll, int zeilen_laenge) {
    // The field's content starts at spalte + 1 and its "]" stands at spalte + 1 + breite. Widening
    // inserts blanks just before the "]": "[ab]" at column 0 with soll 4 becomes "[ab  ]", and the
    // line grows by 2.
    if (f.breite < soll) {
        if (static_cast<int>(zeile.size()) + soll - f.breite > zeilen_laenge) return false;
        zeile.insert(static_cast<std::size_t>(f.spalte + 1 + f.breite), static_cast<std::size_t>(soll - f.breite), ' ');
    } else {
        // Narrowing blanks the tail of the field, including the old "]", then sets a new "]" after
        // `soll` characters. The line keeps its length: "[abcde]" with soll 2 becomes "[ab]   ".
        for (int k = f.spalte + 1 + soll; k <= f.spalte + 1 + f.breite; ++k) zeile[static_cast<std::size_t>(k)] = ' ';
        zeile[static_cast<std::size_t>(f.spalte + 1 + soll)] = ']';
    }
    // f now describes the corrected field, which the caller stores and uses to resume its scan.
    f.breite = soll;
    return true;
}

// Each "[...]" pair within a line between the form's begin and end is one field. Fields are
// numbered in order of appearance across the lines.
bool pruefe_formular(std::vector<std::string>& zeilen, int zeilen_laenge, const eingabe_maske& m,
                     std::vector<feld_ort>& felder) {
    int anfang = 0, ende = 0;
    if (!finde_bereich(zeilen, "EINGABEMASKE", anfang, ende)) return false;
    felder.clear();
    for (int i = anfang + 1; i < ende; ++i) {
        std::string& zeile = zeilen[static_cast<std::size_t>(i)];
        int offen = -1;
        for (std::size_t k = 0; k < zeile.size(); ++k) {
            // v is the number the next field would get. It is used in messages and for the width
            // lookup.
            const int v = static_cast<int>(felder.size()) + 1;
            if (zeile[k] == '[') {
                // A second "[" before a "]" means nested brackets, which fails.
                if (offen >= 0) {
                    fehler(mit_zahl("oeffnender Klammer (=[) geht keine\nschliessende Klammer (=]) voraus bei V%d", v));
                    return false;
                }
                offen = static_cast<int>(k);
            } else if (zeile[k] == ']') {
                if (offen < 0) {
                    fehler(mit_zahl("schliessender Klammer (=[) geht keine\noeffnende Klammer (=]) voraus bei V%d", v));
                    return false;
                }
                // More fields than defined variables fail as soon as the extra field closes.
                if (v > m.variablen_zahl) {
                    fehler("Definierte Variablenzahl (=" + std::to_string(m.variablen_zahl) +
                           ") ist ungleich\nVariablenzahl in der Eingabemaske (=" + std::to_string(v) + ") ");
                    return false;
                }
                // The width counts the characters between the brackets: "[   ]" at column 4 gives
                // spalte 4 and breite 3.
                feld_ort f{i, offen, static_cast<int>(k) - offen - 1};
                const int soll = m.var(v).feld_breite;
                // A mismatched width is reported, then corrected in the line itself, which is why
                // `zeilen` is not const.
                if (f.breite != soll) {
                    fehler(mit_zahl("Feldbreite bei V%d stimmt nicht mit\ndefinierter Feldbreite von ", v) +
                           std::to_string(soll) + " ueberein\n\nFeldbreite wird angepasst.");
                    if (!passe_feld_an(zeile, f, soll, zeilen_laenge)) return false;
                    // The scan resumes at the moved "]", so it continues just after the corrected
                    // field. Blanks left by narrowing are then scanned as plain text.
                    k = static_cast<std::size_t>(f.spalte + 1 + soll);
                }
                felder.push_back(f);
                offen = -1;
            }
        }
        // A field may not continue into the next line.
        if (offen >= 0) {
            fehler(mit_zahl("oeffnender Klammer (=[) geht keine\nschliessende Klammer (=]) voraus bei V%d",
                            static_cast<long>(felder.size()) + 1));
            return false;
        }
    }
    // Fewer fields than defined variables fail here, after all lines are scanned.
    if (static_cast<int>(felder.size()) != m.variablen_zahl) {
        fehler("Definierte Variablenzahl (=" + std::to_string(m.variablen_zahl) +
               ") ist ungleich\nVariablenzahl in der Eingabemaske (=" + std::to_string(felder.size()) + ") ");
        return false;
    }
    return true;
}

}  // namespace

// The keyword is taken from the first line containing it. The "=" is searched only after the
// keyword's end, so an earlier "=" is ignored. For example, `Variablenzahl = 12 (exakte Zahl)`
// gives "12", and `Datendatei = "a b.dat"` gives "a b.dat".
bool lies_anweisung(const std::vector<std::string>& zeilen, const std::string& wort, std::string& wert) {
    wert.clear();
    const int i = zeile_mit(zeilen, wort);
    if (i < 0) return false;
    const std::string& z = zeilen[static_cast<std::size_t>(i)];
    std::size_t p = z.find('=', finde_wort(z, wort) + wort.size());
    // A keyword with no "=", or with nothing after it, still counts as found with an empty value,
    // and callers decide whether that is an error.
    if (p == std::string::npos) return true;
    p = z.find_first_not_of(" \t=", p);
    if (p == std::string::npos) return true;
    if (z[p] == '"' || z[p] == '\'') {
        // A name without its closing quote was cut (an over-long line): it names another file.
        const std::size_t e = z.find(z[p], p + 1);
        if (e != std::string::npos) wert = z.substr(p + 1, e - p - 1);
        return true;
    }
    // An unquoted value runs to the first separator, to a CR, or to the end of the line.
    std::size_t e = p;
    while (e < z.size() && !ist_trenner(z[e]) && z[e] != '\r') ++e;
    wert = z.substr(p, e - p);
    return true;
}

// Failures in the counts end the check at once, since everything after depends on them. Names and
// definitions are both checked, so both kinds of messages appear in one pass.
bool pruefe_maske(std::vector<std::string>& zeilen, int zeilen_laenge, pruef_anlass anlass, eingabe_maske& m,
                  std::vector<feld_ort>& felder) {
    // m and felder are reset so that nothing from an earlier mask survives a failing check.
    m = eingabe_maske{};
    felder.clear();
    if (!lies_zahl_anweisung(zeilen, "VARIABLENZAHL", m.variablen_zahl)) return false;
    if (!lies_zahl_anweisung(zeilen, "DATENSATZZAHL", m.datensatz_zahl)) return false;
    if (m.variablen_zahl > max_variablen) {
        fehler("Zu viele Variablen vereinbart\nMaximal 1000 möglich.");
        return false;
    }
    if (m.variablen_zahl < 1) {
        fehler("Zu wenige Variablen vereinbart\noder Zeichenvariable eingegeben.");
        return false;
    }
    // A record count above the limit is lowered to the limit rather than refused.
    if (m.datensatz_zahl > max_datensatz_zahl) m.datensatz_zahl = max_datensatz_zahl;
    bool gut = pruefe_namen(zeilen, anlass, m);
    const bool definitionen = pruefe_definitionen(zeilen, zeilen_laenge, m);
    gut = definitionen && gut;
    if (definitionen) gut = pruefe_spruenge(zeilen, m) && gut;
    // The form's own message is followed by this general one.
    if (definitionen && !pruefe_formular(zeilen, zeilen_laenge, m, felder)) {
        fehler("Fehler in der Eingabemaske");
        gut = false;
    }
    // On any failure the caller gets no fields, even when the form itself was read. `zeilen` may
    // still hold widths corrected by pruefe_formular.
    if (!gut) felder.clear();
    return gut;
}

}  // namespace zebo::dateneingabe
