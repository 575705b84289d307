// The receiving end of messages between processes: a window's socket is
// watched by the backend's loop, and each datagram becomes a posted message.
#include <map>
#include <memory>

#include "plattform/backend.h"
#include "plattform/os.h"
#include "zeichensatz/ascii.h"

namespace plattform {
namespace {

std::map<hwnd, std::unique_ptr<extern_empfaenger>>& empfaenger() {
    static std::map<hwnd, std::unique_ptr<extern_empfaenger>> m;
    return m;
}

// The number of a message registered already; 0 when the name is unknown, so
// that another process cannot make us register names.
unsigned registrierte_nummer(const std::string& name) {
    for (unsigned n = N_REGISTRIERT;; ++n) {
        const std::string bekannt = nachricht_name(n);
        if (bekannt.empty()) return 0;
        if (zebo::gleich_ohne_gross_klein(bekannt, name)) return n;
    }
}

void lies_alle(hwnd h, extern_empfaenger& e) {
    while (auto m = e.lies()) {
        const unsigned nummer = registrierte_nummer(m->name);
        if (nummer != 0 && ist_fenster(h)) poste(h, nummer, m->wp, m->lp);
    }
}

}  // namespace

bool empfange_extern(hwnd h) {
    if (!ist_fenster(h)) return false;
    auto& alle = empfaenger();
    if (auto alt = alle.find(h); alt != alle.end()) {
        // A handle of an earlier, destroyed window (tests start afresh): listen anew.
        backend().beobachte_fd(alt->second->fd(), nullptr);
        alle.erase(alt);
    }
    auto e = std::make_unique<extern_empfaenger>();
    if (!e->oeffne(h)) return false;
    extern_empfaenger* roh = e.get();
    backend().beobachte_fd(roh->fd(), [h, roh] { lies_alle(h, *roh); });
    alle[h] = std::move(e);
    return true;
}

}  // namespace plattform
