// The stand-in engine's logic, without file or process work (tested on its own).
#pragma once

#include <cstdint>
#include <string>

namespace ersatz {

struct aufruf {
    std::string basis, programm, ergebnis;
    std::int64_t rahmen = 0;
    int art = 0;
    bool ansi = false;
    std::int64_t nummer = 0;
};

// Splits "0<base>+prog+erg+hwnd+art+mode+nr"; false when it is not seven fields.
bool zerlege(const std::string& zeile, aufruf& a);

struct ergebnis {
    std::string text;  // the result file, CR LF lines
    int code = 100;    // 100 / 110 / 120, or 101 / 111 / 121 with DEMO-STILL
    int warte_sekunden = 0;
};

ergebnis rechne(const aufruf& a, const std::string& programm);

}  // namespace ersatz
