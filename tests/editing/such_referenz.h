// The matching of search and replace read step by step, with the string
// joker trying ever longer runs (slow, exponential in the jokers): the
// reference the matcher is compared with on short random words and lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dienste/such_muster.h"
#include "zeichensatz/ascii.h"

namespace zebo::test {

// Characters of text t consumed by the alternative that starts at word[k],
// matched at text position i; 0 = no match.
inline std::size_t referenz_passt(const such_muster& m, std::string_view wort, std::size_t k, std::string_view t,
                                  std::size_t i) {
    std::size_t j = i;
    for (; k < wort.size() && wort[k] != m.trennzeichen; ++k) {
        const char c = wort[k];
        if (c == m.joker_kette) {
            if (j >= t.size()) return 0;
            for (std::size_t sprung = 0; j + sprung < t.size(); ++sprung) {
                const std::size_t rest = referenz_passt(m, wort, k + 1, t, j + sprung);
                if (rest > 0) return (j - i) + sprung + rest;
            }
            return 0;
        }
        if (j >= t.size()) return 0;
        const char tc = m.klein_gross ? klein_ascii(t[j]) : t[j];
        if (c != m.joker_einzel && c != tc) return 0;
        ++j;
    }
    return j - i;
}

// The first match from column ab on; the muster must have passed bereite_vor
// (its word is folded then).
inline such_fund referenz_finde(const such_muster& m, std::string_view t, std::size_t ab) {
    const std::string& w = m.wort;
    for (std::size_t p = ab; p < t.size(); ++p)
        for (std::size_t k = 0; k < w.size(); ++k) {
            if (w[k] == m.trennzeichen || (k > 0 && w[k - 1] != m.trennzeichen)) continue;
            const std::size_t n = referenz_passt(m, w, k, t, p);
            if (n == 0) continue;
            const bool vorne = p == 0 || ist_worttrenner(static_cast<unsigned char>(t[p - 1]));
            const bool hinten = p + n == t.size() || ist_worttrenner(static_cast<unsigned char>(t[p + n]));
            if (m.zeichenfolge || (vorne && hinten))
                return {static_cast<std::int32_t>(p), static_cast<std::int32_t>(n)};
        }
    return {};
}

}  // namespace zebo::test
