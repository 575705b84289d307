// Export for word processors in Rich Text Format: the whole text (71), the
// block (67) or the text rectangle (69, 70), with the note, the save dialog,
// ".rtf" added, the overwrite question, graphs asked about, internal lines of
// result windows left out and pictures replaced by a hint for the user.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <string>

namespace zebo::editieren {

// The columns of a text rectangle; a whole line where `ganze_zeilen`.
struct spalten_bereich {
    bool ganze_zeilen = true;
    std::int32_t von = 0, bis = 0;
};

// The RTF text of lines von..bis of window id (no questions): header, one
// "\par " line a text line, the hint for each picture, the end. Graphs and
// internal lines are left out.
std::string rtf_von_bereich(int id, std::int32_t von, std::int32_t bis, spalten_bereich spalten = {});
// The same, handed to `aus` piece by piece (a line at a time).
void schreibe_rtf(int id, std::int32_t von, std::int32_t bis, spalten_bereich spalten,
                  const std::function<void(std::string_view)>& aus);

// The RTF commands; true when `befehl` was one.
bool rtf_befehl(int id, int befehl);

}  // namespace zebo::editieren
