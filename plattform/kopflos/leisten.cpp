// Headless menus, tool bar and status bar: state by command id, queryable by tests.
#include <algorithm>

#include "plattform/kern/kern.h"
#include "plattform/kopflos/aufzeichner.h"
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {
namespace {

// Searches the submenus recursively, and only leaf items count: a separator or an item with
// children never matches, whatever its befehl. An entry with children and befehl 5 does not make
// command 5 part of the menu, but a leaf with 5 inside it does.
bool im_menue(const std::vector<menue_eintrag>& eintraege, int befehl) {
    for (const auto& e : eintraege) {
        if (!e.trenner && e.kinder.empty() && e.befehl == befehl) return true;
        if (im_menue(e.kinder, befehl)) return true;
    }
    return false;
}

// Shared by the button methods and the finde_knopf query; gives null when the window has no bar
// state or no button carries the command.
knopf* finde_knopf_intern(hwnd fenster, int befehl) {
    auto* r = finde_rahmen(fenster);
    if (!r) return nullptr;
    auto it = std::find_if(r->knoepfe.begin(), r->knoepfe.end(), [&](const knopf& k) { return k.befehl == befehl; });
    return it == r->knoepfe.end() ? nullptr : &*it;
}

// The id of a first tool bar that was sized before it was made.
constexpr int UNBENANNT = -0x7fffffff;

// ERSTE_LEISTE always means the front bar, even while it is still UNBENANNT; any other value is
// matched against the bar ids.
leisten_zustand* finde_leiste(hwnd fenster, int leiste) {
    auto* r = finde_rahmen(fenster);
    if (!r || r->leisten.empty()) return nullptr;
    if (leiste == ERSTE_LEISTE) return &r->leisten.front();
    auto it = std::find_if(r->leisten.begin(), r->leisten.end(), [&](const leisten_zustand& l) { return l.id == leiste; });
    return it == r->leisten.end() ? nullptr : &*it;
}

// A button for a bar that does not exist is dropped. The button stores the bar's real id, so a
// button added with ERSTE_LEISTE carries the front bar's id.
void fuege_knopf_hinzu(hwnd fenster, int leiste, knopf k) {
    auto* l = finde_leiste(fenster, leiste);
    if (!l) return;
    k.leiste = l->id;
    finde_rahmen(fenster)->knoepfe.push_back(std::move(k));
}

// Bars take room from an own window's client area (the frame's text area is
// text_bereich); the window hears of it as the real platform tells it.
void bars_geaendert(hwnd fenster) {
    auto* f = finde_fenster(fenster);
    // Only own windows that have been shown hear of it; for a frame the room is accounted for in
    // text_bereich instead.
    if (f && f->art == fenster_art::eigenstaendig && f->je_gezeigt) melde_groesse(fenster, *f);
}

}  // namespace

int gesamt_leisten_hoehe(const rahmen_zustand& r) {
    int summe = 0;
    for (const auto& l : r.leisten) summe += l.hoehe;
    return summe;
}

void KopflosBackend::setze_menue(hwnd fenster, const menue_vorlage& m) {
    auto* r = finde_rahmen(fenster);
    if (!r) return;
    // A new menu replaces the old one and drops all enabled and checked states, including those
    // set for commands of the previous menu.
    r->hat_menue = true;
    r->menue = m;
    r->aus.clear();
    r->haken.clear();
    auto* f = finde_fenster(fenster);
    // Only the first menu of an own window changes its client area, so a size report is sent only
    // then and not when a menu is replaced.
    if (f && f->art == fenster_art::eigenstaendig && !f->hat_menue) {
        f->hat_menue = true;
        bars_geaendert(fenster);
    }
}

void KopflosBackend::menue_aktivieren(hwnd rahmen, int befehl, bool an) {
    // Stored even for a command that is not in the menu; menue_ist_aktiv still answers false for
    // it.
    if (auto* r = finde_rahmen(rahmen)) r->aus[befehl] = !an;
}

void KopflosBackend::menue_haken(hwnd rahmen, int befehl, bool an) {
    if (auto* r = finde_rahmen(rahmen)) r->haken[befehl] = an;
}

bool KopflosBackend::menue_ist_aktiv(hwnd rahmen, int befehl) {
    auto* r = finde_rahmen(rahmen);
    // A command outside the current menu is never active, whatever aus holds for it.
    if (!r || !r->hat_menue || !im_menue(r->menue.eintraege, befehl)) return false;
    auto it = r->aus.find(befehl);
    return it == r->aus.end() || !it->second;
}

bool KopflosBackend::menue_hat_haken(hwnd rahmen, int befehl) {
    auto* r = finde_rahmen(rahmen);
    if (!r || !r->hat_menue || !im_menue(r->menue.eintraege, befehl)) return false;
    auto it = r->haken.find(befehl);
    // Checked only when it was set explicitly and the command is a leaf of the current menu.
    return it != r->haken.end() && it->second;
}

// A second call with the same id gives the tool bar that is there; a first bar
// that was only sized so far (UNBENANNT) becomes this one.
int KopflosBackend::erzeuge_werkzeugleiste(hwnd fenster, int id) {
    auto* r = finde_rahmen(fenster);
    if (!r) return 0;
    // Asking again for an existing bar returns its current height, which may differ from
    // LEISTEN_HOEHE after setze_leisten_hoehe, and sends no size report.
    if (auto* l = finde_leiste(fenster, id)) return l->hoehe;
    // Only when the sized placeholder is the sole bar: it takes the id and keeps its height, and
    // the size was already reported when it was sized. For example setze_leisten_hoehe(f,
    // ERSTE_LEISTE, 30) and then erzeuge_werkzeugleiste(f, 7) returns 30.
    if (r->leisten.size() == 1 && r->leisten.front().id == UNBENANNT) {
        r->leisten.front().id = id;
        return r->leisten.front().hoehe;
    }
    // A new bar goes below the others with the default height and no separators, and the window
    // hears of the lost room.
    r->leisten.push_back(leisten_zustand{id, LEISTEN_HOEHE, 0});
    bars_geaendert(fenster);
    return LEISTEN_HOEHE;
}

void KopflosBackend::leiste_standardknopf(hwnd fenster, int leiste, standard_bild b, int befehl) {
    knopf k;
    k.befehl = befehl;
    k.standard = true;
    k.bild = b;
    fuege_knopf_hinzu(fenster, leiste, k);
}

void KopflosBackend::leiste_trenner(hwnd fenster, int leiste) {
    // Separators are only counted per bar.
    if (auto* l = finde_leiste(fenster, leiste)) ++l->trenner;
}

void KopflosBackend::leiste_textknopf(hwnd fenster, int leiste, int befehl, const std::string& text, rechteck lage) {
    fuege_knopf_hinzu(fenster, leiste, knopf{befehl, text, lage});
}

void KopflosBackend::leiste_eigenknopf(hwnd fenster, int leiste, int befehl, rechteck lage) {
    knopf k{befehl, "", lage};
    k.eigen = true;
    fuege_knopf_hinzu(fenster, leiste, k);
}

void KopflosBackend::leiste_knopf_aktivieren(hwnd rahmen, int befehl, bool an) {
    if (auto* k = finde_knopf_intern(rahmen, befehl)) k->aktiv = an;
}

bool KopflosBackend::leiste_knopf_ist_aktiv(hwnd rahmen, int befehl) {
    auto* k = finde_knopf_intern(rahmen, befehl);
    return k && k->aktiv;
}

void KopflosBackend::leiste_knopf_text(hwnd rahmen, int befehl, const std::string& text) {
    if (auto* k = finde_knopf_intern(rahmen, befehl)) k->text = text;
}

// An owner-drawn button is painted by its window, on a device of its own.
void KopflosBackend::leiste_knopf_neu_zeichnen(hwnd rahmen, int befehl) {
    auto* k = finde_knopf_intern(rahmen, befehl);
    if (!k) return;
    // The count goes up for every button found, but only an owner-drawn button is actually drawn.
    ++k->neu_gezeichnet;
    if (!k->eigen) return;
    auto* f = finde_fenster(rahmen);
    // Without window state the drawing goes to verworfen; the device is as large as the button's
    // rectangle.
    Aufzeichner geraet(f ? f->zeichnungen : z().verworfen, geraete_masse{k->lage.breite(), k->lage.hoehe()});
    zeichne_element e;
    e.befehl = befehl;
    // The item is drawn in the button's own coordinates, with its origin at 0,0.
    e.lage = {0, 0, k->lage.breite(), k->lage.hoehe()};
    e.geraet = &geraet;
    // e and geraet are locals that end when this method returns, so a handler must do all its
    // drawing during the send.
    sende(rahmen, N_ZEICHNE_ELEMENT, 0, reinterpret_cast<lparam>(&e));
}

// The frame sizes its first tool bar also before it made it.
void KopflosBackend::setze_leisten_hoehe(hwnd fenster, int leiste, int hoehe) {
    auto* l = finde_leiste(fenster, leiste);
    // Only ERSTE_LEISTE creates a placeholder for a missing bar; other unknown ids are ignored.
    if (!l && leiste == ERSTE_LEISTE) {
        auto* r = finde_rahmen(fenster);
        if (!r) return;
        r->leisten.push_back(leisten_zustand{UNBENANNT, 0, 0});
        l = &r->leisten.back();
    }
    if (!l) return;
    // A negative height is stored as 0, so gesamt_leisten_hoehe never shrinks below zero.
    l->hoehe = hoehe < 0 ? 0 : hoehe;
    bars_geaendert(fenster);
}

int KopflosBackend::leisten_hoehe(hwnd fenster, int leiste) {
    auto* r = finde_rahmen(fenster);
    if (!r) return 0;
    if (leiste == ALLE_LEISTEN) return gesamt_leisten_hoehe(*r);
    auto* l = finde_leiste(fenster, leiste);
    return l ? l->hoehe : 0;
}

void KopflosBackend::erzeuge_statusleiste(hwnd rahmen, int, const std::string& text) {
    auto* r = finde_rahmen(rahmen);
    if (!r) return;
    // The id is ignored. Only the first call reports a size change; a later one just replaces the
    // text.
    const bool neu = !r->hat_status;
    r->hat_status = true;
    r->status_text = text;
    if (neu) bars_geaendert(rahmen);
}

void KopflosBackend::statusleiste_text(hwnd rahmen, const std::string& text) {
    // Text set before the status bar exists is dropped.
    if (auto* r = finde_rahmen(rahmen); r && r->hat_status) r->status_text = text;
}

std::string KopflosBackend::statusleiste_text(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r ? r->status_text : std::string();
}

void KopflosBackend::statusleiste_fortschritt(hwnd rahmen, int prozent) {
    // Every value is appended as given, without clamping, and even when no status bar was made.
    if (auto* r = finde_rahmen(rahmen)) r->fortschritte.push_back(prozent);
}

// ------------------------------------------------------------ test queries
const menue_vorlage* menue(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r && r->hat_menue ? &r->menue : nullptr;
}

// Simulates a menu pick through the public plattform::menue_ist_aktiv check; a disabled or absent
// command returns false and delivers nothing, otherwise N_BEFEHL goes out with source Q_MENUE.
bool waehle_menue(hwnd rahmen, int befehl) {
    if (!plattform::menue_ist_aktiv(rahmen, befehl)) return false;
    kern::liefere(rahmen, N_BEFEHL, befehl_wparam(befehl, Q_MENUE), 0);
    return true;
}

// The placeholder bar does not count, so a bar that was only sized is no tool bar here.
bool hat_werkzeugleiste(hwnd fenster) { return !werkzeugleisten(fenster).empty(); }

bool hat_werkzeugleiste(hwnd fenster, int leiste) {
    // UNBENANNT is refused explicitly, so a test cannot find the placeholder by its internal id.
    return leiste != UNBENANNT && finde_leiste(fenster, leiste) != nullptr;
}

std::vector<int> werkzeugleisten(hwnd fenster) {
    std::vector<int> ids;
    if (auto* r = finde_rahmen(fenster))
        for (const auto& l : r->leisten)
            if (l.id != UNBENANNT) ids.push_back(l.id);
    return ids;
}

std::vector<knopf> knoepfe(hwnd fenster) {
    auto* r = finde_rahmen(fenster);
    return r ? r->knoepfe : std::vector<knopf>{};
}

// Filters by the bar id each button stored when it was added.
std::vector<knopf> knoepfe(hwnd fenster, int leiste) {
    std::vector<knopf> auf_der_leiste;
    for (const auto& k : knoepfe(fenster))
        if (k.leiste == leiste) auf_der_leiste.push_back(k);
    return auf_der_leiste;
}

const knopf* finde_knopf(hwnd fenster, int befehl) { return finde_knopf_intern(fenster, befehl); }

// Sums the separators of all bars, the placeholder included.
int trenner_zahl(hwnd fenster) {
    auto* r = finde_rahmen(fenster);
    int summe = 0;
    if (r)
        for (const auto& l : r->leisten) summe += l.trenner;
    return summe;
}

int trenner_zahl(hwnd fenster, int leiste) {
    auto* l = finde_leiste(fenster, leiste);
    return l ? l->trenner : 0;
}

// Like a click on a real bar: an unknown or disabled button returns false and delivers nothing,
// otherwise N_BEFEHL goes out with source Q_LEISTE.
bool klicke_knopf(hwnd rahmen, int befehl) {
    auto* k = finde_knopf_intern(rahmen, befehl);
    if (!k || !k->aktiv) return false;
    kern::liefere(rahmen, N_BEFEHL, befehl_wparam(befehl, Q_LEISTE), 0);
    return true;
}

bool hat_statusleiste(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r && r->hat_status;
}

std::vector<int> statusleisten_fortschritte(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r ? r->fortschritte : std::vector<int>{};
}

}  // namespace plattform::kopflos
