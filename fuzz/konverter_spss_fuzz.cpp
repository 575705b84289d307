// libFuzzer target: an SPSS dictionary listing (and the same bytes as its
// data file) through the whole conversion. The first byte picks the layout,
// the name source, the name rule and the data output.
#include <cstdint>

#include "converter/spss_leser.h"
#include "fuzz/konverter_fuzz_umgebung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace zebo::konverter;
    const std::uint8_t wahl = groesse ? daten[0] : 0;
    konverter_fuzz::still boxen;
    umgebung u{boxen};
    konverter_einstellungen e;
    e.variablenzahl = 1 + (wahl >> 6) * 20;
    e.namenslaenge = 1 + (wahl & 0x0F);
    e.spss_version = 1 + (wahl & 1);
    e.namensquelle = 1 + ((wahl >> 1) & 1);
    e.anpassung = 1 + ((wahl >> 2) % 3);
    e.datenausgabe = (wahl >> 4) & 3;
    e.eingabedatei = konverter_fuzz::als_datei(daten, groesse, "liste.txt");
    e.datendatei = konverter_fuzz::als_datei(daten, groesse, "daten.dat");
    e.programmdatei = konverter_fuzz::ordner() + "/programm.zeb";
    konvertiere_spss(e, u);
    return 0;
}
