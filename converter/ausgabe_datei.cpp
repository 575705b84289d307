#include "converter/ausgabe_datei.h"

#include <cstring>

namespace zebo::konverter {

ausgabe_datei::~ausgabe_datei() { schliesse(); }

bool ausgabe_datei::oeffne(const std::string& pfad) {
    schliesse();
    datei_ = std::fopen(pfad.c_str(), "wb");
    fehler_ = false;
    if (datei_) std::setvbuf(datei_, nullptr, _IOFBF, 1 << 16);
    return datei_ != nullptr;
}

void ausgabe_datei::schreibe(std::string_view text) {
    if (!datei_) return;
    while (!text.empty()) {
        const void* lf = std::memchr(text.data(), '\n', text.size());
        const std::size_t stueck = lf ? static_cast<const char*>(lf) - text.data() : text.size();
        if (stueck && std::fwrite(text.data(), 1, stueck, datei_) != stueck) fehler_ = true;
        if (!lf) break;
        if (std::fwrite("\r\n", 1, 2, datei_) != 2) fehler_ = true;
        text.remove_prefix(stueck + 1);
    }
}

bool ausgabe_datei::schliesse() {
    if (!datei_) return false;
    const bool ok = std::fclose(datei_) == 0 && !fehler_;
    datei_ = nullptr;
    return ok;
}

}  // namespace zebo::konverter
