// The quick look at a file's bytes before a run over files loads it: a file
// that cannot hold a match is not loaded at all (in folder mode such a file
// is closed without a question anyway, so nothing else changes).
#pragma once

#include <string>
#include <vector>

#include "dienste/such_muster.h"

namespace zebo::editieren {

class vorpruefung {
public:
    // For the search state's word; `aktiv` is false when no look can decide.
    explicit vorpruefung(const such_muster& m);
    // True only when the file surely holds no match once loaded.
    bool ohne_fund(const std::string& pfad);

private:
    const such_muster& muster_;
    std::vector<std::string> pflicht_;
    bool aktiv_ = false;
    std::string puffer_;
};

}  // namespace zebo::editieren
