// A line's bytes up to its letztpos as a view, without copying: the painter
// and the searches look at many lines for each line they paint.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

inline std::string_view zeilen_text(int id, std::int64_t i) {
    const zeile z = zeile_von(id, i);
    const std::int32_t lp = std::min(letztpos_von(id, i), tabelle().zeilen_laenge - 1);
    return z != nullptr && lp >= 0 ? std::string_view(z, static_cast<std::size_t>(lp) + 1) : std::string_view();
}

inline unsigned char byte_an(std::string_view z, int k) {
    return k >= 0 && k < static_cast<int>(z.size()) ? static_cast<unsigned char>(z[static_cast<std::size_t>(k)]) : ' ';
}

}  // namespace zebo::masken
