// The help display: the piece of a help file in ZEBO_RSC between two section
// headers, in the help dialog (modes 0 and 1) or in a text window (mode 2).
#pragma once

#include <string>

namespace zebo {

void zeige_hilfe(const std::string& datei, int erster, int zweiter, int modus);

// "Hilfe" of a standard dialog ("commdlg_help"): the help of the file
// dialogs, or of the search or replace over the files of a folder.
void hilfe_zum_dialog();

}  // namespace zebo
