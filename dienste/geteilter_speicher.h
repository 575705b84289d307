// The two shared memory blocks the engine reads: "ZEBOZEILAENGE" (line length
// L, then the data memory size in MB) and "ZEBOmem" (first word: run state).
// Start-up goes on when a block cannot be created, so every access checks
// that the block exists and reports false otherwise.
#pragma once

#include <cstdint>

namespace zebo {

inline constexpr const char* kein_geteilter_speicher_text =
    "Kein Speicher fuer shared memory vorhanden\nZebo wird abstuerzen";

// Creation at start-up; false (after the message) when the block cannot be created.
bool erzeuge_zeilaenge_speicher(int zeilen_laenge);
bool erzeuge_zebomem();

bool zeilaenge_speicher_da();
bool zebomem_da();

bool schreibe_zeilen_laenge(std::int32_t l);    // offset 0 of "ZEBOZEILAENGE"
bool schreibe_daten_speicher_mb(std::int32_t mb);  // offset 4 of "ZEBOZEILAENGE"
bool lies_daten_speicher_mb(std::int32_t& mb);
bool setze_zebomem_wort(std::int32_t wert);     // first word of "ZEBOmem"
bool lies_zebomem_wort(std::int32_t& wert);

// Before a run: both blocks must exist, otherwise the message above and false.
bool lauf_speicher_bereit();

void schliesse_zebomem();
void schliesse_geteilte_speicher();  // both (end of program, tests)

}  // namespace zebo
