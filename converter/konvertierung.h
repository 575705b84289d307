// The frame that both conversions share around their reading loop: the
// checks before anything is opened for writing, the error boxes, and the
// end (closing message and the program path for the shared block).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "converter/ausgabe_datei.h"
#include "converter/einstellungen.h"
#include "converter/schnittstellen.h"
#include "converter/variablen_tabelle.h"

namespace zebo::konverter {

// Results of a conversion: 0 success (the program path has been written
// back), 1 failure or refusal. ergebnis_kein_speicher: the variable table
// could not be had; the box "FEHER" has been shown, and the converter ends at
// once with exit code 1 and without write-back.
inline constexpr int ergebnis_erfolg = 0;
inline constexpr int ergebnis_fehler = 1;
inline constexpr int ergebnis_kein_speicher = 2;

inline constexpr const char* text_programm_fehler = "Datei für ZEBO-Programm kann nicht geöffnet werden";
inline constexpr const char* text_zu_viele = "Mehr Variable als vereinbart";
inline constexpr const char* text_keine_variablen = "Keine Variablen gefunden.";
inline constexpr const char* text_kein_speicher = "zu wenig freier Speicherplatz vorhanden";

void zeige_fehler(umgebung& u, const std::string& text);

// True when the program may be written: its name is given and fits, and it
// is none of the inputs, which opening it for writing would destroy.
bool programm_zulaessig(const konverter_einstellungen& e, std::initializer_list<const std::string*> eingaben);

// The variable table; when it cannot be had, the box "FEHER" is shown.
std::optional<variablen_tabelle> lege_tabelle_an(int variablenzahl, umgebung& u);

// The input cannot be read: its message goes into the program as an error
// comment and into a box; result 1.
int abbrechen(ausgabe_datei& programm, umgebung& u, const char* meldung);

// Closes the program; false (after the box) when it was not written completely.
bool schliesse_programm(ausgabe_datei& programm, umgebung& u);

// More variables than declared: the error comment is in the program, which
// still counts as converted (the user sees the comment in the workbench).
int zu_viele_variablen(ausgabe_datei& programm, const konverter_einstellungen& e, umgebung& u);

// Shows the closing message and hands the program path to the shared block.
int abschliessen(const konverter_einstellungen& e, umgebung& u);

}  // namespace zebo::konverter
