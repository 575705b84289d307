// What both converter fuzz targets share: a quiet message box, a private
// temporary folder, and the input written to a file there.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "converter/schnittstellen.h"

namespace konverter_fuzz {

struct still : zebo::konverter::meldungen {
    int zeige(const std::string&, const std::string&, int) override { return 1; }
};

inline const std::string& ordner() {
    static const std::string pfad = [] {
        std::string muster = "/tmp/konverter_fuzzXXXXXX";
        return std::string(mkdtemp(muster.data()));
    }();
    return pfad;
}

inline std::string als_datei(const std::uint8_t* daten, std::size_t groesse, const char* name) {
    const std::string pfad = ordner() + "/" + name;
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(daten, 1, groesse, f);
    std::fclose(f);
    return pfad;
}

}  // namespace konverter_fuzz
