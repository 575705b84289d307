// Fuzz target of the edit-mode reader of data files: random bytes read into
// records of n values (n and the record reserve from the first bytes). What
// the reader returns, the writer writes and the reader reads back unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "dataentry/datendatei.h"
#include "fuzz/dateneingabe_fuzz_meldung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace zebo::dateneingabe;
    if (groesse < 2) return 0;
    const int n = 1 + daten[0] % 12;
    const int reserve = daten[1] % 8 == 0 ? 0 : daten[1];
    const std::string inhalt(reinterpret_cast<const char*>(daten) + 2, groesse - 2);
    std::vector<datensatz> saetze;
    if (!lies_datensaetze(inhalt, n, reserve, saetze)) return 0;
    if (reserve > 0 && saetze.size() > static_cast<std::size_t>(reserve)) std::abort();
    // Only complete records of clean values go round unchanged (a short or
    // cut record, or a value with line breaks or an unclosed quote, does not).
    std::string text;
    std::vector<datensatz> sauber;
    for (const datensatz& s : saetze) {
        if (s.size() > static_cast<std::size_t>(n)) std::abort();
        bool ok = static_cast<int>(s.size()) == n;
        for (const std::string& w : s) {
            if (w.empty()) std::abort();
            const bool zitat = w.front() == '\'';
            if (zitat && (w.size() < 2 || w.back() != '\'' || w.find('\'', 1) != w.size() - 1)) ok = false;
            if (!zitat && w.find_first_of(" \t\r\n'") != std::string::npos) ok = false;
            if (w.find('\0') != std::string::npos || w.find_first_of("\r\n\t") != std::string::npos) ok = false;
        }
        if (!ok) continue;
        sauber.push_back(s);
        text += datensatz_text(s);
    }
    std::vector<datensatz> zurueck;
    if (!lies_datensaetze(text, n, 0, zurueck)) std::abort();
    if (zurueck != sauber) std::abort();
    return 0;
}
