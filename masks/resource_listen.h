// The resource files of the button actions in ZEBO_RSC: numbered lists
// ("param.rsc", "param3.rsc": a line "#n" starts list n, its entries follow up
// to the next "#" line, "#-1" ends the file, a "$" on the mark line asks for
// the fixed OEM font) and coded sections ("param2.rsc", "inkknopf.rsc": the
// text of section n is the last line before the mark of n + 1).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zebo::masken {

struct resource_liste {
    std::vector<std::string> eintraege;
    bool oem_schrift = false;  // "$" on the mark line
};

// List n of `datei`; nothing after "Finde nicht Datei ..." when the file is
// missing. A list that does not exist is empty.
std::optional<resource_liste> lies_resource_liste(const std::string& datei, int n);

// The text of section n of `datei`: 1 with the text, 0 for a missing file
// (after its message), -1 for a section that does not exist.
int lies_abschnitt(const std::string& datei, int n, std::string& text);

}  // namespace zebo::masken
