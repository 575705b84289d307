// Helpers shared by the files of the window table; not for other parts.
#pragma once

#include <cstdint>

#include "textwin/fenster_tabelle.h"

namespace zebo::intern {

// The slot of id when id lies within the table, else nullptr (used or not).
WindowSlot* slot_von(int id);
// True once when the next allocation of kind f is to fail (fault injection).
bool fehler_simuliert(speicher_fehler f);
// Makes index i fit into the line tables of window id (growth rule with
// messages); 1 on success, 0 after a message.
int sichere_kapazitaet(int id, std::int64_t i);
// A fresh zero-filled line of L + 1 bytes for slot s (from its current line
// block while that has room), or nullptr.
zeile neue_zeile(WindowSlot& s);
// Frees a line of slot s; a line of one of its blocks is freed with the block.
void gib_zeile_frei(WindowSlot& s, zeile z);
// Appends a fresh empty line to window id as haenge_zeile_an does, and gives
// the line itself; -1 after a message.
std::int64_t haenge_zeile_an(int id, zeile& z);
// Frees every line of the slot and gives it back its initial tables.
void leere_slot(WindowSlot& s);
// hoechste_id after a slot was given back: the highest id still in use.
void berechne_hoechste_id();
// Initial view state and flags of a slot that a new window takes.
void setze_slot_zurueck(WindowSlot& s);

}  // namespace zebo::intern
