// Helpers shared by the files of the file load and save; not for other parts.
#pragma once

#include <cstdint>
#include <string>

#include "textwin/fenster_tabelle.h"

namespace zebo::datei_intern {

// Replaces the text of line i (cut at L); the rest of the line becomes zero bytes.
void setze_zeilen_text(int id, std::int64_t i, const std::string& text);

// What the raw reading met.
struct roh_ergebnis {
    std::int64_t erste_zeile = 0;   // the first line it appended
    std::int64_t zeilen = 0;        // lines appended
    bool gesplittet = false;        // over-long lines were split ("@@@@@")
    bool unvollstaendig = false;    // cut short: memory, two zero bytes, read error
};

// Reads the open file fd from its start and appends its lines to window id:
// LF, CR LF or a lone CR end a line, a line longer than L is split with an
// "@@@@@" line, two zero bytes end the text. The line tables grow once.
// An empty file gives one empty line.
roh_ergebnis lies_roh(int id, int fd);

// The filter of generated programs over lines von..the last line.
void filtere_generiertes_programm(int id, std::int64_t von);
// Of three blank lines in a row the middle one goes: a run of blank lines
// shrinks to two.
void raeume_generiertes_programm_auf(int id);

// Collects the input fields of a mask text into eingabefelder(); with more
// than 200 fields the message is shown and the text ends before the line of
// the 201st. False then.
bool sammle_maskenfelder(int id);

// The character-mode step after a load of `pfad` into window id.
void zeichenmodus_nach_laden(int id, const std::string& pfad);

// Dialog 700 "Zeilen zu lang".
void zeige_zeilen_zu_lang();

// A descriptor for reading the file, or -1 (also for a folder).
int oeffne_zum_lesen(const std::string& pfad);

// "Kann Datei nicht oeffnen:" + path, without the question.
void melde_nicht_lesbar(const std::string& pfad);

// The resets of datei_zuruecksetzen: the last filter and pattern of the file
// dialog, the command of the printer "LPT1".
void dialog_zuruecksetzen();
inline constexpr const char* standard_drucker_befehl = "lp -o raw";
void drucker_zuruecksetzen();

// The default extension for a name without "." in its last component (not
// for the printer); false after the message when the name would not fit.
bool haenge_erweiterung_an(std::string& pfad);

}  // namespace zebo::datei_intern
