/*
 * Hands out a file line by line through a 64 KiB buffer. naechste takes bytes between anfang_ and
 * ende_, calls fuelle when they run out, and appends pieces until a line feed. fuelle keeps the
 * byte count, the end and error flags, and the per-block NUL hint that naechste checks for the
 * binary mark.
 */
#include "converter/zeilen_leser.h"

#include <sys/stat.h>

#include <cstring>

namespace zebo::konverter {

zeilen_leser::zeilen_leser(const std::string& pfad) : puffer_(1 << 16) {
    datei_ = std::fopen(pfad.c_str(), "rb");
    // A folder opens like a file here, but has no lines to read.
    struct stat info {};
    // A failing fstat is treated like a folder: the reader stays closed.
    if (datei_ && (::fstat(::fileno(datei_), &info) != 0 || S_ISDIR(info.st_mode))) {
        std::fclose(datei_);
        datei_ = nullptr;
    }
    if (datei_) groesse_ = info.st_size;
}

zeilen_leser::~zeilen_leser() {
    if (datei_) std::fclose(datei_);
}

bool zeilen_leser::fuelle() {
    if (dateiende_ || !datei_) return false;
    anfang_ = 0;
    ende_ = std::fread(puffer_.data(), 1, puffer_.size(), datei_);
    gelesen_ += static_cast<std::int64_t>(ende_);
    // One look per block: a line is searched for a NUL only in a block that has one.
    block_hat_null_ = std::memchr(puffer_.data(), '\0', ende_) != nullptr;
    // A short read means end or error, so no later fuelle calls fread again.
    if (ende_ < puffer_.size()) {
        dateiende_ = true;
        fehler_ = std::ferror(datei_) != 0;
    }
    return ende_ > 0;
}

bool zeilen_leser::naechste(std::string& zeile) {
    zeile.clear();
    bool etwas_gelesen = false;
    for (;;) {
        if (anfang_ == ende_ && !fuelle()) break;
        const char* start = puffer_.data() + anfang_;
        const std::size_t rest = ende_ - anfang_;
        const void* lf = std::memchr(start, '\n', rest);
        const std::size_t stueck = lf ? static_cast<const char*>(lf) - start : rest;
        if (block_hat_null_ && std::memchr(start, '\0', stueck)) binaer_ = true;
        zeile.append(start, stueck);
        etwas_gelesen = true;
        anfang_ += stueck;
        if (lf) {
            ++anfang_;
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            return true;
        }
    }
    // A last line without a line feed still counts; after a final feed the next call returns
    // false.
    return etwas_gelesen;
}

}  // namespace zebo::konverter
