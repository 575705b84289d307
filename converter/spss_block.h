// The shared block "ZEBOSPSS" between zebo and zebosps: 256 bytes holding one
// NUL-terminated string. Before the converter starts it holds the program
// folder; at the converter's exit the path of the generated program or the
// cancel mark "x0x". Both sides read it bounded: another process (or a
// segment left over from a crash) may have written it, so a block without a
// NUL in its 256 bytes is treated as cancelled, never read beyond.
#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace zebo::zebosps {

inline constexpr std::size_t block_groesse = 256;
inline constexpr const char* abbruch_marke = "x0x";

// The name under which both programs meet; tests give each run its own.
inline std::string& block_name() {
    static std::string name = "/ZEBOSPSS";
    return name;
}

// The string at offset 0, or nullopt when the 256 bytes hold no NUL.
inline std::optional<std::string> lies_block(const unsigned char* daten) {
    const void* ende = std::memchr(daten, 0, block_groesse);
    if (!ende) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(daten),
                       static_cast<const unsigned char*>(ende) - daten);
}

// Writes `text` and its NUL; false (block unchanged) when it does not fit.
inline bool schreibe_block(unsigned char* daten, std::string_view text) {
    if (text.size() >= block_groesse || text.find('\0') != std::string_view::npos) return false;
    daten[0] = 0;
    std::memcpy(daten, text.data(), text.size());
    daten[text.size()] = 0;
    return true;
}

inline bool ist_abbruch(std::string_view inhalt) { return inhalt.substr(0, 3) == abbruch_marke; }

}  // namespace zebo::zebosps
