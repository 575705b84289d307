/*
 * Builds a compute-engine program from a checked mask. programm_text joins a reading loop and two
 * further ANFANG..ENDE blocks. The loop carries missing-value and integer-storage declarations
 * derived from the definitions and skip rules. Every file name except the data file comes from the
 * program name through ersetze_erweiterung, and variable sets are written with variablen_liste.
 */
#include "dataentry/programm_text.h"

#include <cstdio>

namespace zebo::dateneingabe {

namespace {

std::string zahl(long w) { return std::to_string(w); }

// Collects, in ascending order, the numbers 1 to variablen_zahl whose definition satisfies
// `passt`.
std::vector<int> variablen_wo(const eingabe_maske& m, bool (*passt)(const variablen_def&)) {
    std::vector<int> v;
    for (int i = 1; i <= m.variablen_zahl; ++i)
        if (passt(m.var(i))) v.push_back(i);
    return v;
}

// Any type above 0 counts as numeric here.
bool ist_zahl(const variablen_def& d) { return d.var_typ > 0; }
bool ist_zeichen(const variablen_def& d) { return d.var_typ == zeichen_variable; }

bool ausserhalb(const variablen_def& d, long wert) { return wert < d.untergrenze || wert > d.obergrenze; }

std::string kopf_und_parameter(const eingabe_maske& m) {
    std::string t = "#ZebPrg               #";
    t += "\n\nVEREINBARE\n Variable = " + zahl(m.variablen_zahl) + ";\n\nANFANG";
    const std::vector<int> zahlen = variablen_wo(m, ist_zahl);
    // The parameter block naming the numeric variables is written only when there are some.
    if (!zahlen.empty())
        t += "\n Programm = 5;\n Quantitative_V = V" + variablen_liste(zahlen) + ";\nEnde_Programmparameter\n";
    const std::vector<int> zeichen = variablen_wo(m, ist_zeichen);
    if (!zeichen.empty()) {
        t += "\nZeichenvariable = V" + variablen_liste(zeichen) + ";";
        // The lengths follow in the same order as the variable list. Character variables 2, 3 and
        // 5 with widths 4, 6 and 1 give "ZV_Laenge 2:3,5=" and then "4,6,1;".
        t += "\nZV_Laenge " + variablen_liste(zeichen) + "=\n    ";
        for (std::size_t i = 0; i < zeichen.size(); ++i)
            t += (i ? "," : "") + zahl(m.var(zeichen[i]).feld_breite);
        t += ";";
    }
    return t;
}

// Numeric variables in ascending order, in runs that share their missing-value code.
std::string kein_wert_gruppen(const eingabe_maske& m) {
    std::string t;
    std::vector<int> gruppe;
    long kode = 0;
    auto schliesse = [&] {
        if (!gruppe.empty()) t += "\n V" + variablen_liste(gruppe) + "(" + zahl(kode) + "=KW)";
        gruppe.clear();
    };
    for (int v : variablen_wo(m, ist_zahl)) {
        // A group closes when the code changes between consecutive numeric variables, even if
        // their numbers are not adjacent. Numeric V1, V2 and V4 with codes 9, 9 and 99 give
        // "V1:2(9=KW)" and "V4(99=KW)".
        if (!gruppe.empty() && m.var(v).kein_wert_kode != kode) schliesse();
        kode = m.var(v).kein_wert_kode;
        gruppe.push_back(v);
    }
    schliesse();
    return t;
}

const char* const kw_aus_sprung = "=KW)   # KW aus Sprunganweisung #";

std::string kein_wert_aus_spruengen(const eingabe_maske& m) {
    std::string t;
    for (const sprung_regel& r : m.regeln) {
        const variablen_def& d = m.var(r.von_var);
        // A skip code becomes a missing value for the whole range only if it lies outside the
        // bounds of the range's first variable and is not already that variable's missing code.
        // Only that first definition is consulted.
        if (!ausserhalb(d, r.kode) || r.kode == d.kein_wert_kode) continue;
        t += "\n V" + zahl(r.von_var);
        if (r.bis_var > r.von_var) t += ":" + zahl(r.bis_var);
        t += "(" + zahl(r.kode) + kw_aus_sprung;
    }
    for (const sprung_regel& r : m.regeln) {
        const variablen_def& d = m.var(r.sprungvar);
        // Likewise, a triggering value outside the jump variable's bounds is declared missing for
        // it. V2 with bounds 1 to 5, code 9 and a rule value 0 gives "V2(0=KW)".
        if (!ausserhalb(d, r.wert) || r.wert == d.kein_wert_kode) continue;
        t += "\n V" + zahl(r.sprungvar) + "(" + zahl(r.wert) + kw_aus_sprung;
    }
    return t;
}

// Counts the characters of the decimal form, a minus sign included: 250 gives 3 and -5 gives 2.
int stellen(long wert) { return static_cast<int>(zahl(wert).size()); }

// Variables whose width is exactly the digits of their upper bound get integer storage.
std::string ganzzahl_speicher(const eingabe_maske& m) {
    std::string t;
    // Writes one line per width from 1 to 4. Widths 1 and 2 get 1 byte, and widths 3 and 4 get 2.
    // For example, V3 of width 3 with upper bound 250 gives "Ganzzahlvariable 2 Byte = V3;".
    for (int d = 1; d <= 4; ++d) {
        std::vector<int> v;
        for (int i : variablen_wo(m, ist_zahl))
            if (m.var(i).feld_breite == d && stellen(m.var(i).obergrenze) == d) v.push_back(i);
        if (v.empty()) continue;
        t += "\n Ganzzahlvariable " + zahl(d <= 2 ? 1 : 2) + " Byte = V" + variablen_liste(v) + ";";
    }
    return t;
}

}  // namespace

// Runs of consecutive numbers collapse into "from:to", and the rest are separated by commas in the
// given order. {1,2,3,5,7,8,9} gives "1:3,5,7:9", and an empty list gives an empty string. Callers
// write the "V" before the first number only.
std::string variablen_liste(const std::vector<int>& nummern) {
    std::string t;
    for (std::size_t i = 0; i < nummern.size();) {
        std::size_t j = i;
        while (j + 1 < nummern.size() && nummern[j + 1] == nummern[j] + 1) ++j;
        t += (i ? "," : "") + zahl(nummern[i]);
        if (j > i) t += ":" + zahl(nummern[j]);
        i = j + 1;
    }
    return t;
}

std::string programm_text(const eingabe_maske& m) {
    const std::string n = zahl(m.variablen_zahl);
    std::string t = kopf_und_parameter(m);
    t += "\n\nLese V1:" + n + " aus Datei 1 \"" + m.datendatei + "\" Format frei";
    t += "\n leerzu Ende;";
    t += kein_wert_gruppen(m);
    t += kein_wert_aus_spruengen(m);
    t += ganzzahl_speicher(m);
    t += "\n Schreibe V1:" + n + " in Datei 2 \"" + ersetze_erweiterung(m.zeboprogramm, "DIR") + "\" Format Direkt;";
    t += "\n Gehe_in_Programm";
    t += "\n Gehe_zu Lese\nENDE";
    t += "\n\nANFANG";
    t += "\n Programm = 6;";
    t += "\n Variable=V1:" + n + ";";
    t += "\n Option 8 = Datei 1 \"" + ersetze_erweiterung(m.zeboprogramm, "INK") + "\";";
    t += "\nENDE_PROGRAMMPARAMETER\n Gehe_in_Programm\nENDE";
    t += "\n\nANFANG";
    t += "\n Schreibe Nub in Datei 1 \"" + ersetze_erweiterung(m.zeboprogramm, "NUB") + "\";";
    t += "\nENDE\n";
    return t;
}

}  // namespace zebo::dateneingabe
