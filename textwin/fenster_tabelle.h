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

// A line: a separately allocated, zero-filled buffer of L + 1 bytes.
using zeile = char*;

struct WindowSlot {
    std::int32_t benutzt = 0;
    hwnd fenster_hwnd = 0;
    std::string dateiname;          // full path, also the window title (at most 255 bytes)
    std::vector<zeile> px_cub;      // kapazitaet + 1 line pointers
    std::vector<std::int32_t> letztpos;  // parallel to px_cub, -1 = empty line
    std::int32_t kapazitaet = zeilen_block;
    std::int32_t letzte_zeile = -1;
    std::int32_t geaendert = 0;     // 0, 1, 98 (graph changed), 99 (graph size adapted)
    std::int32_t maskenmodus = 0;
    std::int32_t bsp_prog = 0;
    std::int32_t lauf_art = 0;      // 0 run follows the kind, 1 run disabled, 99 calculator
    std::array<std::int32_t, 8> marken{-1, -1, -1, -1, -1, -1, -1, -1};
    std::int32_t oberste_zeile = 0;
    std::int32_t linke_spalte = 0;
    std::int32_t crs_zeile = 0;
    std::int32_t crs_spalte = -1;
    std::int32_t client_breite = 0;
    std::int32_t client_hoehe = 0;
};

enum class TextKind {
    programm, algorithmus, kurz_programm, beispiel_programm, hilfe_programm,
    programm_maske, generiertes_programm, dateneingabe_maske, ergebnis, klartext
};

// The current values of the active window (its view state is worked on here
// and written back to its slot when another window becomes active).
struct AktuelleWerte {
    std::int32_t oberste_zeile = 0, linke_spalte = 0, crs_zeile = 0, crs_spalte = -1;
    std::int32_t client_breite = 0, client_hoehe = 0, letzte_zeile = -1;
    std::array<std::int32_t, 8> marken{-1, -1, -1, -1, -1, -1, -1, -1};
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
};

FensterTabelle& tabelle();

// Builds the tables for N windows with lines of L characters; 0 on failure.
int baue_tabellen(int n, int l);
// Frees every line and forgets the tables (for tests and the end of the program).
void gib_tabellen_frei();

// Makes sure line i of window id exists and is empty; 1 on success, 0 after a message.
int stelle_zeile_bereit(int id, std::int64_t i);

void lade_fenster_zustand(int id);
void sichere_fenster_zustand(int id);

// Line access for the active window (bounds-checked: a missing line is null).
zeile zeile_von(int id, std::int64_t i);
std::int32_t letztpos_von(int id, std::int64_t i);
void setze_letztpos(int id, std::int64_t i, std::int32_t wert);

// Fixed-column access: a read beyond letztpos or L - 1 sees a blank; a write is cut at L.
char zeichen_an(int id, std::int64_t i, std::int32_t spalte);
void schreibe_an(int id, std::int64_t i, std::int32_t spalte, const std::string& text);

// 1 when the line is blank (letztpos < 0 or only blanks), else 0.
int zeile_ist_leer(std::int64_t i);
int zeile_ist_leer_in(int id, std::int64_t i);

TextKind text_art(int id);
bool ist_art(int id, TextKind k);
bool ist_hilfe_fenster(int id);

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

}  // namespace zebo
