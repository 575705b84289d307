/*
 * Helpers that both conversions call around their reading loop: the check before writing, the
 * allocation of the table, and the ways to end. abbrechen and zu_viele_variablen close the program
 * file before they show their box, and only abschliessen shows the closing message and passes the
 * program path on.
 */
#include "converter/konvertierung.h"

#include <new>

#include "converter/dateinamen.h"
#include "converter/programm_schreiber.h"

namespace zebo::konverter {

void zeige_fehler(umgebung& u, const std::string& text) { u.meldung.zeige(titel_fehler, text, art_fehler); }

bool programm_zulaessig(const konverter_einstellungen& e, std::initializer_list<const std::string*> eingaben) {
    if (e.programmdatei.empty() || !pfad_passt(e.programmdatei)) return false;
    // An input that opening the program would overwrite blocks it; empty inputs are skipped.
    for (const std::string* eingabe : eingaben)
        if (!eingabe->empty() && ueberschreibt(e.programmdatei, *eingabe)) return false;
    return true;
}

std::optional<variablen_tabelle> lege_tabelle_an(int variablenzahl, umgebung& u) {
    try {
        return std::optional<variablen_tabelle>(std::in_place, variablenzahl);
    } catch (const std::bad_alloc&) {
        u.meldung.zeige(titel_kein_speicher, text_kein_speicher, art_fehler);
        return std::nullopt;
    }
}

int abbrechen(ausgabe_datei& programm, umgebung& u, const char* meldung) {
    programm.schreibe(fehler_kommentar(meldung));
    programm.schliesse();
    zeige_fehler(u, meldung);
    return ergebnis_fehler;
}

bool schliesse_programm(ausgabe_datei& programm, umgebung& u) {
    if (programm.schliesse()) return true;
    zeige_fehler(u, text_programm_fehler);
    return false;
}

int zu_viele_variablen(ausgabe_datei& programm, const konverter_einstellungen& e, umgebung& u) {
    // Closed first, so that the error comment already written reaches the file; a failed close
    // adds a second box and turns the result into failure.
    const bool geschrieben = programm.schliesse();
    zeige_fehler(u, text_zu_viele);
    if (!geschrieben) {
        zeige_fehler(u, text_programm_fehler);
        return ergebnis_fehler;
    }
    return abschliessen(e, u);
}

int abschliessen(const konverter_einstellungen& e, umgebung& u) {
    u.meldung.zeige(titel_mitteilung, abschluss_meldung(e), art_mitteilung);
    if (u.ergebnis_schreiben) u.ergebnis_schreiben(block_inhalt(e.programmdatei));
    return ergebnis_erfolg;
}

}  // namespace zebo::konverter
