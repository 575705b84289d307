// Fuzz target of the file loader: random bytes (zero bytes, lone CRs, huge
// lines) are read into a text window through the raw reading, the filter of
// generated programs and the mask fields; the line tables must stay sound.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/gemeinsam/kopfloser_rahmen.h"
#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"
#include "shell/rahmen_zustand.h"
#include "textwin/datei.h"
#include "textwin/datei_intern.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace {

constexpr int fenster_zahl = 2;
constexpr int zeilen_laenge = 40;  // short lines, so that splits happen often

int richte_ein() {
    if (!zebo::test::richte_kopflosen_rahmen_ein(fenster_zahl, zeilen_laenge)) std::abort();
    // The window stays open for all inputs; its lines go with the tables at exit.
    std::atexit([] { zebo::gib_tabellen_frei(); });
    return zebo::oeffne_fenster("/fuzz/eingabe.txt");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const int id = richte_ein();
    static const int fd = ::memfd_create("zebo-fuzz", 0);
    if (id < 0 || fd < 0) std::abort();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, daten, groesse, 0) != static_cast<ssize_t>(groesse)) std::abort();
    ::lseek(fd, 0, SEEK_SET);

    // The first byte chooses mask mode, so that the field collection runs too.
    zebo::tabelle().slots[id].maskenmodus = groesse > 0 && (daten[0] & 1) ? 1 : 0;
    zebo::datei_intern::lies_roh(id, fd);
    if (zebo::ist_art(id, zebo::TextKind::generiertes_programm))
        zebo::datei_intern::filtere_generiertes_programm(id, 0);
    if (zebo::tabelle().slots[id].maskenmodus != 0) zebo::datei_intern::sammle_maskenfelder(id);
    zebo::datei_intern::zeichenmodus_nach_laden(id, "/fuzz/eingabe.txt");

    std::string fehler;
    if (zebo::pruefe_tabellen(fehler) != 1) std::abort();
    if (zebo::letzte_zeile_von(id) < 0) std::abort();  // at least one line, always
    // Removing every line leaves one empty line 0, so the next input follows it.
    zebo::entferne_zeilen(id, 0, zebo::letzte_zeile_von(id));
    plattform::kopflos::boxen_leeren();
    return 0;
}
