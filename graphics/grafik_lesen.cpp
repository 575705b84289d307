/*
 * Reads a window's graph through the format reader and decides where its failures are reported.
 * lies fills the reader's options from the character mode and the ZEBO_RSC base path, and gives it
 * a line view of the window. It returns 1 on success and 0 otherwise. In batch mode a failure with
 * an in-text message is first written over a line below the button line, and a warning box shows
 * the message only when that is not possible. The three public entry points differ only in the
 * start line and the batch flag.
 */
#include "graphics/grafik_lesen.h"

#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "graphics/format/grafik_leser.h"
#include "textwin/bearbeitung.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

constexpr std::int64_t text_meldung_abstand = 4;  // the line below the button line that takes it
constexpr std::int32_t text_meldung_letzte_stelle = 43;

// Batch mode: the message replaces the fourth line below the button line.
// Where that line does not exist, the box says it instead.
bool schreibe_in_text(int id, const grafik::lese_ergebnis& e) {
    // No in-text form, or no known button line (negative), leaves the message to the box.
    if (e.text_meldung.empty() || e.knopf_zeile < 0) return false;
    const std::int64_t ziel = e.knopf_zeile + text_meldung_abstand;
    if (ziel > letzte_zeile_von(id)) return false;
    setze_letztpos(id, ziel, -1);
    schreibe_an(id, ziel, 0, e.text_meldung);
    // The last position is clamped to column 43, or to one less than the line length if that is
    // smaller: a line length of 40 gives 39.
    setze_letztpos(id, ziel, std::min(text_meldung_letzte_stelle, tabelle().zeilen_laenge - 1));
    // Tells the registered parts that the line changed; the mask part marks its field table stale
    // on this.
    melde_zeilen_geaendert({id, ziel, 0, 0});
    return true;
}

int lies(int id, std::int64_t zeile, bool stapel, grafik::grafik& g) {
    if (!ist_offen(id)) return 0;
    grafik::lese_optionen o;
    o.ansi = einstellungen().ansi_modus;
    o.rsc_ordner = basis_pfad("ZEBO_RSC");
    const grafik::lese_ergebnis e = grafik::lies_grafik(fenster_zeilen(id), zeile, o, g);
    if (e.ok()) return 1;
    // A batch failure that was written into the text returns 0 without a box.
    if (stapel && schreibe_in_text(id, e)) return 0;
    if (!e.meldung.empty()) warnung(e.meldung);
    return 0;
}

}  // namespace

grafik::zeilen_sicht fenster_zeilen(int id) {
    // Each line is fetched through zeile_als_sicht by index, up to the window's last line.
    return grafik::zeilen_sicht(letzte_zeile_von(id), [id](std::int64_t i) { return zeile_als_sicht(id, i); });
}

int grafik_lesen(int id, grafik::grafik& g) { return lies(id, tabelle().akt.crs_zeile, false, g); }

int grafik_lesen_ab(int id, std::int64_t zeile, grafik::grafik& g) { return lies(id, zeile, false, g); }

int grafik_lesen_stapel(int id, std::int64_t zeile, grafik::grafik& g) { return lies(id, zeile, true, g); }

}  // namespace zebo
