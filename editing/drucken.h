// Printing the whole text (191) or the marked block (192, 188): the
// questions about graphs and pictures, the print dialog, the font hint, the
// printer font and its confirmation, then the pages with the abort dialog
// "Zebo-Druck" open. The copies are made here, collated or page by page.
// Pictures are printed when the user wants them; the text left of them always;
// graphs are not printed yet: their lines are left out, as are the internal
// lines of result windows.
#pragma once

#include <cstdint>
#include <vector>

#include "plattform/plattform.h"

namespace zebo::editieren {

// The pages in the order they go to the printer (0-based): collated, the
// whole range once per copy; else each page `kopien` times before the next.
std::vector<int> seiten_folge(int seiten, int kopien, bool sortiert);

// The job after its questions: lines von..bis of window id on the printer of
// `wahl` (its copies made here) in the font `schrift`, with the abort dialog
// open; pictures only `mit_bildern`. False when it did not complete (after its
// message, or aborted).
bool drucke_bereich(int id, std::int32_t von, std::int32_t bis, const plattform::druck_wahl& wahl,
                    const plattform::schrift_dialog_wahl& schrift, bool mit_bildern = false);

// The print commands; true when `befehl` was one.
bool druck_befehl(int id, int befehl);

}  // namespace zebo::editieren
