// libFuzzer target: a tab-separated Excel text through the whole conversion.
// The first byte picks the name source and the data output.
#include <cstdint>

#include "converter/excel_leser.h"
#include "fuzz/konverter_fuzz_umgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace zebo::konverter;
    const std::uint8_t wahl = groesse ? daten[0] : 0;
    konverter_fuzz::still boxen;
    umgebung u{boxen};
    konverter_einstellungen e;
    e.variablenzahl = 1 + (wahl >> 4) * 8;
    e.namensquelle = 1 + (wahl & 1);
    e.datenausgabe = (wahl >> 1) & 3;
    e.eingabedatei = konverter_fuzz::als_datei(daten, groesse, "tabelle.txt");
    e.programmdatei = konverter_fuzz::ordner() + "/tabelle.zeb";
    konvertiere_excel(e, u);
    return 0;
}
