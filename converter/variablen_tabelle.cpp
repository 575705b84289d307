#include "converter/variablen_tabelle.h"

#include <algorithm>

namespace zebo::konverter {

variablen_tabelle::variablen_tabelle(int variablenzahl)
    : variablenzahl_(std::max(variablenzahl, 0)),
      zeilen_(static_cast<std::size_t>(variablenzahl_) + 2) {}

variable* variablen_tabelle::zeile(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= zeilen_.size()) return nullptr;
    return &zeilen_[static_cast<std::size_t>(i)];
}

const variable* variablen_tabelle::zeile(int i) const {
    return const_cast<variablen_tabelle*>(this)->zeile(i);
}

}  // namespace zebo::konverter
