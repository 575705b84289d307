// Fuzz target of the check of a loaded entry mask: random text (any bytes,
// lone CRs, huge numbers, brackets anywhere) split into lines as the loader
// does, checked with a line length from the first byte. A usable mask must
// be consistent: every field inside its line, of its variable's width.
#include <cstdint>
#include <string>
#include <vector>

#include "dataentry/masken_pruefung.h"
#include "fuzz/dateneingabe_fuzz_meldung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace zebo::dateneingabe;
    if (groesse == 0) return 0;
    const int laenge = 20 + daten[0] % 200;
    std::vector<std::string> zeilen(1);
    for (std::size_t i = 1; i < groesse; ++i) {
        const char c = static_cast<char>(daten[i]);
        if (c == '\n') zeilen.emplace_back();
        else if (c != '\r') zeilen.back() += c;
    }
    for (std::string& z : zeilen)
        if (static_cast<int>(z.size()) > laenge) z.resize(static_cast<std::size_t>(laenge));
    eingabe_maske m;
    std::vector<feld_ort> felder;
    const bool gut = pruefe_maske(zeilen, laenge, (daten[0] & 1) ? pruef_anlass::laden : pruef_anlass::nachpruefen, m,
                                  felder);
    if (!gut) return 0;
    if (m.variablen_zahl < 1 || m.variablen_zahl > max_variablen) std::abort();
    if (static_cast<int>(felder.size()) != m.variablen_zahl) std::abort();
    if (m.regeln.size() > static_cast<std::size_t>(max_sprungregeln)) std::abort();
    for (const sprung_regel& r : m.regeln)
        if (r.sprungvar < 1 || r.sprungvar > m.variablen_zahl || r.von_var < 1 || r.von_var > r.bis_var ||
            r.bis_var > m.variablen_zahl)
            std::abort();
    for (std::size_t k = 0; k < felder.size(); ++k) {
        const feld_ort& f = felder[k];
        const std::string& z = zeilen.at(static_cast<std::size_t>(f.zeile));
        if (static_cast<int>(z.size()) > laenge) std::abort();
        if (f.breite != m.var(static_cast<int>(k) + 1).feld_breite) std::abort();
        if (z.at(static_cast<std::size_t>(f.spalte)) != '[' ||
            z.at(static_cast<std::size_t>(f.spalte + f.breite + 1)) != ']')
            std::abort();
    }
    return 0;
}
