// Window classes and window records: creation, destruction, words, titles.
#include <unistd.h>

#include <map>

#include "plattform/backend.h"
#include "plattform/kern/intern.h"
#include "plattform/kern/kern.h"

namespace plattform {
namespace {

// Classes are keyed by name. registriere_klasse refuses a name already present, so the first
// registration of a name stands.
std::map<std::string, fenster_klasse>& klassen() {
    static std::map<std::string, fenster_klasse> k;
    return k;
}

// Ordered by handle, and handles count up: iteration is creation order.
std::map<hwnd, std::shared_ptr<fenster_daten>>& fenster() {
    static std::map<hwnd, std::shared_ptr<fenster_daten>> f;
    return f;
}

// Copies the class's procedure, styles, art, menu and icon into the record. A window keeps these
// values from the moment it was created.
std::shared_ptr<fenster_daten> neuer_datensatz(const fenster_klasse& k, const std::string& titel,
                                               unsigned stil, rechteck lage, hwnd besitzer) {
    auto rec = std::make_shared<fenster_daten>();
    rec->handle = kern::neuer_handle();
    rec->klasse = k.name;
    rec->prozedur = k.prozedur;
    // A window always has at least one word, so index 0 is valid: extra_woerter 0 or negative
    // gives one word, 3 gives three.
    rec->woerter.assign(k.extra_woerter > 0 ? k.extra_woerter : 1, 0);
    rec->besitzer = besitzer;
    rec->titel = titel;
    rec->stil = stil;
    rec->klassen_stil = k.stil;
    rec->art = k.art;
    rec->menue = k.menue;
    rec->icon = k.icon;
    rec->lage = lage;
    return rec;
}

// Returns only windows owned directly by h, found by scanning every record, in creation order.
std::vector<hwnd> besessene(hwnd h) {
    std::vector<hwnd> r;
    for (const auto& [handle, rec] : fenster())
        if (rec->besitzer == h) r.push_back(handle);
    return r;
}

}  // namespace

namespace kern {

hwnd neuer_handle() {
    // The pid 1234 gives a first handle of 1234 * 65536 + 1 = 80871425. Later handles count up
    // from there, which keeps the map in creation order.
    static hwnd naechster = (static_cast<hwnd>(getpid()) << 16) + 1;
    return naechster++;
}

std::shared_ptr<fenster_daten> daten(hwnd h) {
    auto it = fenster().find(h);
    return it == fenster().end() ? nullptr : it->second;
}

void fenster_zuruecksetzen() {
    fenster().clear();
    klassen().clear();
}

}  // namespace kern

int registriere_klasse(const fenster_klasse& k) {
    // An empty name and a duplicate both give 0; 1 means the class was added.
    if (k.name.empty() || klassen().count(k.name)) return 0;
    klassen().emplace(k.name, k);
    return 1;
}

hwnd erzeuge_fenster(const std::string& klasse, const std::string& titel, unsigned stil,
                     rechteck lage, hwnd besitzer, lparam erzeugungs_param) {
    auto k = klassen().find(klasse);
    if (k == klassen().end()) return 0;
    // An owner of 0 means no owner; a nonzero owner must be a live window.
    if (besitzer != 0 && !ist_fenster(besitzer)) return 0;
    auto rec = neuer_datensatz(k->second, titel, stil, lage, besitzer);
    // The record goes into the map before the backend builds the native window, so the backend and
    // the N_ERZEUGEN handler can find it by handle.
    fenster().emplace(rec->handle, rec);
    if (!backend().fenster_erzeugen(*rec)) {
        fenster().erase(rec->handle);
        return 0;
    }
    // A procedure refuses its creation with -1: the window goes again.
    if (sende(rec->handle, N_ERZEUGEN, 0, erzeugungs_param) == -1) {
        // The record exists at this point, so the full teardown runs: owned windows, N_ZERSTOEREN
        // and the backend's part.
        zerstoere_fenster(rec->handle);
        return 0;
    }
    // The procedure may have destroyed its window during N_ERZEUGEN; the caller then gets 0
    // instead of a dead handle.
    return ist_fenster(rec->handle) ? rec->handle : 0;
}

void zerstoere_fenster(hwnd h) {
    auto rec = kern::daten(h);
    // The flag stops re-entry when an N_ZERSTOEREN handler, or a window owned by this one, calls
    // for this handle again.
    if (!rec || rec->wird_zerstoert) return;
    rec->wird_zerstoert = true;
    auto kinder = besessene(h);
    // Owned windows go newest first, and each goes before its owner receives N_ZERSTOEREN.
    for (auto it = kinder.rbegin(); it != kinder.rend(); ++it) zerstoere_fenster(*it);
    sende(h, N_ZERSTOEREN);
    // The backend may hand the focus on while the record still exists.
    backend().fenster_zerstoeren(h);
    kern::vergiss_fokus(h);
    // The record is erased last, so sende and the backend above still find it.
    fenster().erase(h);
}

bool ist_fenster(hwnd h) { return h != 0 && fenster().count(h) != 0; }

hwnd besitzer(hwnd h) {
    auto rec = kern::daten(h);
    return rec ? rec->besitzer : 0;
}

std::string klasse_von(hwnd h) {
    auto rec = kern::daten(h);
    return rec ? rec->klasse : std::string();
}

std::vector<hwnd> alle_fenster(const std::string& klasse) {
    std::vector<hwnd> r;
    for (const auto& [handle, rec] : fenster())
        if (rec->klasse == klasse) r.push_back(handle);
    return r;
}

std::int64_t fenster_wort(hwnd h, int index) {
    auto rec = kern::daten(h);
    // A dead window or an index outside 0..size-1 reads as 0. The setter below ignores the same
    // cases.
    if (!rec || index < 0 || index >= static_cast<int>(rec->woerter.size())) return 0;
    return rec->woerter[index];
}

void setze_fenster_wort(hwnd h, int index, std::int64_t wert) {
    auto rec = kern::daten(h);
    if (!rec || index < 0 || index >= static_cast<int>(rec->woerter.size())) return;
    rec->woerter[index] = wert;
}

void setze_titel(hwnd h, const std::string& t) {
    auto rec = kern::daten(h);
    if (!rec) return;
    rec->titel = t;
    // The record is updated before the backend, so titel() already returns the new text while the
    // backend works.
    backend().setze_titel(h, t);
}

std::string titel(hwnd h) {
    auto rec = kern::daten(h);
    return rec ? rec->titel : std::string();
}

}  // namespace plattform
