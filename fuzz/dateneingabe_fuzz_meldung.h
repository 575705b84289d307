// The fuzz targets of the data entry link its readers without any window:
// their messages go here, and each one is checked for a sane text.
#pragma once

#include <cstdlib>
#include <string>

#include "dataentry/piep_meldung.h"

namespace zebo::dateneingabe {

inline std::size_t& fuzz_meldungen() {
    static std::size_t n = 0;
    return n;
}

void piep_meldung(const std::string& text) {
    if (text.empty() || text.size() > 600) std::abort();
    ++fuzz_meldungen();
}

}  // namespace zebo::dateneingabe
