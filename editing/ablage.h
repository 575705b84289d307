// The clipboard of the text windows: the block, the line piece or the text
// rectangle copied out as text, and text inserted as whole lines behind the
// cursor line. The clipboard holds Unicode text: the window's code page is
// converted at this boundary, out and in.
#pragma once

#include <optional>
#include <string>

namespace zebo::editieren {

// The clipboard text of the marks, lines separated by LF, in the window's
// code page (the bytes the clipboard text stands for).
// The block's text carries the data of its graphs along when the block is
// not the whole text; nullopt after the message when they cannot be found.
std::optional<std::string> block_als_ablage_text();
std::string rechteck_als_ablage_text();
std::string stueck_als_ablage_text();

// 180/183, 184, 185 and 186; true when `befehl` was one of them.
bool ablage_befehl(int id, int befehl);

}  // namespace zebo::editieren
