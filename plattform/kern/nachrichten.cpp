// Sending, posting, the queue of posted messages, registered messages and the loop.
#include <deque>
#include <map>

#include "plattform/backend.h"
#include "plattform/kern/beschleuniger.h"
#include "plattform/kern/intern.h"
#include "plattform/kern/kern.h"
#include "zeichensatz/ascii.h"

namespace plattform {
namespace {

struct gepostet {
    hwnd h = 0;
    unsigned msg = 0;
    wparam wp = 0;
    lparam lp = 0;
};

std::deque<gepostet>& schlange() {
    static std::deque<gepostet> s;
    return s;
}
int letzter_ende_code = 0;
// The focus as the focus messages tell it: every backend sends them.
hwnd aktueller_fokus = 0;

void merke_fokus(hwnd h, unsigned msg, wparam wp) {
    if (msg == N_FOKUS_ERHALTEN)
        aktueller_fokus = h;
    else if (msg == N_FOKUS_VERLOREN && aktueller_fokus == h)
        aktueller_fokus = ist_fenster(wp) ? wp : 0;
}

// Registered messages stay for the life of the process; names compare
// without regard to letter case, as the classic platform does.
struct registrierte {
    std::map<std::string, unsigned> nummer;  // lower-case name → number
    std::vector<std::string> namen;          // index = number - N_REGISTRIERT
};
registrierte& register_tabelle() {
    static registrierte r;
    return r;
}

}  // namespace

namespace kern {

void nachrichten_zuruecksetzen() {
    schlange().clear();
    letzter_ende_code = 0;
    aktueller_fokus = 0;
}

void vergiss_fokus(hwnd h) {
    if (aktueller_fokus == h) aktueller_fokus = 0;
}

bool hat_wartende() { return !schlange().empty(); }
int ende_code() { return letzter_ende_code; }

void liefere(hwnd h, unsigned msg, wparam wp, lparam lp) {
    if (uebersetze_beschleuniger(h, msg, wp)) return;
    sende(h, msg, wp, lp);
}

bool verarbeite_wartende() {
    // Only what is queued now: messages posted meanwhile wait for the next turn,
    // so that a message that posts itself cannot starve the native events.
    for (std::size_t n = schlange().size(); n > 0 && !schlange().empty(); --n) {
        gepostet g = schlange().front();
        schlange().pop_front();
        if (g.msg == N_ENDE && g.h == 0) {
            letzter_ende_code = static_cast<int>(g.wp);
            return false;
        }
        liefere(g.h, g.msg, g.wp, g.lp);
    }
    return true;
}

}  // namespace kern

lresult sende(hwnd h, unsigned msg, wparam wp, lparam lp) {
    // The record is held for the call: the procedure may destroy its own window.
    auto rec = kern::daten(h);
    if (!rec) return 0;
    merke_fokus(h, msg, wp);
    if (!rec->prozedur) return 0;
    auto prozedur = rec->prozedur;
    return prozedur(h, msg, wp, lp);
}

bool poste(hwnd h, unsigned msg, wparam wp, lparam lp) {
    if (!ist_fenster(h)) return false;
    schlange().push_back({h, msg, wp, lp});
    backend().wecke();
    return true;
}

void poste_ende(int code) {
    schlange().push_back({0, N_ENDE, code, 0});
    backend().wecke();
}

unsigned registriere_nachricht(const std::string& name) {
    if (name.empty()) return 0;
    auto& r = register_tabelle();
    auto schluessel = zebo::klein(name);
    auto it = r.nummer.find(schluessel);
    if (it != r.nummer.end()) return it->second;
    unsigned nummer = N_REGISTRIERT + static_cast<unsigned>(r.namen.size());
    r.nummer.emplace(schluessel, nummer);
    r.namen.push_back(name);
    return nummer;
}

std::string nachricht_name(unsigned msg) {
    const auto& r = register_tabelle();
    if (msg < N_REGISTRIERT || msg - N_REGISTRIERT >= r.namen.size()) return {};
    return r.namen[msg - N_REGISTRIERT];
}

hwnd fokus() { return aktueller_fokus; }

lresult standard_prozedur(hwnd h, unsigned msg, wparam wp, lparam lp) {
    if (msg == N_SCHLIESSEN) zerstoere_fenster(h);
    return 0;
}

int nachrichten_schleife() {
    for (;;) {
        if (!kern::verarbeite_wartende()) return kern::ende_code();
        if (!kern::hat_wartende()) backend().warte();
    }
}

}  // namespace plattform
