// Small UTF-8 helpers for texts shown in boxes and dialogs.
#pragma once

#include <cstddef>
#include <string_view>

namespace zebo {

// Number of code points (continuation bytes are not counted).
inline std::size_t utf8_laenge(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace zebo
