// Writing whole lines of a window: one line's text, or a range of lines
// replaced by other lines in one step (the line count changes once, at the
// end of the range, so the work stays linear in the size of the range).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zebo::editieren {

// Line i of window id holds `text` (cut at L); the bytes behind it are blanks.
void schreibe_zeile(int id, std::int64_t i, std::string_view text);

// The texts of lines a..b of window id.
std::vector<std::string> lies_zeilen(int id, std::int64_t a, std::int64_t b);

// Lines a..b of window id become the lines `neu`; jump marks below them stay
// on their lines. False (nothing changed) when the lines for a longer text
// cannot be provided.
bool ersetze_zeilen(int id, std::int64_t a, std::int64_t b, const std::vector<std::string>& neu);

}  // namespace zebo::editieren
