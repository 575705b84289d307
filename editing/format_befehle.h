// The formatting and conversion commands of a text window: word wrap, text
// format and reformat, page breaks, compress, expand, ANSI to OEM and the
// editor font.
#pragma once

namespace zebo::editieren {

// True when `befehl` was one of them.
bool format_befehl(int id, int befehl);

// A fresh start: the settings of formatting and pages, the restore buffer.
void format_zuruecksetzen();

}  // namespace zebo::editieren
