/*
 * Keeps the two shared memory blocks as function-local statics, creates them at start-up with
 * their first values, and wraps reads and writes of single words at fixed indices. Creating a
 * block that already exists closes it first, so a second call replaces the block. A failed
 * creation gives a warning and false; reads and writes pass on the block's own result.
 */
#include "dienste/geteilter_speicher.h"

#include "plattform/os.h"
#include "dienste/meldungen.h"

namespace zebo {

namespace {

constexpr std::size_t zeilaenge_groesse = 10;
constexpr std::size_t zebomem_groesse = 100;
constexpr std::int32_t start_daten_mb = 50;

plattform::geteilter_speicher& zeilaenge() {
    static plattform::geteilter_speicher s;
    return s;
}
plattform::geteilter_speicher& zebomem() {
    static plattform::geteilter_speicher s;
    return s;
}

bool erzeuge(plattform::geteilter_speicher& s, const char* name, std::size_t groesse) {
    if (s.existiert()) s.schliesse();
    if (s.erzeuge(name, groesse)) return true;  // erzeuge adds the user id itself
    warnung(kein_geteilter_speicher_text);
    return false;
}

}  // namespace

bool erzeuge_zeilaenge_speicher(int zeilen_laenge) {
    if (!erzeuge(zeilaenge(), "/ZEBOZEILAENGE", zeilaenge_groesse)) return false;
    // Word 0 gets L and word 1 the start size of 50 MB; the result is true only when both writes
    // succeed.
    return schreibe_zeilen_laenge(zeilen_laenge) && schreibe_daten_speicher_mb(start_daten_mb);
}

bool erzeuge_zebomem() {
    if (!erzeuge(zebomem(), "/ZEBOmem", zebomem_groesse)) return false;
    // The run-state word always starts at 0 on a fresh block.
    return setze_zebomem_wort(0);
}

bool zeilaenge_speicher_da() { return zeilaenge().existiert(); }
bool zebomem_da() { return zebomem().existiert(); }

bool schreibe_zeilen_laenge(std::int32_t l) { return zeilaenge().schreibe_wort(0, l); }
bool schreibe_daten_speicher_mb(std::int32_t mb) { return zeilaenge().schreibe_wort(1, mb); }
bool lies_daten_speicher_mb(std::int32_t& mb) { return zeilaenge().lies_wort(1, mb); }
bool setze_zebomem_wort(std::int32_t wert) { return zebomem().schreibe_wort(0, wert); }
bool lies_zebomem_wort(std::int32_t& wert) { return zebomem().lies_wort(0, wert); }

// Checks only that both blocks exist, not what they hold.
bool lauf_speicher_bereit() {
    if (zeilaenge_speicher_da() && zebomem_da()) return true;
    warnung(kein_geteilter_speicher_text);
    return false;
}

void schliesse_zebomem() { zebomem().schliesse(); }

void schliesse_geteilte_speicher() {
    zebomem().schliesse();
    zeilaenge().schliesse();
}

}  // namespace zebo
