// Insert from file: the file's lines are read behind the last line of the
// active window and then moved behind the cursor line.
#include <unistd.h>

#include "zeichensatz/zeichensatz.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "textwin/datei.h"
#include "textwin/datei_intern.h"
#include "textwin/markierungen.h"

namespace zebo {

namespace {

// In ANSI mode the lines read into these kinds are converted from OEM.
bool wandelt_eingefuegtes(int id) {
    for (TextKind k : {TextKind::programm, TextKind::kurz_programm, TextKind::programm_maske,
                       TextKind::beispiel_programm, TextKind::dateneingabe_maske, TextKind::ergebnis})
        if (ist_art(id, k)) return true;
    return false;
}

void wandle_nach_ansi(int id, std::int64_t von, std::int64_t bis) {
    for (std::int64_t i = von; i <= bis; ++i) {
        std::string t = zeile_als_text(id, i);
        oem_nach_ansi(t);
        datei_intern::setze_zeilen_text(id, i, t);
    }
}

// Moves lines von..bis (at the end of the text) behind line `hinter`.
bool verschiebe_hinter(int id, std::int64_t von, std::int64_t bis, std::int64_t hinter) {
    const std::int64_t n = bis - von + 1;
    if (hinter + 1 >= von) return true;
    if (!fuege_zeilen_ein(id, hinter + 1, n)) return false;
    for (std::int64_t k = 0; k < n; ++k)
        datei_intern::setze_zeilen_text(id, hinter + 1 + k, zeile_als_text(id, von + n + k));
    entferne_zeilen(id, von + n, bis + n);
    return true;
}

}  // namespace

int fuege_datei_ein(const std::string& pfad) {
    auto& t = tabelle();
    const int id = t.aktives_fenster;
    if (!ist_offen(id) || pfad.empty()) return 0;
    const int fd = datei_intern::oeffne_zum_lesen(pfad);
    if (fd < 0) {
        datei_intern::melde_nicht_lesbar(pfad);
        return 0;
    }
    const std::int64_t alt_letzte = letzte_zeile_von(id);
    // A cursor below the text is first put on its last line.
    if (t.akt.crs_zeile > alt_letzte) t.akt.crs_zeile = static_cast<std::int32_t>(std::max<std::int64_t>(alt_letzte, 0));
    plattform::warte_cursor(true);
    const datei_intern::roh_ergebnis roh = datei_intern::lies_roh(id, fd);
    ::close(fd);
    const std::int64_t neu_letzte = letzte_zeile_von(id);
    if (einstellungen().ansi_modus && wandelt_eingefuegtes(id)) wandle_nach_ansi(id, alt_letzte + 1, neu_letzte);
    const bool gut = roh.zeilen == 0 || verschiebe_hinter(id, alt_letzte + 1, neu_letzte, t.akt.crs_zeile);
    // The inserted lines become the block.
    if (gut && roh.zeilen > 0) {
        const std::int64_t anfang = std::min<std::int64_t>(t.akt.crs_zeile + 1, alt_letzte + 1);
        markierungen().block = {id, static_cast<std::int32_t>(anfang),
                                static_cast<std::int32_t>(anfang + neu_letzte - alt_letzte - 1)};
    }
    t.slots[id].geaendert = 1;
    plattform::warte_cursor(false);
    plattform::invalidiere(t.slots[id].fenster_hwnd);
    if (roh.gesplittet && !suche_ueber_dateien_aktiv) zeige_zeilen_zu_lang();
    return gut ? 1 : 0;
}

}  // namespace zebo
