// Search and replace over files on disk: one file chosen in the file dialog,
// or every file of its folder with the chosen pattern, each loaded into a
// window of its own, searched or replaced from its first to its last line,
// and then kept, saved, saved with a backup, closed or stayed in.
#pragma once

#include <string>
#include <vector>

namespace zebo::editieren {

// Commands 163 to 166 in the active window id (the dialog first), and 168,
// the replace over a folder with the settings as they stand.
bool dateien_befehl(int id, int befehl);

// Runs the search state over these files, one after the other, as the run
// over a folder does (files without a match are closed without a question;
// a replace without asking saves each changed file, unless its load altered
// it). At its end "FERTIG" is told when `fertig_melden`. True when the list
// was worked through to its end.
bool lauf_ueber_dateien(const std::vector<std::string>& dateien, bool fertig_melden);

// The files of `ordner` whose names match `muster` (letter case ignored),
// `erste` first when it is one of them, the others in name order.
std::vector<std::string> dateien_des_ordners(const std::string& ordner, const std::string& muster,
                                             const std::string& erste = "");

}  // namespace zebo::editieren
