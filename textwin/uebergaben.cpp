// The hand-over points of the text view; their owners are not built yet.
#include "textwin/uebergaben.h"

#include "runs/lauf.h"

namespace zebo::uebergabe {

bool masken_taste(int, int) { return false; }
bool masken_zeichen(int, int) { return false; }
void markierungen_zeichnen(int, std::int64_t, plattform::Geraet&, int) {}
void markierungen_entfernen() {}
void block_zeilen_markieren(int, std::int64_t, std::int64_t) {}
void block_marke_klick(int, bool, bool) {}
bool klick(int id) { return ergebnis_klick(id); }
void doppelklick(int) {}
void wortumbruch(int) {}
bool zeige_daten_sprung(int) { return false; }
void grafik_fertig(int id, std::int64_t zeilen) { setze_grafik_ein(id, static_cast<int>(zeilen)); }

}  // namespace zebo::uebergabe
