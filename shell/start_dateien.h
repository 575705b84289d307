// Files named on zebo's command line: opened in text windows once the frame
// has its tables, or handed to a workbench that already runs for the same
// user and base folder, through a list file in the base folder and the
// registered message "ZeboOeffnen" to that frame's handle.
#pragma once

#include <string>
#include <vector>

#include "plattform/plattform.h"

namespace zebo {

// The files to open after the start (absolute paths).
void merke_start_dateien(std::vector<std::string> pfade);
// Opens the remembered files (once; the list is emptied).
void oeffne_start_dateien();

// The running frame of this base folder takes the files; false when none
// runs (or it cannot be reached), then this process starts a workbench itself.
bool uebergib_an_laufende_werkbank(const std::string& basis, const std::vector<std::string>& pfade);

// The frame notes its handle in the base folder and listens for hand-overs;
// at its end it takes the note back (only its own).
void melde_rahmen_an(plattform::hwnd rahmen);
void melde_rahmen_ab(plattform::hwnd rahmen);
// "ZeboOeffnen": the list file of process `absender` is read, removed and its
// files opened; the frame comes to the front.
// A sender of 0 is the frame itself: the files of its own command line.
void nimm_uebergabe(long absender);
bool ist_uebergabe_nachricht(unsigned msg);

// Names in the base folder.
std::string rahmen_notiz(const std::string& basis);
std::string uebergabe_liste(const std::string& basis, long absender);

}  // namespace zebo
