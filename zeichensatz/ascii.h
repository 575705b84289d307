// Letter case of the ASCII letters A-Z and a-z, for names, extensions and
// keywords. Never locale-dependent: bytes of the code pages (128 and above)
// are never folded, whatever the C locale says.
#pragma once

#include <string>
#include <string_view>

namespace zebo {

constexpr char klein_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char gross_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string klein(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = klein_ascii(c);
    return r;
}

constexpr bool gleich_ohne_gross_klein(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein_ascii(a[i]) != klein_ascii(b[i])) return false;
    return true;
}

// `text` ends with `ende` ("x.ZEB" ends with ".zeb").
constexpr bool endet_ohne_gross_klein(std::string_view text, std::string_view ende) {
    return text.size() >= ende.size() && gleich_ohne_gross_klein(text.substr(text.size() - ende.size()), ende);
}

}  // namespace zebo
