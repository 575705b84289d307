// Accelerator tables: key and character messages become commands for the target window.
#include "plattform/kern/beschleuniger.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "plattform/backend.h"
#include "plattform/kern/intern.h"
#include "plattform/kern/kern.h"

namespace plattform {
namespace {

// One table per target window, in the order they were set.
std::vector<std::pair<hwnd, const beschleuniger_tabelle*>> tabellen;
int modal_tiefe = 0;
// After a key went to a command, the character it produces must not reach
// the window as typing (the classic loop never translates such a key).
bool zeichen_verschlucken = false;

bool ist_taste_runter(unsigned msg) { return msg == N_TASTE_RUNTER || msg == N_SYSTASTE_RUNTER; }

const beschleuniger* finde_taste(const beschleuniger_tabelle* tabelle, int taste, int mods) {
    for (const auto& b : tabelle->eintraege)
        if (!b.zeichen && b.taste == taste && b.mods == mods) return &b;
    return nullptr;
}

// A character entry carries the code the key produces (Ctrl+Y = 25). It
// matches only while Ctrl is held: Enter, Tab and Backspace produce the same
// codes as Ctrl+M, Ctrl+I and Ctrl+H and must stay keys of the text.
const beschleuniger* finde_zeichen(const beschleuniger_tabelle* tabelle, int code) {
    if (!(plattform::modifikatoren() & MOD_STRG)) return nullptr;
    for (const auto& b : tabelle->eintraege)
        if (b.zeichen && b.taste == code) return &b;
    return nullptr;
}

const beschleuniger_tabelle* tabelle_von(hwnd h) {
    for (const auto& [z, t] : tabellen)
        if (z == h) return t;
    return nullptr;
}

// The table for a key in window h and the window its commands go to: the
// nearest of h and its owners with a table of its own; else the frame's
// (so windows outside the frame's family still reach its commands).
std::pair<hwnd, const beschleuniger_tabelle*> tabelle_fuer(hwnd h) {
    std::erase_if(tabellen, [](const auto& e) { return !ist_fenster(e.first); });
    for (int tiefe = 0; h != 0 && tiefe < 64; ++tiefe, h = besitzer(h))
        if (auto* t = tabelle_von(h)) return {h, t};
    for (const auto& [z, t] : tabellen) {
        auto rec = kern::daten(z);
        if (rec && rec->art == fenster_art::rahmen) return {z, t};
    }
    if (!tabellen.empty()) return tabellen.front();
    return {0, nullptr};
}

}  // namespace

namespace kern {

modal_sperre::modal_sperre() { ++modal_tiefe; }
modal_sperre::~modal_sperre() { --modal_tiefe; }
bool modal_aktiv() { return modal_tiefe > 0; }

void beschleuniger_zuruecksetzen() {
    tabellen.clear();
    modal_tiefe = 0;
    zeichen_verschlucken = false;
}

void vergiss_verschlucktes_zeichen() { zeichen_verschlucken = false; }

bool uebersetze_beschleuniger(hwnd h, unsigned msg, wparam wp) {
    if (ist_taste_runter(msg)) zeichen_verschlucken = false;
    if (modal_aktiv()) return false;
    if (msg == N_ZEICHEN && zeichen_verschlucken) {
        zeichen_verschlucken = false;
        return true;
    }
    const auto [ziel, tabelle] = tabelle_fuer(h);
    if (!tabelle) return false;
    const beschleuniger* treffer = nullptr;
    if (ist_taste_runter(msg))
        treffer = finde_taste(tabelle, static_cast<int>(wp), plattform::modifikatoren());
    else if (msg == N_ZEICHEN)
        treffer = finde_zeichen(tabelle, static_cast<int>(wp));
    if (!treffer) return false;
    if (ist_taste_runter(msg)) zeichen_verschlucken = true;
    sende(ziel, N_BEFEHL, befehl_wparam(treffer->befehl, Q_BESCHLEUNIGER), 0);
    return true;
}

}  // namespace kern

void setze_beschleuniger(const beschleuniger_tabelle* t, hwnd z) {
    auto it = std::find_if(tabellen.begin(), tabellen.end(), [z](const auto& e) { return e.first == z; });
    if (!t && z == 0) {
        tabellen.clear();
    } else if (!t) {
        if (it != tabellen.end()) tabellen.erase(it);
    } else if (it != tabellen.end()) {
        it->second = t;
    } else {
        tabellen.emplace_back(z, t);
    }
}

}  // namespace plattform
