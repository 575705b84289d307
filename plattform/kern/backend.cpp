// The installed backend and the fresh start of the core.
#include <cstdio>
#include <cstdlib>

#include "plattform/backend.h"
#include "plattform/kern/intern.h"

namespace plattform {
namespace {

// The function-local static creates the slot on first use, so no order of static initialisation
// between files matters.
std::unique_ptr<Backend>& installiert() {
    static std::unique_ptr<Backend> b;
    return b;
}

}  // namespace

void setze_backend(std::unique_ptr<Backend> b) { installiert() = std::move(b); }

// Stops the process with a message instead of returning something unusable. Every forwarding
// function relies on getting a live backend here.
Backend& backend() {
    if (!installiert()) {
        std::fputs("plattform: kein Backend installiert (setze_backend fehlt)\n", stderr);
        std::abort();
    }
    return *installiert();
}

// Clears window records and classes, then the queue and focus, then the accelerator tables. The
// installed backend stays in place.
void kern_zuruecksetzen() {
    kern::fenster_zuruecksetzen();
    kern::nachrichten_zuruecksetzen();
    kern::beschleuniger_zuruecksetzen();
}

}  // namespace plattform
