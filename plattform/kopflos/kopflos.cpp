// Installing the headless backend, its loop and the simulated keyboard.
#include <poll.h>

#include "plattform/kern/beschleuniger.h"
#include "plattform/kern/kern.h"
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {
namespace {

// Caps the rounds of pumpe, so messages that keep posting new ones cannot loop forever.
constexpr int PUMPEN_GRENZE = 100000;

zustand*& aktueller_zustand() {
    static zustand* s = nullptr;
    return s;
}

}  // namespace

zustand& z() {
    static zustand leer;  // before installiere(): queries see an empty backend
    return aktueller_zustand() ? *aktueller_zustand() : leer;
}

// The static state is reset in place and the pointer is set before the backend is installed and
// the core is reset.
void installiere() {
    static zustand s;
    s = zustand{};
    aktueller_zustand() = &s;
    setze_backend(std::make_unique<KopflosBackend>());
    kern_zuruecksetzen();
}

void pruefe_fds() {
    if (z().fds.empty()) return;
    std::vector<pollfd> p;
    for (const auto& [fd, f] : z().fds) p.push_back(pollfd{fd, POLLIN, 0});
    // A zero timeout only checks readiness and never blocks.
    if (poll(p.data(), p.size(), 0) <= 0) return;
    for (const auto& q : p) {
        if (q.revents & POLLNVAL) {
            z().fds.erase(q.fd);  // closed behind our back
        } else if (q.revents & (POLLIN | POLLHUP | POLLERR)) {
            auto it = z().fds.find(q.fd);
            // An earlier callback in this pass may already have removed this descriptor.
            if (it == z().fds.end()) continue;
            auto rueckruf = it->second;  // it may watch or close descriptors itself
            rueckruf();
        }
    }
}

// Nothing is queued and nothing can arrive any more: the headless loop ends
// instead of blocking for ever.
void KopflosBackend::warte() {
    pruefe_fds();
    // After polling, an empty queue ends the loop with LEERLAUF.
    if (!kern::hat_wartende()) poste_ende(LEERLAUF);
}

void KopflosBackend::wecke() {}

void KopflosBackend::beobachte_fd(int fd, std::function<void()> bereit) {
    if (fd < 0) return;
    // A negative descriptor is ignored, and an empty callback stops watching the descriptor.
    if (bereit)
        z().fds[fd] = std::move(bereit);
    else
        z().fds.erase(fd);
}

// Each round polls descriptors and then dispatches queued messages. Returns false as soon as
// processing reports a quit, and true when the queue empties or the round cap is reached.
bool pumpe() {
    for (int runde = 0; runde < PUMPEN_GRENZE; ++runde) {
        pruefe_fds();
        if (!kern::hat_wartende()) return true;
        if (!kern::verarbeite_wartende()) return false;
    }
    return true;
}

void tippe_taste(hwnd h, int taste, int mods) {
    // The given modifiers are set only while the key is delivered, then the previous ones are
    // restored.
    int vorher = z().mods;
    z().mods = mods;
    bool alt = (mods & MOD_ALT) != 0;
    kern::liefere(h, alt ? N_SYSTASTE_RUNTER : N_TASTE_RUNTER, taste, 0);
    kern::liefere(h, alt ? N_SYSTASTE_HOCH : N_TASTE_HOCH, taste, 0);
    z().mods = vorher;
}

void tippe_zeichen(hwnd h, int code) {
    kern::vergiss_verschlucktes_zeichen();
    kern::liefere(h, N_ZEICHEN, code, 0);
}

bool druecke_taste(hwnd h, int taste, int mods, int zeichen) {
    const int vorher = z().mods;
    z().mods = mods;
    const bool alt = (mods & MOD_ALT) != 0;
    const unsigned runter = alt ? N_SYSTASTE_RUNTER : N_TASTE_RUNTER;
    // When the key becomes an accelerator command, neither key down nor the character is
    // delivered. Key up, and the character, go out only if the window still exists after the
    // handlers.
    const bool befehl = kern::uebersetze_beschleuniger(h, runter, taste);
    if (!befehl) {
        sende(h, runter, taste, 0);
        if (zeichen > 0 && ist_fenster(h)) kern::liefere(h, N_ZEICHEN, zeichen, 0);
    }
    if (ist_fenster(h)) kern::liefere(h, alt ? N_SYSTASTE_HOCH : N_TASTE_HOCH, taste, 0);
    z().mods = vorher;
    return befehl;
}

}  // namespace plattform::kopflos
