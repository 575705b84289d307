// Headless windows: geometry from fixed metrics, show states, focus, invalidation.
#include <algorithm>

#include "plattform/kern/kern.h"
#include "plattform/kopflos/aufzeichner.h"
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {
namespace {

constexpr int SYMBOL_BREITE = 160;  // a minimised window's caption

bool hat(unsigned stil, unsigned flag) { return (stil & flag) != 0; }

rechteck bildschirm() { return {0, 0, BILDSCHIRM_BREITE, BILDSCHIRM_HOEHE}; }

// Any one edge set to STANDARD_POS means default placement. A frame fills the screen, a text child
// fills its frame's text area, and every other window gets 640 x 480 at the origin.
rechteck anfangs_lage(const fenster_daten& rec) {
    const rechteck& l = rec.lage;
    bool standard = l.links == STANDARD_POS || l.oben == STANDARD_POS || l.rechts == STANDARD_POS ||
                    l.unten == STANDARD_POS;
    if (!standard) return l;
    if (rec.art == fenster_art::rahmen) return bildschirm();
    if (rec.art == fenster_art::text_kind) {
        rechteck t = plattform::text_bereich(rahmen_von(rec.besitzer));
        return {0, 0, t.breite(), t.hoehe()};
    }
    return {0, 0, 640, 480};
}

// Outer rectangle as it is now.
rechteck aussen(hwnd h, const fenster_zustand& f) {
    // A minimised window is a caption at its normal top-left: SYMBOL_BREITE wide, and a title plus
    // two border heights high. normal is kept for the restore.
    if (f.minimiert)
        return {f.normal.links, f.normal.oben, f.normal.links + SYMBOL_BREITE,
                f.normal.oben + TITEL_HOEHE + 2 * RAHMEN_HOEHE};
    if (!f.maximiert) return f.normal;
    // A maximised text child fills its frame's text area; every other maximised window fills the
    // screen.
    if (f.art == fenster_art::text_kind) return plattform::text_bereich(rahmen_von(h));
    return bildschirm();
}

int nicht_negativ(int v) { return v < 0 ? 0 : v; }

// A frame has no side borders (it always spans its rectangle); other windows
// lose what their style puts around the client area. A maximised text window
// keeps only its scroll bars.
rechteck innen(hwnd h, const fenster_zustand& f) {
    // A minimised window has an empty client area.
    if (f.minimiert) return {};
    rechteck a = aussen(h, f);
    int b = a.breite(), ho = a.hoehe();
    if (f.art == fenster_art::rahmen) {
        // A frame loses only title, menu and two border heights, and its width stays whole.
        ho -= TITEL_HOEHE + MENUE_HOEHE + 2 * RAHMEN_HOEHE;
    } else {
        // A maximised text child keeps no border or title, only the scroll bars subtracted below.
        bool nackt = f.maximiert && f.art == fenster_art::text_kind;
        if (!nackt && hat(f.stil, WS_RAHMEN)) {
            b -= 2 * RAHMEN_BREITE;
            ho -= 2 * RAHMEN_HOEHE;
        }
        if (!nackt && hat(f.stil, WS_TITEL)) ho -= TITEL_HOEHE;
        if (f.hat_menue) ho -= MENUE_HOEHE;
        // An own window has its own rahmen_zustand, so its tool bars and status bar are taken out
        // of its client height.
        if (auto* r = f.art == fenster_art::eigenstaendig ? finde_rahmen(h) : nullptr)
            ho -= gesamt_leisten_hoehe(*r) + (r->hat_status ? STATUS_HOEHE : 0);
        if (hat(f.stil, WS_VSCROLL)) b -= VSCROLL_BREITE;
        if (hat(f.stil, WS_HSCROLL)) ho -= HSCROLL_HOEHE;
    }
    // Clamped at zero, so a window smaller than its decorations reports 0 instead of a negative
    // size.
    return {0, 0, nicht_negativ(b), nicht_negativ(ho)};
}

int groessen_code(const fenster_zustand& f) {
    if (f.minimiert) return G_MINIMIERT;
    return f.maximiert ? G_MAXIMIERT : G_WIEDERHERGESTELLT;
}

}  // namespace

// Marks the window for repaint, then sends N_GROESSE with the size code and the client width and
// height packed into lparam.
void melde_groesse(hwnd h, fenster_zustand& f) {
    f.ungueltig = true;
    rechteck c = innen(h, f);
    sende(h, N_GROESSE, groessen_code(f), mache_lparam(c.breite(), c.hoehe()));
}

namespace {

void entferne_aus_folge(hwnd h) {
    auto& folge = z().fokus_folge;
    folge.erase(std::remove(folge.begin(), folge.end(), h), folge.end());
}

// Where the focus goes when the focused window h disappears.
hwnd naechster_fokus(hwnd h) {
    // No successor when the frame itself goes or is already being destroyed. Otherwise the most
    // recently focused other live window under the same frame takes focus, or the frame when there
    // is none.
    hwnd rahmen = rahmen_von(h);
    auto rahmen_rec = kern::daten(rahmen);
    if (rahmen == h || !rahmen_rec || rahmen_rec->wird_zerstoert) return 0;
    for (auto it = z().fokus_folge.rbegin(); it != z().fokus_folge.rend(); ++it) {
        auto rec = kern::daten(*it);
        if (*it != h && rec && !rec->wird_zerstoert && rahmen_von(*it) == rahmen) return *it;
    }
    return rahmen;
}

}  // namespace

fenster_zustand* finde_fenster(hwnd h) {
    auto it = z().fenster.find(h);
    return it == z().fenster.end() ? nullptr : &it->second;
}

rahmen_zustand* finde_rahmen(hwnd h) {
    auto it = z().rahmen.find(h);
    return it == z().rahmen.end() ? nullptr : &it->second;
}

hwnd rahmen_von(hwnd h) {
    // Follows owners at most 64 levels up to the frame. Returns 0 when the chain ends, meets an
    // unknown window, or is deeper than that.
    for (int tiefe = 0; h != 0 && tiefe < 64; ++tiefe) {
        auto rec = kern::daten(h);
        if (!rec) return 0;
        if (rec->art == fenster_art::rahmen) return h;
        h = rec->besitzer;
    }
    return 0;
}

// Every window except a text child gets a rahmen_zustand for its bars, and only own windows record
// a menu. je_gezeigt starts false, so the first zeige always sends N_GROESSE.
bool KopflosBackend::fenster_erzeugen(fenster_daten& rec) {
    fenster_zustand f;
    f.art = rec.art;
    f.stil = rec.stil;
    f.hat_menue = rec.art == fenster_art::eigenstaendig && rec.menue != 0;
    f.normal = anfangs_lage(rec);
    f.sichtbar = hat(rec.stil, WS_SICHTBAR);
    z().fenster[rec.handle] = f;
    if (rec.art != fenster_art::text_kind) z().rahmen[rec.handle] = rahmen_zustand{};
    return true;
}

void KopflosBackend::fenster_zerstoeren(hwnd h) {
    // Focus is handed on before the state is erased, using fokus_folge with this window already
    // removed. Its caret and timers are dropped as well.
    bool hatte_fokus = plattform::fokus() == h;
    entferne_aus_folge(h);
    if (hatte_fokus) {
        hwnd naechster = naechster_fokus(h);
        if (naechster) sende(naechster, N_FOKUS_ERHALTEN, 0, 0);
    }
    if (z().caret.besitzer == h) z().caret = caret_zustand{};
    for (auto it = z().zeitgeber.begin(); it != z().zeitgeber.end();)
        it = it->first.first == h ? z().zeitgeber.erase(it) : std::next(it);
    z().fenster.erase(h);
    z().rahmen.erase(h);
}

void KopflosBackend::setze_titel(hwnd, const std::string&) {}  // the core keeps the title

void KopflosBackend::zeige(hwnd h, zeige_modus m) {
    auto* f = finde_fenster(h);
    if (!f) return;
    if (m == ZM_VERSTECKEN) {
        f->sichtbar = false;
        return;
    }
    // Captured before the change, so N_GROESSE goes out only on the first show or when the
    // minimised or maximised state actually changed.
    const bool war_min = f->minimiert, war_max = f->maximiert, erstes_mal = !f->je_gezeigt;
    f->sichtbar = f->je_gezeigt = true;
    switch (m) {
        case ZM_NORMAL: f->minimiert = f->maximiert = false; break;
        case ZM_MINIMIERT: f->minimiert = true; break;  // maximiert is kept for the restore
        case ZM_MAXIMIERT: f->minimiert = false; f->maximiert = true; break;
        case ZM_WIEDERHERSTELLEN:
            if (f->minimiert) f->minimiert = false;  // back to maximised when it was
            else f->maximiert = false;
            break;
        case ZM_VERSTECKEN: break;
    }
    if (erstes_mal || war_min != f->minimiert || war_max != f->maximiert) melde_groesse(h, *f);
}

bool KopflosBackend::ist_minimiert(hwnd h) {
    auto* f = finde_fenster(h);
    return f && f->minimiert;
}
bool KopflosBackend::ist_maximiert(hwnd h) {
    auto* f = finde_fenster(h);
    // A window minimised from maximised reports not maximised until it is restored.
    return f && f->maximiert && !f->minimiert;
}
bool KopflosBackend::ist_sichtbar(hwnd h) {
    auto* f = finde_fenster(h);
    return f && f->sichtbar;
}

void KopflosBackend::bewege(hwnd h, rechteck r) {
    auto* f = finde_fenster(h);
    if (!f) return;
    // A move is compared on the top-left only. N_BEWEGT follows N_GROESSE and is sent only when
    // that corner changed.
    bool verschoben = r.links != f->normal.links || r.oben != f->normal.oben;
    f->normal = r;
    if (f->minimiert) return;  // applies when restored
    melde_groesse(h, *f);
    if (verschoben) sende(h, N_BEWEGT, 0, mache_lparam(r.links, r.oben));
}

rechteck KopflosBackend::fenster_rechteck(hwnd h) {
    auto* f = finde_fenster(h);
    return f ? aussen(h, *f) : rechteck{};
}

rechteck KopflosBackend::client_rechteck(hwnd h) {
    auto* f = finde_fenster(h);
    return f ? innen(h, *f) : rechteck{};
}

rechteck KopflosBackend::text_bereich(hwnd rahmen) {
    auto* f = finde_fenster(rahmen);
    auto* r = finde_rahmen(rahmen);
    if (!f || !r) return {};
    rechteck c = innen(rahmen, *f);
    if (f->art != fenster_art::rahmen) return c;  // an own window's bars lie outside its client area
    // The text area lies between the tool bars and the status bar, clamped so that oben never
    // exceeds the client height and unten is never above oben. Example: client 600 high with 50 of
    // bars gives 50 to 600 - STATUS_HOEHE.
    int oben = std::min(gesamt_leisten_hoehe(*r), c.hoehe());
    int unten = std::max(oben, c.hoehe() - (r->hat_status ? STATUS_HOEHE : 0));
    return {0, oben, c.breite(), unten};
}

void KopflosBackend::setze_fokus(hwnd h) {
    auto* f = finde_fenster(h);
    if (!f) return;
    if (f->art == fenster_art::text_kind) {
        // A text child moves to the end of fokus_folge even when it already has focus, so the
        // order reflects the latest activation.
        entferne_aus_folge(h);
        z().fokus_folge.push_back(h);
    }
    hwnd alt = plattform::fokus();
    if (alt == h) return;
    // N_FOKUS_VERLOREN goes to the old window before N_FOKUS_ERHALTEN reaches the new one.
    if (ist_fenster(alt)) sende(alt, N_FOKUS_VERLOREN, h, 0);
    if (ist_fenster(h)) sende(h, N_FOKUS_ERHALTEN, ist_fenster(alt) ? alt : 0, 0);
}

hwnd KopflosBackend::aktives_kind(hwnd rahmen) {
    const auto& folge = z().fokus_folge;
    // The most recently focused window that still exists and belongs to this frame.
    for (auto it = folge.rbegin(); it != folge.rend(); ++it)
        if (ist_fenster(*it) && rahmen_von(*it) == rahmen) return *it;
    return 0;
}

void KopflosBackend::invalidiere(hwnd h) {
    if (auto* f = finde_fenster(h)) f->ungueltig = true;
}

void KopflosBackend::aktualisiere(hwnd h) {
    auto* f = finde_fenster(h);
    if (!f || !f->ungueltig) return;
    f->ungueltig = false;  // before the paint, which may invalidate again
    sende(h, N_ZEICHNEN, 0, 0);
}

void KopflosBackend::scrolle(hwnd h, int dx, int dy, rechteck b) {
    auto* f = finde_fenster(h);
    if (!f) return;
    // Nothing is moved; the scroll is only recorded as one line among the window's drawings.
    f->zeichnungen->push_back("scrolle " + std::to_string(dx) + " " + std::to_string(dy) + " " +
                              std::to_string(b.links) + " " + std::to_string(b.oben) + " " +
                              std::to_string(b.rechts) + " " + std::to_string(b.unten));
}

// A window's device is as large as its client area; the measuring device, as the screen.
std::unique_ptr<Geraet> KopflosBackend::hole_geraet(hwnd h) {
    auto* f = finde_fenster(h);
    // An unknown window gets the measuring device instead of failing.
    if (!f) return mess_geraet();
    rechteck c = innen(h, *f);
    return std::make_unique<Aufzeichner>(f->zeichnungen, geraete_masse{c.breite(), c.hoehe()});
}

std::unique_ptr<Geraet> KopflosBackend::mess_geraet() {
    // What the measuring device draws goes into the shared z().verworfen, not into any window's
    // lines.
    return std::make_unique<Aufzeichner>(z().verworfen, geraete_masse{BILDSCHIRM_BREITE, BILDSCHIRM_HOEHE});
}

// ------------------------------------------------------------ test queries
const std::vector<std::string>& zeichnungen(hwnd h) {
    // A static empty vector lets a reference be returned for unknown windows.
    static const std::vector<std::string> keine;
    auto* f = finde_fenster(h);
    return f ? *f->zeichnungen : keine;
}

void zeichnungen_leeren(hwnd h) {
    if (auto* f = finde_fenster(h)) f->zeichnungen->clear();
}

bool ist_ungueltig(hwnd h) {
    auto* f = finde_fenster(h);
    return f && f->ungueltig;
}

void zeichne_ungueltige() {
    // Collected first because painting may create, destroy or invalidate windows while the map is
    // being walked.
    std::vector<hwnd> ungueltige;
    for (const auto& [h, f] : z().fenster)
        if (f.ungueltig && f.sichtbar) ungueltige.push_back(h);
    for (hwnd h : ungueltige) plattform::aktualisiere(h);
}

}  // namespace plattform::kopflos
