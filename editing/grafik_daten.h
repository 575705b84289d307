// The graph data that belongs to the graphs embedded in a block: a block
// copied into another window, or onto the clipboard, takes the data of its
// graphs along, so that they can be shown there. A graph embedded in the text
// runs from a line "?1" to a line "?2"; its button line stands six lines above
// "?1" and names the graph's number ("Grafik" at columns 36 to 41, the number
// at 42 to 44); its data run from the label line (the marker, "Grafik" and the
// number) over the start line (the marker and "1-") to the end line (the
// marker and "2-").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zebo::editieren {

// The button line of an embedded graph stands this many lines above its "?1".
inline constexpr int grafik_knopf_abstand = 6;

bool ist_grafik_anfang(int id, std::int64_t i);  // "?1"
bool ist_grafik_ende(int id, std::int64_t i);    // "?2"

// The data lines of the graphs in lines von..bis of window id that lie
// outside those lines (empty when the block holds no graph or holds its
// data already); nullopt after the message when a graph is cut or its data
// cannot be found.
std::optional<std::vector<std::string>> grafikdaten_zum_block(int id, std::int32_t von, std::int32_t bis);

}  // namespace zebo::editieren
