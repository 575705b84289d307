// The matcher of search and replace on outside input: any search word (jokers,
// separators, folding, whole words) against any line. It must end, stay
// inside the line, and, for short inputs, agree with the step-by-step reading.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dienste/such_muster.h"
#include "tests/editing/such_referenz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    const std::string rest(reinterpret_cast<const char*>(daten) + 2, groesse - 2);
    const std::size_t teilung = std::min<std::size_t>(daten[1] % 80, rest.size());
    zebo::such_muster m;
    m.wort = rest.substr(0, teilung);
    m.klein_gross = daten[0] & 1;
    m.zeichenfolge = (daten[0] & 2) != 0;
    const std::int32_t ab = (daten[0] >> 2) & 7;
    const std::string zeile = rest.substr(teilung);
    if (zebo::bereite_vor(m) != zebo::suchwort_fehler::keiner) return 0;
    const zebo::such_fund f = zebo::finde_in_zeile(m, zeile, ab);
    if (f.spalte >= 0 && (f.spalte < ab || f.laenge < 1 ||
                          static_cast<std::size_t>(f.spalte) + static_cast<std::size_t>(f.laenge) > zeile.size()))
        std::abort();
    // The reference tries every run of every joker: only short inputs.
    if (zeile.size() <= 24 && m.wort.size() <= 10) {
        const zebo::such_fund r = zebo::test::referenz_finde(m, zeile, static_cast<std::size_t>(ab));
        if (r.spalte != f.spalte || (r.spalte >= 0 && r.laenge != f.laenge)) std::abort();
    }
    return 0;
}
