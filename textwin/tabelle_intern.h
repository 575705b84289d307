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
// The lines a load may append to a window without growing anything: from
// index `erste` on, `anzahl` of them fit into its tables and its newest line
// block. None when a growth is due or a memory fault is to be simulated; the
// load then appends through haenge_zeile_an.
struct freie_zeilen {
    WindowSlot* slot = nullptr;
    zeile* spiegel = nullptr;  // px_mat when the window is the active one
    zeilen_vorrat* vorrat = nullptr;
    std::int64_t erste = 0, anzahl = 0, genommen = 0;
};
freie_zeilen freie_zeilen_am_ende(int id);
// The next of those lines, entered into the tables with its letztpos; null
// when none is left. The caller ends with schliesse_anhang.
inline zeile nimm_freie_zeile(freie_zeilen& f, std::int32_t letztpos) {
    const std::int64_t i = f.erste + f.genommen;
    if (f.genommen == f.anzahl || f.slot->px_cub[i] != nullptr) return nullptr;
    const zeile z = f.vorrat->anfang + f.vorrat->vergeben;
    f.vorrat->vergeben += static_cast<std::size_t>(tabelle().zeilen_laenge) + 1;
    ++f.vorrat->lebend;
    f.slot->px_cub[i] = z;
    f.slot->letztpos[i] = letztpos;
    if (f.spiegel != nullptr) f.spiegel[i] = z;
    ++f.genommen;
    return z;
}
// Makes the lines taken the window's last ones.
void schliesse_anhang(int id, const freie_zeilen& f);
// Frees every line of the slot and gives it back its initial tables.
void leere_slot(WindowSlot& s);
// hoechste_id after a slot was given back: the highest id still in use.
void berechne_hoechste_id();
// Initial view state and flags of a slot that a new window takes.
void setze_slot_zurueck(WindowSlot& s);

}  // namespace zebo::intern
