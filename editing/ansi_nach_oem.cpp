/*
 * Converts every line of an open, unlocked window byte by byte with ansi_nach_oem_zeichen. It
 * refuses in ANSI mode and otherwise runs only after the user answers yes.
 */
#include "editing/ansi_nach_oem.h"

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "editing/zeilen_sperre.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

namespace {

const char* const wandeln_frage =
    "Zebo kann nicht feststellen, ob der Text im aktiven Fenster\nsich im ANSII oder (bereits) im ASCII-Code "
    "befindet\n\nBefindet er sich bereits im ASCII-Code dann wird er durch\neine nochmalige Umwandlung teilweise "
    "zerstoert. Die Datei auf\ndem Speichermedium bleibt jedoch unveraendert\n\nKontrollieren Sie nach der "
    "Umwandlung die deutschen Umlaute\n\n\nWollen Sie wandeln ?";

}  // namespace

void wandle_ansi_nach_oem(int id) {
    if (!ist_offen(id) || zeilen_gesperrt()) return;
    if (einstellungen().ansi_modus) {
        warnung("Zebo arbeitet im Ansi-Modus\nUmwandlung in ASCII-Code nicht moeglich");
        return;
    }
    if (frage(wandeln_frage) != plattform::ID_JA) return;
    // Only positions 0..last position of each line are rewritten, and an empty line (last position
    // -1) is skipped.
    for (std::int64_t i = 0; i <= letzte_zeile_von(id); ++i) {
        zeile z = zeile_von(id, i);
        const std::int32_t lp = letztpos_von(id, i);
        // Byte for byte: the length of a line never changes.
        for (std::int32_t k = 0; k <= lp; ++k)
            z[k] = static_cast<char>(ansi_nach_oem_zeichen(static_cast<unsigned char>(z[k])));
    }
    // The window is marked changed, and only the lines from the top line to the last visible line
    // are repainted.
    tabelle().slots[id].geaendert = 1;
    zeilen_maler(id, tabelle().akt.oberste_zeile, tabelle().akt.letzte_sichtbare_zeile);
    warnung("fertig");
}

}  // namespace zebo::editieren
