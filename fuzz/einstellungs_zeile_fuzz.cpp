// Fuzz target of the settings line of the INI file: any text (cut lines,
// letters, huge or negative numbers, over-long font names, control bytes)
// is read field by field; every value that comes out lies within its range,
// and a sound reading formats back into a line that reads the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dienste/einstellungen.h"

namespace {

void pruefe(bool bedingung) {
    if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string zeile(reinterpret_cast<const char*>(daten), groesse);
    const zebo::zeilen_lesung l = zebo::lies_einstellungs_zeile(zeile);
    const zebo::Einstellungen& e = l.werte;
    pruefe(zebo::groesse_gueltig(e.fenster_zahl, e.zeilen_laenge));
    pruefe(e.farb_schema >= 0 && e.farb_schema <= 2);
    pruefe(zebo::tab_weite_gueltig(e.tab_weite) && zebo::tab_weite_gueltig(e.kompress_tab_weite));
    const std::string neu = zebo::formatiere_einstellungs_zeile(e);
    const zebo::zeilen_lesung wieder = zebo::lies_einstellungs_zeile(neu);
    pruefe(zebo::formatiere_einstellungs_zeile(wieder.werte) == neu);
    return 0;
}
