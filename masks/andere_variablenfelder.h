// The table selection that takes the other variable fields of a mask into
// account (button number -9): which numbered lines' fields hold variables
// that are taken already, by the mask's program number, its file name and the
// margin number of the button's line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zebo::masken {

// The margin numbers whose fields are read as well; nothing when no row of
// the table fits (the plain selection is used then).
std::optional<std::vector<int>> andere_variablenfelder(int programm, std::string_view maskenname, int randziffer);
// The program number of a text: the first "p=" statement's digits before ";"
// (blanks between them ignored, "p=" after a blank or at the line start);
// nothing when there is none.
std::optional<int> programm_nummer(const std::vector<std::string_view>& zeilen);

}  // namespace zebo::masken
