/*
 * Writes the text of the ZEBO program: programm_kopf writes what comes before the variables, and
 * programm_schluss writes what comes after them. programm_schluss works from the variable table
 * and the counters: it builds the commented block of lengths for VEREINBARE, the read and write
 * statements, and three further sections. The helpers in the anonymous namespace turn the settings
 * into the header's words, and the list functions compress variable ranges and widths.
 * abschluss_meldung gives the text of the closing box; the file names in it come from the same
 * program path, with the endings that the write statements and sections use.
 */
#include "converter/programm_schreiber.h"

#include <cstdio>

#include "converter/dateinamen.h"
#include "converter/fehlende_werte.h"
#include "converter/listen.h"
#include "converter/zahlen.h"

namespace zebo::konverter {
namespace {

// Each pattern here holds a single %d; a longer result is cut to the 63 characters that the buffer
// holds.
std::string format(const char* muster, int wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, muster, wert);
    return puffer;
}

std::string zeichen(std::size_t anzahl, char c) { return std::string(anzahl, c); }

const char* namensquelle_text(const konverter_einstellungen& e, quelle q) {
    // namensquelle 1 means names from the first Excel line or from the SPSS labels; any other
    // value gives the other text.
    if (q == quelle::excel) return e.namensquelle == 1 ? "in 1. Zeile von Excel" : "keine";
    return e.namensquelle == 1 ? "SPSS-Variablenlabels" : "SPSS-Variablennamen";
}

// Any value other than 2 and 3 reads as abschneiden.
const char* anpassung_text(int anpassung) {
    switch (anpassung) {
        case 2: return "rueckfragen";
        case 3: return "uebernehmen";
        default: return "abschneiden";
    }
}

const char* datenausgabe_text(int datenausgabe) {
    switch (datenausgabe) {
        case ausgabe_nein: return "nein";
        case ausgabe_frei: return "Format frei";
        case ausgabe_fix: return "Format fix";
        // An unknown value reads as direkt+frei, the same choice that the default case of
        // schreib_anweisungen makes.
        default: return "Format direkt+frei";
    }
}

// typ 2 marks numeric variables and typ 1 text variables for every list in this file.
bool numerisch(const variable& v) { return v.typ == 2; }
bool text(const variable& v) { return v.typ == 1; }
// Integers of exactly this width with no decimals.
auto ganzzahl_der_breite(int breite) {
    return [breite](const variable& v) { return v.typ == 2 && v.dezimalen == 0 && v.breite == breite; };
}

std::string laengen_block(const zaehler& z) {
    // Example: 120 variables give 4*120+600 = 1080.
    const int programm_laenge = 4 * z.n + 600;
    return "\n\n#---Diesen Block nach oben zum Vereinbare-Teil verschieben---#" +
           format("\n# PROGRAMM_LAENGE = %7d; #", programm_laenge) +
           format("\n# V_NAMEN_LAENGE  = %7d; #", z.v_namen_laenge) +
           format("\n# A_NAMEN         = %7d; #", z.a_namen) +
           format("\n# A_NAMEN_LAENGE  = %7d; #", z.a_namen_laenge) +
           "\n#---Ende des Blocks------------------------------------------#";
}

std::string breiten(const variablen_tabelle& t, int n) {
    return lauf_liste(t, n, [](const variable& v) { return v.breite; }, true);
}

std::string lese_anweisung(const variablen_tabelle& t, int n, const konverter_einstellungen& e,
                           lese_format f) {
    const std::string kopf = "\nLese V1:" + std::to_string(n) + " aus Datei 1 \"" + e.datendatei + "\"";
    // The free format needs no widths.
    if (f == lese_format::frei) return kopf + " Format Frei Leerzu Ende;";
    // The fixed format adds the Feld widths and the lines for missing values.
    return kopf + " Format Fix Leerzu Ende" + "\n   Feld    " + breiten(t, n) + ";" +
           fehlende_werte_zeilen(t, n);
}

// "ZV_Laenge": the widths of the text variables, broken before column 70.
std::string zeichen_laengen(const variablen_tabelle& t, int n) {
    const std::string liste = variablen_liste(t, n, text);
    std::string s = "\nZV_Laenge V" + liste + " = ";
    // The counter starts at the list's length plus 10, so a long variable list moves the first
    // break earlier.
    int spalte = static_cast<int>(liste.size()) + 10;
    bool erstes = true;
    for (int i = 1; i <= n; ++i) {
        if (!text(t[i])) continue;
        if (!erstes) s += ',';
        // Unlike lauf_liste, a continuation line starts with 6 blanks and column 6.
        if (spalte > 70) {
            s += "\n      ";
            spalte = 6;
        }
        s += std::to_string(t[i].breite);
        spalte += ziffern(t[i].breite < 0 ? -t[i].breite : t[i].breite);
        erstes = false;
    }
    return s + ";";
}

// "Ganzzahlvariable k Byte": the integer variables of the two widths that fit.
std::string ganzzahl_deklaration(const variablen_tabelle& t, int n, int bytes, int breit, int schmal) {
    const std::string breite_liste = variablen_liste(t, n, ganzzahl_der_breite(breit));
    const std::string schmale_liste = variablen_liste(t, n, ganzzahl_der_breite(schmal));
    // With no integer variables of either width, no declaration is written.
    if (breite_liste.empty() && schmale_liste.empty()) return {};
    std::string s = "\nGanzzahlvariable " + std::to_string(bytes) + " Byte = ";
    if (!breite_liste.empty()) s += "\n    V" + breite_liste;
    // The narrow list joins the wide one with a comma and a new line, or starts the list itself
    // when there is no wide one.
    if (!schmale_liste.empty()) s += (breite_liste.empty() ? "\n    V" : ",\n    ") + schmale_liste;
    return s + ";";
}

std::string schreib_anweisungen(const variablen_tabelle& t, int n, const konverter_einstellungen& e) {
    const std::string nstr = std::to_string(n);
    const std::string& p = e.programmdatei;
    switch (e.datenausgabe) {
        case ausgabe_nein:
            // Nothing is written into ZEBO's data files: the header says "nein"
            // and the closing message names no data file.
            return {};
        case ausgabe_frei:
            return "\nSchreibe V1:" + nstr + " in Datei 2 \"" + mit_endung(p, "FRE") + "\" Format frei;\n";
        case ausgabe_fix:
            return "\nSchreibe V1:" + nstr + " in Datei 2 \"" + mit_endung(p, "FIX") + "\" Format Fix " +
                   "\n   Feld    " + breiten(t, n) + "\n   Dezimal " +
                   lauf_liste(t, n, [](const variable& v) { return v.dezimalen; }, false) + ";";
        default: {
            std::string s = "\n";
            if (irgendeine(t, n, text)) s += zeichen_laengen(t, n);
            // Widths 2 and 1 go to 1-byte integers, widths 4 and 3 to 2-byte integers.
            s += ganzzahl_deklaration(t, n, 1, 2, 1);
            s += ganzzahl_deklaration(t, n, 2, 4, 3);
            // Writes the data twice: direct format to Datei 2 and free format to Datei 3, named
            // after the program with the endings DIR and FRE.
            s += "\nSchreibe V1:" + nstr + " in Datei 2 \"" + mit_endung(p, "DIR") + "\" Format Direkt;\n";
            s += "\nSchreibe V1:" + nstr + " in Datei 3 \"" + mit_endung(p, "FRE") + "\" Format frei;\n";
            return s;
        }
    }
}

// Three sections follow the main one: two runs of Programm 6, which write the INK and NAM files,
// and one that writes the NUB file; all three names come from the program path.
std::string hilfs_abschnitte(int n, const std::string& programmdatei) {
    const std::string variable = "\n Variable=V1:" + std::to_string(n) + ";";
    return "\n\nANFANG\n Programm = 6;" + variable + "\n Option 8 = Datei 1 \"" +
           mit_endung(programmdatei, "INK") + "\";" + "\nENDE_PROGRAMMPARAMETER\n Gehe_in_Programm\nENDE" +
           "\n\nANFANG\n Programm = 6;" + variable + "\n Option 8 = Datei 1 \"" +
           mit_endung(programmdatei, "NAM") + "\";" + "\n Option 1 = 1;\n Option 2 = 1;" +
           "\nENDE_PROGRAMMPARAMETER\n Gehe_in_Programm\nENDE" + "\n\nANFANG\n Schreibe Nub in Datei 1 \"" +
           mit_endung(programmdatei, "NUB") + "\";" + "\nENDE\n";
}

}  // namespace

std::string programm_kopf(const konverter_einstellungen& e, quelle q) {
    std::string s = "#ZebPrg" + zeichen(45, ' ') + "#";
    s += "\n#--------Parameter fuer Transfer-------------------";
    s += format("\nVariablenzahl                     = %4d", e.variablenzahl);
    s += format("\nmax. Laenge eines Variablennamens = %4d", e.namenslaenge);
    s += "\nZEBO-Variablennamen               = ";
    s += namensquelle_text(e, q);
    s += "\nVerhalten bei Ueberschreitung";
    s += "\nder max. Variablennamenlaenge     = ";
    s += anpassung_text(e.anpassung);
    s += "\nSchreiben der Daten in ZEBO       = ";
    s += datenausgabe_text(e.datenausgabe);
    s += "\n";
    s += "\nDateiname des ZEBO-Programms  = " + e.programmdatei;
    if (q == quelle::excel) {
        s += "\nDateiname der EXCEL-Txt-Datei = " + e.eingabedatei;
    } else {
        s += "\nDateiname des SPSS-Dictionary = " + e.eingabedatei;
        s += "\nDateiname des Datenfiles      = " + e.datendatei;
    }
    s += "\n" + zeichen(54, '-') + "#";
    // Only the variable count is declared here; the other declarations follow in the commented
    // block of programm_schluss.
    s += "\n\nVEREINBARE \n  Variable = " + std::to_string(e.variablenzahl) + ";";
    s += "\n\n#" + zeichen(53, '-');
    s += "\nWeitere VEREINBARE-Befehle koennen erst nach"
         "\nder Bearbeitung des Dictionary berechnet werden."
         "\nSie werden vor der Spezifikation \"PROGRAMM = 5;\"  "
         "\nunter Kommentar ausgegeben."
         "\nMarkieren Sie diese Textzeilen als Block, verschieben"
         "\nSie den Block vor den Befehl \"ANFANG\" und entfernen"
         "\nSie die Kommentarzeichen";
    s += "\n" + zeichen(54, '-') + "#";
    s += "\n\nANFANG";
    return s;
}

std::string mitteilung_kasten(const std::string& programmdatei) {
    const std::string rand = zeichen(33, ' ');
    const std::string linie = "*" + zeichen(48, '-') + "*";
    const char* zeilen[] = {
        "#       ******************** MITTEILUNG",
        nullptr,
        "| Nachdem das Zebo-Programm gerechnet wurde,     |",
        "| bringt Zebo moeglicherweise die Warnung Nr.170,|",
        "| dass ein Variablenname nicht akzeptiert wird.  |",
        "| Aendern Sie dann diesen Namen im Zebo-Programm |",
        nullptr,
        "| und rechnen Sie dieses nochmals                |",
        nullptr,
    };
    std::string s = "\n";
    // Nine lines: the null entries at 1 and 8 become rules, and the one at 6 carries the program
    // path inside the box.
    for (int i = 0; i < 9; ++i) {
        s += "\n" + rand;
        if (zeilen[i]) s += zeilen[i];
        else if (i == 6) s += "|" + zeichen(9, ' ') + programmdatei;
        else s += linie;
    }
    return s + "\n" + zeichen(82, ' ') + "#";
}

std::string fehler_kommentar(const std::string& meldung) { return "\n\n#Fehler: " + meldung; }

std::string zu_viele_variablen_kommentar() {
    return "\n#FEHLER: Es sollen mehr Variablen eingelesen werden"
           "\n         als vereinbart wurden"
           "\nABHILFE: Vereinbare groessere Variablenzahl#";
}

std::string keine_variablen_kommentar() {
    // The "ö" is the OEM byte 94h: the program is stored in the OEM code page.
    return "\n#FEHLER: Keine Variablen gefunden. "
           "\nABHILFE: M\x94"
           "glicherweise falsche SPSS-Version definiert.#";
}

std::string keine_spalten_kommentar() { return "\n#FEHLER: Keine Variablen gefunden.#"; }

std::string programm_schluss(const variablen_tabelle& t, const zaehler& z, const konverter_einstellungen& e,
                             lese_format f) {
    const int n = z.n;
    // The lengths block comes first, as a comment that the user is to move up to VEREINBARE, as
    // the header text asks.
    std::string s = laengen_block(z);
    s += "\n\nPROGRAMM = 5;";
    s += "\nQuantitative_V=V" + variablen_liste(t, n, numerisch) + ";";
    s += "\nENDE_PROGRAMMPARAMETER\n1. Marke\nLeerfeld = KW;";
    // Zeichenvariable is written only when some variable is text, so an empty list never appears.
    if (irgendeine(t, n, text)) s += "\nZeichenvariable = V" + variablen_liste(t, n, text) + ";";
    s += lese_anweisung(t, n, e, f);
    s += schreib_anweisungen(t, n, e);
    s += "\nGehe_in_Programm\nGehe_zu 1.Marke\nENDE";
    s += hilfs_abschnitte(n, e.programmdatei);
    return s;
}

std::string abschluss_meldung(const konverter_einstellungen& e) {
    // b is the program path without its ending: the stem of every file named below.
    const std::string b = ohne_endung(e.programmdatei);
    std::string s = "FERTIG\n\nNach Klick auf den OK-Knopf wird das Programm\n\"SPSS/Excel nach Zebo\" verlassen\n\n"
                    "Zebo läd dann das von ihm selbst erzeugte Zebo-Programm\n\n   " +
                    e.programmdatei +
                    "\n\nRechnen Sie dieses - durch Klick auf den Knopf RECHNE\n\n"
                    "Dieses Zebo-Programm erzeugt folgende Dateien:";
    // The data files named follow the write statements for each choice, and nein names none; the
    // NAM, INK and NUB files of the three sections are named in every case.
    switch (e.datenausgabe) {
        case ausgabe_direkt_frei:
            s += "\n   den Zebo-Datenfile " + b + ".FRE    (im Format FREI)\n   den binären Zebo-Datenfile " + b +
                 ".DIR    (im Format DIREKT)";
            break;
        case ausgabe_frei: s += "\n   den Zebo-Datenfile " + b + ".FRE    (im Format FREI)"; break;
        case ausgabe_fix: s += "\n   den Zebo-Datenfile " + b + ".FIX    (im Format FIX)"; break;
        default: break;
    }
    s += "\n   die Datei der Variablennamen " + b + ".NAM\n   die inkludierbare Datei der beigeordneten Variablen und Variablennamen " +
         b + ".INK\n   die binäre Datei der beigeordneten Variablen und Variablennamen " + b + ".NUB";
    return s;
}

}  // namespace zebo::konverter
