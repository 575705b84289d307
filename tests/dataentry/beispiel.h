// A small entry mask for the tests: age, sex, two grades, a free text and a
// rating, with two skip rules.
#pragma once

#include <string>
#include <vector>

#include "dataentry/definition.h"

namespace zebo::test {

inline dateneingabe::eingabe_maske beispiel_maske(const std::string& ordner = "/d") {
    using namespace dateneingabe;
    eingabe_maske m;
    m.variablen_zahl = 6;
    m.datensatz_zahl = 100;
    m.datendatei = ordner + "/umfrage.fre";
    m.zeboprogramm = ordner + "/umfrage.zeb";
    m.variablen = {variablen_def{},
                   {16, 99, 0, 2, zahl_mit_pruefung},
                   {1, 2, 9, 1, zahl_mit_pruefung},
                   {1, 6, 9, 1, zahl_mit_pruefung},
                   {1, 6, 9, 1, zahl_mit_pruefung},
                   {0, 0, 0, 40, zeichen_variable},
                   {1, 5, 9, 1, zahl_ohne_pruefung},
                   variablen_def{}};
    m.regeln = {{2, 2, 3, 4, 0}, {3, 7, 4, 4, 9}};
    return m;
}

// Text with "\n" between lines as lines.
inline std::vector<std::string> als_zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    for (;;) {
        const std::size_t e = text.find('\n', a);
        z.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) return z;
        a = e + 1;
    }
}

}  // namespace zebo::test
