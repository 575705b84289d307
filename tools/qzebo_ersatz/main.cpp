// qzebo_ersatz: a STAND-IN for the compute engine QZEBO, for demonstrations
// and tests only. It does not interpret the statistics language. It reads the
// seven-field command line, writes a result file in the layout the workbench
// reads (header lines, the program echoed, and for a few demo keywords
// warnings, errors, help buttons and a graph block) and posts "ZeboFertig"
// to the frame handle of field 4, with the run number of field 7.
//
// Demo keywords (anywhere in a program line, upper case):
//   DEMO-WARNUNG   a warning line        DEMO-FEHLER   an error line
//   DEMO-HILFE n   a help button n       DEMO-GRAFIK   a graph block
//   DEMO-STILL     completion code 101/111/121 (the result is not loaded)
//   DEMO-WARTE n   wait n seconds before finishing
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "plattform/os.h"
#include "tools/qzebo_ersatz/ersatz.h"

int main(int argc, char** argv) {
    std::string zeile;
    for (int i = 1; i < argc; ++i) zeile += (i > 1 ? " " : "") + std::string(argv[i]);
    ersatz::aufruf a;
    if (!ersatz::zerlege(zeile, a)) {
        std::fprintf(stderr, "qzebo_ersatz: Befehlszeile mit 7 Feldern erwartet\n");
        return 2;
    }
    std::ifstream ein(a.programm, std::ios::binary);
    const std::string programm((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    const ersatz::ergebnis e = ersatz::rechne(a, ein ? programm : std::string());
    if (e.warte_sekunden > 0) sleep(static_cast<unsigned>(e.warte_sekunden));
    std::ofstream aus(a.ergebnis, std::ios::binary | std::ios::trunc);
    aus << e.text;
    aus.close();
    const int code = aus ? e.code : 120;
    return plattform::poste_extern(a.rahmen, "ZeboFertig", code, a.nummer) ? 0 : 1;
}
