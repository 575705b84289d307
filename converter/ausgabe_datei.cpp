/*
 * Gathers text in puffer_, turning each "\n" into CR LF, and passes it to the FILE in one write
 * once a block has gathered or when the file closes. A failed write only sets fehler_, which
 * schliesse() later reports.
 */
#include "converter/ausgabe_datei.h"

#include <cstring>

namespace zebo::konverter {

ausgabe_datei::~ausgabe_datei() { schliesse(); }

namespace {

// Gathered text goes to the disk in blocks of this size: one write instead of
// two per line.
constexpr std::size_t block = 1 << 20;

}  // namespace

bool ausgabe_datei::oeffne(const std::string& pfad) {
    schliesse();
    datei_ = std::fopen(pfad.c_str(), "wb");
    fehler_ = false;
    puffer_.clear();
    // puffer_ already gathers whole blocks, so stdio is given no buffer of its own.
    if (datei_) std::setvbuf(datei_, nullptr, _IONBF, 0);
    return datei_ != nullptr;
}

void ausgabe_datei::schreibe(std::string_view text) {
    if (!datei_) return;
    while (!text.empty()) {
        const void* lf = std::memchr(text.data(), '\n', text.size());
        // Example: "ab\ncd" appends "ab" and CR LF, then leaves "cd" for the next pass, which
        // finds no "\n" and appends it whole.
        const std::size_t stueck = lf ? static_cast<const char*>(lf) - text.data() : text.size();
        puffer_.append(text.data(), stueck);
        if (!lf) break;
        puffer_ += "\r\n";
        text.remove_prefix(stueck + 1);
    }
    if (puffer_.size() >= block) leere();
}

void ausgabe_datei::angehaengt() {
    // With no open file, the text the writer appended is thrown away, so the buffer does not grow.
    if (!datei_) puffer_.clear();
    else if (puffer_.size() >= block) leere();
}

void ausgabe_datei::leere() {
    if (!puffer_.empty() && std::fwrite(puffer_.data(), 1, puffer_.size(), datei_) != puffer_.size()) fehler_ = true;
    puffer_.clear();
}

bool ausgabe_datei::schliesse() {
    if (!datei_) return false;
    leere();
    const bool ok = std::fclose(datei_) == 0 && !fehler_;
    datei_ = nullptr;
    return ok;
}

}  // namespace zebo::konverter
