// The variable table of a conversion: one row per variable, numbered from 1,
// rows 0 .. variablenzahl + 1. Access goes through zeile(), which has no row
// beyond the table, so no input can make a conversion write outside it.
#pragma once

#include <vector>

namespace zebo::konverter {

struct variable {
    int typ = 0;  // 0 no format seen, 1 text, 2 numeric
    int breite = 0;
    int dezimalen = 0;
    int hat_kw = 0;  // 1: a missing value was declared
    int kw_wert = 0;
};

class variablen_tabelle {
public:
    // Throws std::bad_alloc when the rows cannot be had.
    explicit variablen_tabelle(int variablenzahl);

    int variablenzahl() const { return variablenzahl_; }
    // Row i, or nullptr when the table has no such row (inline: the Excel
    // conversion asks once per field).
    variable* zeile(int i) {
        if (i < 0 || static_cast<std::size_t>(i) >= zeilen_.size()) return nullptr;
        return &zeilen_[static_cast<std::size_t>(i)];
    }
    const variable* zeile(int i) const { return const_cast<variablen_tabelle*>(this)->zeile(i); }
    // Row i of 1..n where the caller knows it exists (n <= variablenzahl).
    const variable& operator[](int i) const { return *zeile(i); }

private:
    int variablenzahl_;
    std::vector<variable> zeilen_;
};

}  // namespace zebo::konverter
