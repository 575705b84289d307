/*
 * A single function-local static record; resetting assigns a default-constructed one.
 */
#include "editing/such_zustand.h"

namespace zebo::editieren {

SuchZustand& such_zustand() {
    static SuchZustand z;
    return z;
}

void such_zustand_zuruecksetzen() { such_zustand() = SuchZustand{}; }

}  // namespace zebo::editieren
