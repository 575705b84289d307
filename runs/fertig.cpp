// "ZeboFertig": the engine's completion message reaches the frame as a
// datagram to its handle; codes 100, 110 and 120 load the result, 101, 111
// and 121 only bring the frame to the front, others are ignored.
#include "runs/ergebnis.h"
#include "runs/lauf.h"
#include "runs/lauf_zustand.h"
#include "dienste/rahmen_dienste.h"

namespace zebo {

namespace {

bool laedt(int code) { return code == 100 || code == 110 || code == 120; }
bool nur_melden(int code) { return code == 101 || code == 111 || code == 121; }

}  // namespace

bool lauf_empfang_oeffnen() {
    LaufZustand& z = lauf_zustand();
    const plattform::hwnd rahmen = rahmen_fenster();
    if (!rahmen) return false;
    if (z.empfang_fuer == rahmen) return true;
    if (!plattform::empfange_extern(rahmen)) return false;
    z.empfang_fuer = rahmen;
    return true;
}

void lauf_fertig_nachricht(plattform::wparam wp, plattform::lparam lp) {
    const int code = static_cast<int>(wp);
    if (!laedt(code) && !nur_melden(code)) return;
    LaufZustand& z = lauf_zustand();
    z.letzter_code = code;
    // An engine that names its run is matched exactly: a late message of a
    // run already loaded must not load the file of another one.
    offener_lauf* lauf = lp > 0 ? finde_lauf_genau(static_cast<int>(lp)) : finde_lauf(0);
    if (lp > 0 && !lauf) return;
    if (lauf) lauf->code = code;
    if (laedt(code))
        lade_ergebnis(lauf ? lauf->nummer : 0);
    else
        rahmen_nach_vorn();
}

}  // namespace zebo
