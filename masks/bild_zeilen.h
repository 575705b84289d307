// The lines of a picture in a mask: the line with the picture marker ("@" at
// offset +3 of a button marker, the file name from offset +5) down to the
// first line that ends with "@2" at the marker's column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zebo::masken {

// How far up (and down) the searches for a picture's lines look.
inline constexpr std::int64_t bild_suche = 120;

struct bild_stelle {
    std::int64_t anfang = 0, ende = 0;  // the marker line and the "@2" line
    int spalte = 0;                     // the marker's column
    std::string name;                   // the file name, blanks trimmed
};

// The picture of window id whose lines hold line i; nothing when none does.
std::optional<bild_stelle> bild_ueber(int id, std::int64_t i);

// A picture of window id lies only partly in lines anfang..ende.
bool bild_teilweise_im_block(int id, std::int64_t anfang, std::int64_t ende);

}  // namespace zebo::masken
