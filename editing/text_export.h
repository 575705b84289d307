// The block as plain text for a word processor (68, dialog 924): a blank line
// ends a paragraph, the ends of the other lines are marked by ASCII 11 (Word's
// line break) or by a blank, so that the word processor flows the lines of a
// paragraph together. Written in UTF-8 with CR LF after each paragraph;
// graphs, pictures and internal lines of result windows are left out.
#pragma once

#include <cstdint>
#include <string>

namespace zebo::editieren {

enum class zeilenende_marke : char { ascii11 = '\x0b', blank = ' ' };

// The text of lines von..bis of window id (no questions).
std::string klartext_von_bereich(int id, std::int32_t von, std::int32_t bis, zeilenende_marke marke);

// The command; true when `befehl` was it.
bool text_export_befehl(int id, int befehl);

}  // namespace zebo::editieren
