// Headless caret, scroll bars, timers, metrics and the small things.
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {
namespace {

// For a known window, operator[] creates a default state for the axis on first use; an unknown
// window gives null, so the setters do nothing.
scroll_zustand* finde_scroll(hwnd h, achse a) {
    auto* f = finde_fenster(h);
    return f ? &f->scroll[a] : nullptr;
}

// Clamps v into lo..hi and needs lo <= hi, which setze_scroll_bereich ensures.
int begrenzt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// One caret for the whole program, as on the classic platform.
void KopflosBackend::erzeuge_caret(hwnd h, int breite, int hoehe) {
    // For an unknown window the current caret stays. Otherwise the new caret starts hidden at 0,0
    // and takes the caret from any other window.
    if (!finde_fenster(h)) return;
    z().caret = caret_zustand{h, breite, hoehe, 0, 0, false};
}
void KopflosBackend::setze_caret_pos(hwnd h, int x, int y) {
    // Calls from a window that does not own the caret are ignored, here and in zeige_caret and
    // zerstoere_caret.
    if (z().caret.besitzer != h) return;
    z().caret.x = x;
    z().caret.y = y;
}
void KopflosBackend::zeige_caret(hwnd h, bool an) {
    if (z().caret.besitzer == h) z().caret.sichtbar = an;
}
void KopflosBackend::zerstoere_caret(hwnd h) {
    if (z().caret.besitzer == h) z().caret = caret_zustand{};
}

void KopflosBackend::setze_scroll_bereich(hwnd h, achse a, int min, int max) {
    auto* s = finde_scroll(h, a);
    if (!s) return;
    s->min = min;
    // A max below min is raised to min, and the current position is pulled into the new range: min
    // 10, max 5 gives the range 10..10, and pos 3 becomes 10.
    s->max = max < min ? min : max;
    s->pos = begrenzt(s->pos, s->min, s->max);
}
void KopflosBackend::setze_scroll_pos(hwnd h, achse a, int pos) {
    if (auto* s = finde_scroll(h, a)) s->pos = begrenzt(pos, s->min, s->max);
}
int KopflosBackend::scroll_pos(hwnd h, achse a) {
    auto* s = finde_scroll(h, a);
    return s ? s->pos : 0;
}
void KopflosBackend::scroll_leiste_aktivieren(hwnd h, achse a, bool an) {
    if (auto* s = finde_scroll(h, a)) s->aktiv = an;
}

// Metrics not listed in the switch give 0.
int KopflosBackend::system_metrik(metrik m) {
    switch (m) {
        case M_TITEL_HOEHE: return TITEL_HOEHE;
        case M_RAHMEN_BREITE: return RAHMEN_BREITE;
        case M_RAHMEN_HOEHE: return RAHMEN_HOEHE;
        case M_MENUE_HOEHE: return MENUE_HOEHE;
        case M_VSCROLL_BREITE: return VSCROLL_BREITE;
        case M_HSCROLL_HOEHE: return HSCROLL_HOEHE;
        case M_BILDSCHIRM_BREITE: return BILDSCHIRM_BREITE;
        case M_BILDSCHIRM_HOEHE: return BILDSCHIRM_HOEHE;
    }
    return 0;
}
int KopflosBackend::farb_tiefe() { return FARB_TIEFE; }
void KopflosBackend::setze_mauszeiger_pos(int x, int y) { z().maus = {x, y}; }
void KopflosBackend::warte_cursor(bool an) { z().warte_cursor = an; }
void KopflosBackend::piep() { ++z().piepse; }
void KopflosBackend::setze_zeitgeber(hwnd h, int id, int ms) {
    // Timers for unknown windows are not recorded.
    if (finde_fenster(h)) z().zeitgeber[{h, id}] = ms;
}
void KopflosBackend::beende_zeitgeber(hwnd h, int id) { z().zeitgeber.erase({h, id}); }
int KopflosBackend::modifikatoren() { return z().mods; }

// ------------------------------------------------------------ test queries
const caret_zustand& caret() { return z().caret; }

// Reads without creating an entry; an unset axis or unknown window gives a default state.
scroll_zustand scroll_leiste(hwnd h, achse a) {
    auto* f = finde_fenster(h);
    if (!f) return {};
    auto it = f->scroll.find(a);
    return it == f->scroll.end() ? scroll_zustand{} : it->second;
}

bool zeitgeber_laeuft(hwnd h, int id) { return z().zeitgeber.count({h, id}) != 0; }

int zeitgeber_intervall(hwnd h, int id) {
    auto it = z().zeitgeber.find({h, id});
    return it == z().zeitgeber.end() ? 0 : it->second;
}

// Timers never fire by themselves; a test fires one here, sending N_ZEITGEBER with the id as
// wparam, and only while it runs.
bool feuere_zeitgeber(hwnd h, int id) {
    if (!zeitgeber_laeuft(h, id)) return false;
    sende(h, N_ZEITGEBER, id, 0);
    return true;
}

int piep_zahl() { return z().piepse; }
punkt mauszeiger_pos() { return z().maus; }
bool warte_cursor_an() { return z().warte_cursor; }
void setze_modifikatoren(int mods) { z().mods = mods; }

}  // namespace plattform::kopflos
