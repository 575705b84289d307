// Fuzz target of read → write → read: whatever block the reader accepts, the
// writer writes in every mode a block that reads back, and a second cycle
// changes nothing (neither the graph nor the text).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "graphics/format/grafik_dateien.h"
#include "graphics/format/grafik_schreiber.h"
#include "graphics/format/grafik_leser.h"
#include "graphics/format/zeilen_quelle.h"

namespace {

using namespace zebo::grafik;

bool lies(const std::string& text, bool ansi, grafik& g) {
    const zeilen_tabelle z(zerlege_in_zeilen(text));
    token_leser t(z, 0, ansi, !ansi);
    return lies_block(t, g) == lese_fehler::keiner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    const bool ansi = daten[0] & 1;
    const int laenge = 8 + daten[1] % 200;
    const std::string text(reinterpret_cast<const char*>(daten) + 2, groesse - 2);
    grafik g1;
    if (!lies(text, ansi, g1)) return 0;
    for (schreib_art art : {schreib_art::grafik_datei, schreib_art::einsetzen}) {
        // The writer's text is OEM; a block alone is read as in a window in OEM mode.
        const std::string erster = block_text(g1, {laenge, art == schreib_art::einsetzen});
        grafik g2, g3;
        if (!lies(erster, false, g2)) std::abort();
        const std::string zweiter = block_text(g2, {laenge, art == schreib_art::einsetzen});
        if (!lies(zweiter, false, g3)) std::abort();
        if (!(g2 == g3)) std::abort();
        if (block_text(g3, {laenge, art == schreib_art::einsetzen}) != zweiter) std::abort();
    }
    return 0;
}
