/*
 * Splits bytes into lines at each LF and drops one CR before it. A final LF adds no empty line, so
 * "a\n\nb" gives "a", "" and "b".
 */
#include "graphics/format/zeilen_quelle.h"

namespace zebo::grafik {

std::vector<std::string> zerlege_in_zeilen(std::string_view text) {
    std::vector<std::string> z;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        std::size_t n = ende - anfang;
        if (n > 0 && text[anfang + n - 1] == '\r') --n;
        z.emplace_back(text.substr(anfang, n));
        anfang = ende + 1;
    }
    return z;
}

}  // namespace zebo::grafik
