// Accelerator tables: key and character messages become commands for the target window.
#include "plattform/kern/beschleuniger.h"

#include "plattform/backend.h"
#include "plattform/kern/intern.h"
#include "plattform/kern/kern.h"

namespace plattform {
namespace {

const beschleuniger_tabelle* tabelle = nullptr;
hwnd ziel = 0;
int modal_tiefe = 0;
// After a key went to a command, the character it produces must not reach
// the window as typing (the classic loop never translates such a key).
bool zeichen_verschlucken = false;

bool ist_taste_runter(unsigned msg) { return msg == N_TASTE_RUNTER || msg == N_SYSTASTE_RUNTER; }

const beschleuniger* finde_taste(int taste, int mods) {
    for (const auto& b : tabelle->eintraege)
        if (!b.zeichen && b.taste == taste && b.mods == mods) return &b;
    return nullptr;
}

// A character entry carries the code the key produces (Ctrl+Y = 25). It
// matches only while Ctrl is held: Enter, Tab and Backspace produce the same
// codes as Ctrl+M, Ctrl+I and Ctrl+H and must stay keys of the text.
const beschleuniger* finde_zeichen(int code) {
    if (!(plattform::modifikatoren() & MOD_STRG)) return nullptr;
    for (const auto& b : tabelle->eintraege)
        if (b.zeichen && b.taste == code) return &b;
    return nullptr;
}

}  // namespace

namespace kern {

modal_sperre::modal_sperre() { ++modal_tiefe; }
modal_sperre::~modal_sperre() { --modal_tiefe; }
bool modal_aktiv() { return modal_tiefe > 0; }

void beschleuniger_zuruecksetzen() {
    tabelle = nullptr;
    ziel = 0;
    modal_tiefe = 0;
    zeichen_verschlucken = false;
}

bool uebersetze_beschleuniger(hwnd h, unsigned msg, wparam wp) {
    if (ist_taste_runter(msg)) zeichen_verschlucken = false;
    if (!tabelle || modal_aktiv() || !ist_fenster(ziel)) return false;
    const beschleuniger* treffer = nullptr;
    if (ist_taste_runter(msg))
        treffer = finde_taste(static_cast<int>(wp), plattform::modifikatoren());
    else if (msg == N_ZEICHEN) {
        if (zeichen_verschlucken) {
            zeichen_verschlucken = false;
            return true;
        }
        treffer = finde_zeichen(static_cast<int>(wp));
    }
    if (!treffer) return false;
    if (ist_taste_runter(msg)) zeichen_verschlucken = true;
    sende(ziel, N_BEFEHL, befehl_wparam(treffer->befehl, Q_BESCHLEUNIGER), 0);
    return true;
}

}  // namespace kern

void setze_beschleuniger(const beschleuniger_tabelle* t, hwnd z) {
    tabelle = t;
    ziel = z;
}

}  // namespace plattform
