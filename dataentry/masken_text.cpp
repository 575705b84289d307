/*
 * Writes the text of a new entry mask from an eingabe_maske: the header with its statements, the
 * form with one bracketed field per variable, the definitions table and the skip table.
 * masken_text joins the four parts. The layout is what pruefe_maske reads back: statements as
 * "keyword = value" with quoted names, and table rows that start with their number followed by
 * blank-separated values.
 */
#include "dataentry/masken_text.h"

#include <algorithm>
#include <cstdio>

#include "zeichensatz/zeichensatz.h"

namespace zebo::dateneingabe {

namespace {

constexpr int rechter_rand = 70;  // the form's fields stay left of this column

// Output longer than the 160-byte buffer would be cut by snprintf.
std::string format(const char* f, long a) {
    char puffer[160];
    std::snprintf(puffer, sizeof puffer, f, a);
    return puffer;
}

// Each value takes ten characters: a blank, the number right-aligned in eight, and a blank. For
// example, 42 gives seven blanks, "42" and one blank.
std::string zahl_feld(long wert) { return format(" %8ld ", wert); }

std::string maskenzeilen_anfang() {
    // Every form line starts with two blanks, the mask-line marker character and a blank, four
    // characters in all.
    return std::string("  ") + static_cast<char>(marker_fuer(false).maskenzeile_zeichen) + " ";
}

// One mask line after another; a new line is begun only when the current one
// holds something, so a field wider than the form gets a line of its own.
struct formular_schreiber {
    std::string text;
    std::string zeile = maskenzeilen_anfang();
    int felder = 0;

    int spalte() const { return static_cast<int>(zeile.size()); }
    void neue_zeile() {
        // A line holding only its start is not written, so two calls in a row add no empty line.
        if (zeile.size() <= maskenzeilen_anfang().size()) return;
        text += zeile + "\n";
        zeile = maskenzeilen_anfang();
        felder = 0;
    }
};

}  // namespace

std::string kopf_text(const eingabe_maske& m) {
    std::string t = "#EmkPrg\n";
    t += format("Variablenzahl       = %ld (exakte Zahl)\n", m.variablen_zahl);
    t += format("Datensatzzahl       = %ld (ungefaehre Zahl der Datensaetze plus Reserve)\n", m.datensatz_zahl);
    t += "Datendatei          = \"" + m.datendatei + "\"\n";
    t += "Zeboprogramm        = \"" + m.zeboprogramm + "\"\n";
    t += "F4 = Ein-/Ausschalten des Eingabemodus           **Hilfe 61**\n";
    t += std::string(50, '-');
    return t;
}

std::string formular_text(const eingabe_maske& m, int felder_pro_zeile) {
    const marker_werte mk = marker_fuer(false);
    felder_pro_zeile = std::max(1, felder_pro_zeile);
    std::string t = "\nEingabemaske.Anfang\n\n";
    t += std::string("  ") + static_cast<char>(mk.bereich_anfang_zeichen) + "\n";
    formular_schreiber s;
    // This is the horizontal step per field: 70 / felder_pro_zeile, but at least 9. With 5 fields
    // per line and width 2, each field takes a 4-character label, " [  ] " and 4 blanks of
    // padding, 14 characters in all.
    const int breite_schritt = std::max(9, rechter_rand / felder_pro_zeile);
    for (int v = 1; v <= m.variablen_zahl; ++v) {
        const int b = std::max(0, m.var(v).feld_breite);
        const std::string name = "V" + std::to_string(v);
        // Labels are padded to four characters for numbers below 1000: "  V7", " V12", "V123".
        const std::string etikett = std::string(v < 10 ? 2 : v < 100 ? 1 : 0, ' ') + name;
        const int feld = 2 + b + 1;  // " [", the blanks, "]": the field ends with its bracket
        // The line is broken before the label if label and field, up to its "]", would pass column
        // 70. With step 14, fields end at columns 18, 32, 46 and 60, and the fifth still fits
        // because 60 + 4 + 5 = 69.
        if (s.spalte() + static_cast<int>(etikett.size()) + feld > rechter_rand) s.neue_zeile();
        s.zeile += etikett;
        // The label may stay on a line that cannot take its field, in which case the field starts
        // a line of its own.
        if (s.spalte() + feld > rechter_rand) s.neue_zeile();
        s.zeile += " [" + std::string(static_cast<std::size_t>(b), ' ') + "] ";
        s.zeile += std::string(static_cast<std::size_t>(std::max(0, breite_schritt - (8 + b))), ' ');
        // No break follows the last variable, so the closing line below is not preceded by a line
        // holding only its start.
        if (++s.felder >= felder_pro_zeile && v < m.variablen_zahl) s.neue_zeile();
    }
    // The pending line is always appended, even when it holds only its start.
    t += s.text + s.zeile + "\n";
    t += std::string("  ") + static_cast<char>(mk.bereich_ende_zeichen) + " ";
    t += "\n\nEingabemaske.Ende\n";
    t += std::string(50, '-');
    return t;
}

std::string definitionen_text(const eingabe_maske& m) {
    std::string t = "\nDEFINITION DER EINGABEMASKE\n";
    t += "\n\nVariablendefinitionen.Anfang                     **Hilfe 62**";
    t += "\n\n  VarNr  Untergrenze Obergrenze KeinWert  Breite      Typ";
    t += "\n" + std::string(58, '-');
    for (int v = 1; v <= m.variablen_zahl; ++v) {
        const variablen_def& d = m.var(v);
        t += format("\n  %4ld ", v);
        // Each row is "  %4ld " followed by five 10-character fields, in the order
        // pruefe_definitionen reads them back.
        for (long w : {d.untergrenze, d.obergrenze, d.kein_wert_kode, d.feld_breite, d.var_typ}) t += zahl_feld(w);
    }
    t += "\n" + std::string(59, '-');
    t += "\nVariablendefinitionen.Ende\n";
    return t;
}

std::string sprung_text(const eingabe_maske& m) {
    std::string t = "\nSprungdefinitionen.Anfang                        **Hilfe 63**\n";
    t += "\nSprungvar      Wert   von Var   bis Var      Kode";
    t += "\n" + std::string(49, '-');
    for (const sprung_regel& r : m.regeln) {
        t += "\n";
        // The jump variable comes first, so tabellen_zeile takes it as the row number and the
        // other four as the values.
        for (long w : {r.sprungvar, r.wert, r.von_var, r.bis_var, r.kode}) t += zahl_feld(w);
    }
    if (!m.regeln.empty()) t += "\n" + std::string(49, '-');
    t += "\nSprungdefinitionen.Ende\n";
    return t;
}

std::string masken_text(const eingabe_maske& m, int felder_pro_zeile) {
    return kopf_text(m) + formular_text(m, felder_pro_zeile) + definitionen_text(m) + sprung_text(m);
}

}  // namespace zebo::dateneingabe
