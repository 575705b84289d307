// The headless file, font, colour and print dialogs: answered by scripts, recorded.
#include "plattform/kopflos/kopflos.h"
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {

namespace {

// Takes the next script of a queue and runs it on the choice; cancelled without one.
template <typename Wahl>
bool naechstes(std::deque<std::function<bool(Wahl&)>>& skripte, Wahl& wahl) {
    // With no script the dialog counts as cancelled. The script is removed before it runs, so a
    // dialog it opens takes the next one.
    if (skripte.empty()) return false;
    auto skript = std::move(skripte.front());
    skripte.pop_front();
    return skript(wahl);
}

}  // namespace

void skript_datei_dialog(std::function<bool(datei_dialog_wahl&)> f) { z().datei_skripte.push_back(std::move(f)); }
const std::vector<datei_dialog_wahl>& datei_dialoge() { return z().datei_dialoge; }
void skript_schrift_dialog(std::function<bool(schrift_dialog_wahl&)> f) { z().schrift_skripte.push_back(std::move(f)); }
void skript_farb_dialog(std::function<bool(farbe&)> f) { z().farb_skripte.push_back(std::move(f)); }
void skript_druck_dialog(std::function<bool(druck_wahl&)> f) { z().druck_skripte.push_back(std::move(f)); }
const std::vector<druck_wahl>& druck_dialoge() { return z().druck_dialoge; }

bool KopflosBackend::datei_dialog(hwnd, datei_dialog_wahl& wahl) {
    // Recorded before a script or the fallback can change the choice.
    z().datei_dialoge.push_back(wahl);
    // The fallback answers only when no script is queued; queued scripts always take precedence.
    if (z().datei_skripte.empty() && z().geber.datei) return z().geber.datei(wahl);
    return naechstes(z().datei_skripte, wahl);
}

bool KopflosBackend::schrift_dialog(hwnd, schrift_dialog_wahl& wahl) {
    // Font dialogs are answered the same way but are not recorded.
    if (z().schrift_skripte.empty() && z().geber.schrift) return z().geber.schrift(wahl);
    return naechstes(z().schrift_skripte, wahl);
}

bool KopflosBackend::farb_dialog(hwnd, farbe& f) { return naechstes(z().farb_skripte, f); }

bool KopflosBackend::druck_dialog(hwnd, druck_wahl& wahl) {
    z().druck_dialoge.push_back(wahl);
    if (z().druck_skripte.empty() && z().geber.druck) return z().geber.druck(wahl);
    return naechstes(z().druck_skripte, wahl);
}

}  // namespace plattform::kopflos
