// The help dialog 400 "Hilfe": one section of the help file zebosps.hlp in
// the program folder's "zebo_sps" folder, in a list box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plattform/plattform.h"

namespace zebo::zebosps {

inline constexpr const char* text_hilfe_fehlt = "Hilfedatei kann nicht geladen werden";
inline constexpr std::size_t hilfe_zeilen_breite = 85;

// The help file under the program folder, letter case of the folders ignored.
std::string hilfe_pfad(const std::string& programmordner);

// The lines of section `abschnitt` (0 general, 1 SPSS, 2 Excel): those after
// the mark "#<abschnitt>" up to the mark of the next section, marks left out,
// each cut at a line end, a byte 0xFF or after 85 characters, and turned from
// code page 850 into what the list box shows. nullopt: no such file.
std::optional<std::vector<std::string>> lies_hilfe_abschnitt(const std::string& datei, int abschnitt);

// Shows the dialog; the folder comes from the shared block. Without a block
// or file the message "Hilfedatei kann nicht geladen werden" comes first and
// the list stays empty.
void zeige_hilfe(plattform::hwnd besitzer, int abschnitt);

}  // namespace zebo::zebosps
