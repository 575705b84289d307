// Reads a text file line by line, lines of any length. The line feed ends a
// line and is not part of it; a carriage return just before it is dropped
// too (text from Windows). A NUL byte marks the input as binary: text
// listings and tables never contain one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace zebo::konverter {

class zeilen_leser {
public:
    explicit zeilen_leser(const std::string& pfad);
    ~zeilen_leser();
    zeilen_leser(const zeilen_leser&) = delete;
    zeilen_leser& operator=(const zeilen_leser&) = delete;

    bool offen() const { return datei_ != nullptr; }
    // The next line into `zeile`; false at the end of the file.
    bool naechste(std::string& zeile);
    bool binaer() const { return binaer_; }
    // Bytes of the file taken so far, and its size when it was opened.
    std::int64_t gelesen() const { return gelesen_; }
    std::int64_t groesse() const { return groesse_; }
    // A read error (not the end of the file) happened.
    bool fehler() const { return fehler_; }

private:
    bool fuelle();

    std::FILE* datei_ = nullptr;
    std::vector<char> puffer_;
    std::size_t anfang_ = 0, ende_ = 0;
    std::int64_t gelesen_ = 0, groesse_ = 0;
    bool binaer_ = false;
    bool block_hat_null_ = false;  // the bytes of the last read hold a NUL somewhere
    bool fehler_ = false;
    bool dateiende_ = false;
};

}  // namespace zebo::konverter
