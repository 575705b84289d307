// The window table: one slot per text window, each with its own table of
// fixed-capacity lines, the working table `px_mat` of the active window, the
// current view values, and the few operations through which every other part
// reaches lines. Lines come only from stelle_zeile_bereit (provide line).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plattform/plattform.h"

namespace zebo {

using plattform::hwnd;

constexpr int zeilen_block = 3000;  // lines by which a line table grows
constexpr std::int64_t max_zeilen_index = 2147483647;

// A line: a zero-filled buffer of L + 1 bytes, allocated on its own or, for
// the lines of a load, from a block of the window (freed with its lines).
using zeile = char*;

// A block of zero-filled lines taken at one growth of a line table during a
// load; its lines are handed out in turn, and the block is freed when the last
// of them is freed (or with the window's lines).
struct zeilen_vorrat {
    char* anfang = nullptr;
    std::size_t groesse = 0;     // bytes
    std::size_t vergeben = 0;    // bytes handed out as lines
    std::size_t lebend = 0;      // lines handed out and not yet freed
};

// The view values of a window: held in its slot, and for the active window
// in the current values, which go back to the slot when another window
// becomes active. One struct in both, so that the hand-over copies all of it.
struct AnsichtsWerte {
    std::int32_t oberste_zeile = 0;
    std::int32_t linke_spalte = 0;
    std::int32_t crs_zeile = 0;
    std::int32_t crs_spalte = -1;
    std::int32_t client_breite = 0;
    std::int32_t client_hoehe = 0;
    std::int32_t letzte_zeile = -1;
    std::array<std::int32_t, 8> marken{-1, -1, -1, -1, -1, -1, -1, -1};
};

struct WindowSlot : AnsichtsWerte {
    std::int32_t benutzt = 0;
    hwnd fenster_hwnd = 0;
    std::string dateiname;          // full path, also the window title (at most 255 bytes)
    std::vector<zeile> px_cub;      // kapazitaet + 1 line pointers
    std::vector<std::int32_t> letztpos;  // parallel to px_cub, -1 = empty line
    std::int32_t kapazitaet = zeilen_block;
    std::int32_t geaendert = 0;     // 0, 1, 98 (graph changed), 99 (graph size adapted)
    std::int32_t maskenmodus = 0;
    std::int32_t haelt_maske = 0;   // the loader found a mask kind: the lock returns with the focus
    std::int32_t bsp_prog = 0;
    std::int32_t lauf_art = 0;      // 0 run follows the kind, 1 run disabled, 99 calculator
    std::vector<zeilen_vorrat> vorraete;  // line blocks of loads, freed by leere_slot
};

enum class TextKind {
    programm, algorithmus, kurz_programm, beispiel_programm, hilfe_programm,
    programm_maske, generiertes_programm, dateneingabe_maske, ergebnis, klartext
};

// The current values of the active window (its view state is worked on here
// and written back to its slot when another window becomes active).
struct AktuelleWerte : AnsichtsWerte {
    // derived
    std::int32_t sichtbare_spalten = 0, sichtbare_zeilen = 0;
    std::int32_t letzte_sichtbare_zeile = 0, letzte_sichtbare_spalte = 0;
};

struct FensterTabelle {
    std::int32_t fenster_zahl = 0;  // N
    std::int32_t zeilen_laenge = 0; // L
    std::vector<WindowSlot> slots;
    std::vector<zeile> px_mat;      // mirrors the active window's px_cub
    std::int32_t aktives_fenster = -1;
    std::int32_t offene_fenster = 0;
    std::int32_t hoechste_id = -1;
    std::int32_t eingabemasken_slot = -99;  // the one data-entry mask window
    AktuelleWerte akt;
    std::string leerzeile;          // L blanks
    bool gebaut = false;
    // Growth factor while a file is loaded (lines of the file / 3000 + 1), else 1.
    std::int64_t wachstums_faktor = 1;
    int zeichen_breite = 8, zeilen_hoehe = 16;  // of the text font (set by the text view)
    int linker_rand = 4, oberer_rand = 0;
    // The window that lost the focus last (its state is saved when another one gains it).
    std::int32_t vorheriges_fenster = -1;
    bool schreibsperre = false;      // the global write lock of mask mode
    bool dateneingabe_modus = false; // the data-entry window is active
    bool einfuegemodus = true;       // typed characters are inserted (0 = overwrite)
};

FensterTabelle& tabelle();

// A search or replace over all files of a folder is running (closing then asks nothing).
extern bool suche_ueber_dateien_aktiv;

// Builds the tables for N windows with lines of L characters; 0 on failure.
int baue_tabellen(int n, int l);
// Frees every line and forgets the tables (for tests and the end of the program).
void gib_tabellen_frei();

// Makes sure line i of window id exists and is empty; 1 on success, 0 after a message.
int stelle_zeile_bereit(int id, std::int64_t i);

// Appends one empty line after the last line of window id and makes it the
// last line; returns its index, or -1 after a message.
std::int64_t haenge_zeile_an(int id);

void lade_fenster_zustand(int id);
void sichere_fenster_zustand(int id);
// Recomputes the derived view values of the current values (after a size change).
void berechne_abgeleitete_werte();

// The last line and the jump marks of window id: the current values for the
// active window, the slot's otherwise. The setters keep both in step.
std::int32_t letzte_zeile_von(int id);
void setze_letzte_zeile(int id, std::int32_t wert);
std::array<std::int32_t, 8>& marken_von(int id);
bool ist_offen(int id);  // id names a slot in use

// Line access for the active window (bounds-checked: a missing line is null).
zeile zeile_von(int id, std::int64_t i);
std::int32_t letztpos_von(int id, std::int64_t i);
void setze_letztpos(int id, std::int64_t i, std::int32_t wert);

// Fixed-column access: a read beyond letztpos or L - 1 sees a blank; a write is cut at L.
char zeichen_an(int id, std::int64_t i, std::int32_t spalte);
void schreibe_an(int id, std::int64_t i, std::int32_t spalte, const std::string& text);
// Line i exists and holds `text` from column `spalte` on (columns beyond the
// line's text read as blanks, as with zeichen_an).
bool text_an(int id, std::int64_t i, std::int32_t spalte, std::string_view text);
// The bytes of line i up to its letztpos, as they are; empty for a missing line.
std::string zeile_als_text(int id, std::int64_t i);
// The same bytes without a copy; valid until the line changes.
std::string_view zeile_als_sicht(int id, std::int64_t i);

// 1 when the line is blank (letztpos < 0 or only blanks), else 0.
int zeile_ist_leer(std::int64_t i);
int zeile_ist_leer_in(int id, std::int64_t i);

TextKind text_art(int id);
bool ist_art(int id, TextKind k);
bool ist_hilfe_fenster(int id);
// Kind test of any line (line 10 of a result carries the producing program's header);
// for `ergebnis`: line i begins with "ZEBO-Ergebnisdatei".
bool zeile_ist_art(int id, std::int64_t i, TextKind k);
// Line 1 begins with "#SynPrg *" or "#SynPrg +".
bool ist_synprg_mit_marke(int id);
// The save mark ('*' or '+') at character 9 of a program, example, mask or
// short-program header; 0 when there is none.
char sicherungs_marke(int id);
// The mark of a result's line 2 ("ZEBO-Ergebnisdatei *" / "+"); 0 when there is none.
char ergebnis_marke(int id);
// Line 10 of a result names a short program, program mask, example or generated program.
bool ergebnis_aus_programm(int id);

int zaehle_sichtbare_fenster();
int finde_freien_slot();  // -1 when all are in use

// Removes lines a..b of window id (frees them, moves pointers in both tables,
// lets the jump marks follow).
void entferne_zeilen(int id, std::int64_t a, std::int64_t b);
// Inserts `anzahl` fresh empty lines before index `vor` of window id; 1 on success.
int fuege_zeilen_ein(int id, std::int64_t vor, std::int64_t anzahl);

// Opens a new text window showing `dateiname`; returns its id or -1 (with the message).
int oeffne_fenster(const std::string& dateiname);
// Closes window id with all its questions; 1 when it was closed, 0 when kept.
int close_window(int id);
// The window id stored in a text window's first window word; -1 when none.
int fenster_id(hwnd h);

// Saves the whole text of window id to its file; 1 on success, 0 after a message.
int speichere_fenster(int id);
// Writes lines a..b of window id to `pfad` (CR LF, no trailing blanks), through
// a temporary file in the same folder; 1 on success, 0 after a message.
int speichere_zeilen(int id, std::int64_t a, std::int64_t b, const std::string& pfad);
// Reads a file into the (empty) window id: LF or CR LF line ends, lines longer
// than L cut into pieces of L, ends at two zero bytes; 1 on success, 0 after a message.
int lade_datei_einfach(int id, const std::string& pfad);

// Checks the tables for consistency; 0 with a description in `fehler` when broken.
int pruefe_tabellen(std::string& fehler);

// Fault injection for tests: the next allocation of this kind fails once.
enum class speicher_fehler { keiner, px_cub, px_mat, letztpos, zeile };
void simuliere_speicherfehler(speicher_fehler f);

}  // namespace zebo
