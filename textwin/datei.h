// Files of text windows: the file dialog, loading a file into a window's
// lines (with the character-mode step), saving lines of the active window,
// and the file commands of the "Datei" menu.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/plattform.h"

namespace zebo {

using plattform::hwnd;

// Results of lade_datei besides 1 (loaded) and 0 (failed, after a message).
constexpr int laden_abgelehnt = 7;  // the user declined to create a missing file

// Who asks for a load: the message for a file that cannot be opened depends on it.
enum class lade_anlass {
    normal,           // the question whether a window of that name is to be created
    maske,            // a program-mask action: the message without the question
    ergebnis_teil,    // the file of a result part: "Datei fuer diesen Ergebnis-Ausschnitt ..."
    dateneingabe,     // the data-entry commands: a data-entry mask is loaded as such
};

// Loads the file `pfad` into the (empty) window id, starting at line 0. With
// `fragen` the open dialog titled `titel` asks for the name first (the chosen
// name is returned in `pfad`). Returns 1 on success, laden_abgelehnt when the
// user declined to create a missing file, 0 on failure (after its message).
// Sets the last line of the window; the caller sets the title.
int lade_datei(int id, std::string& pfad, const std::string& titel, bool fragen,
               lade_anlass anlass = lade_anlass::normal);

// Writes lines von..bis of the active window to `pfad` (CR LF, no trailing
// blanks), through a temporary file that replaces the old one only when all
// was written. Returns 1 on success, 0 on failure or refusal. `geaendert` is
// not touched. May append the default extension to `pfad`.
int speichere_datei(hwnd besitzer, std::string& pfad, std::int64_t von, std::int64_t bis);
int speichere_datei(hwnd besitzer, const std::string& pfad, std::int64_t von, std::int64_t bis);
// The same for the lines of window id. With a `backup` name an existing file
// gets that name, but only after the new text was completely written.
int speichere_fenster_datei(int id, hwnd besitzer, std::string& pfad, std::int64_t von, std::int64_t bis,
                            const std::string& backup = "");

// The permission bits for a file written at `pfad` (through a temporary file
// that replaces it): an existing file keeps its bits, a new one gets what the
// process's mask allows.
unsigned datei_rechte_fuer(const std::string& pfad);

// The command that takes the raw bytes of a print to "LPT1" on its standard input.
std::string& drucker_befehl();

// A free slot, a window and the file loaded into it (as "Laden" does after its
// dialog); the window's id, or -1 when nothing stays open.
int oeffne_datei_fenster(const std::string& pfad, lade_anlass anlass = lade_anlass::normal);

// The file dialog of every open and save of the program. `puffer` holds the
// chosen path afterwards, or is empty when the dialog was cancelled. With
// `im_ordner_des_namens` the dialog starts in the folder of the name in `puffer`.
bool datei_auswahl(hwnd besitzer, std::string& puffer, const std::string& titel, bool speichern,
                   bool hilfe, bool im_ordner_des_namens = false);
// A save dialog for window id: it starts in the folder of the window's file,
// where the window has one, with an empty name.
bool datei_auswahl_fuer_fenster(int id, std::string& puffer, const std::string& titel);

// The pattern chosen in the last file dialog (first 5 characters), "*.*" at first.
const std::string& standard_erweiterung();
void setze_standard_erweiterung(const std::string& muster);

// The path with its extension (in the last component) replaced by ".BAK".
std::string backup_name(const std::string& pfad);
// A load of window id that was cut short (memory, 200 fields, two zero bytes,
// read error) or split over-long lines: automatic saves must skip it.
bool laden_unvollstaendig(int id);
void setze_laden_unvollstaendig(int id, bool wert);

// The input fields of the active mask text: line, first and last column
// inside the brackets, in text order, at most 200.
struct eingabe_feld {
    std::int32_t zeile = -1, erste_spalte = -1, letzte_spalte = -1;
};
constexpr std::size_t max_eingabefelder = 200;
std::vector<eingabe_feld>& eingabefelder();
// Appends the fields of one line (its text, its index) to `felder` while it
// holds fewer than `hoechstens`; returns how many were appended.
std::size_t felder_in_zeile(std::string_view text, std::int32_t zeile, std::vector<eingabe_feld>& felder,
                            std::size_t hoechstens);

// Dialog 700 "Zeilen zu lang" (over-long lines were split and marked).
void zeige_zeilen_zu_lang();

// A generated program in the active window id is write-locked (mask mode
// on); other windows and kinds are left as they are. After its load and at
// each activation, so that painting never has to.
void sperre_generiertes_programm(int id);

// Back to a fresh start: the file dialog's last filter and pattern ("*.*"),
// the printer command, the loads that were cut short.
void datei_zuruecksetzen();

// Inserts a file after the cursor line of the active window (command 51 and
// the two fixed files); 1 on success.
int fuege_datei_ein(const std::string& pfad);

// The text commands of this subsystem (54, 55, 56, 57, 58, 51, 53, 63) for
// window id; 1 when the command was handled.
int datei_text_befehl(int id, int befehl);
// The frame commands 52/227, 50/228, 60, 61.
void datei_rahmen_befehl(int befehl);

}  // namespace zebo
