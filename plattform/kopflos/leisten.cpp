// Headless menus, tool bar and status bar: state by command id, queryable by tests.
#include <algorithm>

#include "plattform/kern/kern.h"
#include "plattform/kopflos/aufzeichner.h"
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {
namespace {

bool im_menue(const std::vector<menue_eintrag>& eintraege, int befehl) {
    for (const auto& e : eintraege) {
        if (!e.trenner && e.kinder.empty() && e.befehl == befehl) return true;
        if (im_menue(e.kinder, befehl)) return true;
    }
    return false;
}

knopf* finde_knopf_intern(hwnd rahmen, int befehl) {
    auto* r = finde_rahmen(rahmen);
    if (!r) return nullptr;
    auto it = std::find_if(r->knoepfe.begin(), r->knoepfe.end(), [&](const knopf& k) { return k.befehl == befehl; });
    return it == r->knoepfe.end() ? nullptr : &*it;
}

void fuege_knopf_hinzu(hwnd rahmen, knopf k) {
    if (auto* r = finde_rahmen(rahmen)) r->knoepfe.push_back(std::move(k));
}

}  // namespace

void KopflosBackend::setze_menue(hwnd rahmen, const menue_vorlage& m) {
    auto* r = finde_rahmen(rahmen);
    if (!r) return;
    r->hat_menue = true;
    r->menue = m;
    r->aus.clear();
    r->haken.clear();
}

void KopflosBackend::menue_aktivieren(hwnd rahmen, int befehl, bool an) {
    if (auto* r = finde_rahmen(rahmen)) r->aus[befehl] = !an;
}

void KopflosBackend::menue_haken(hwnd rahmen, int befehl, bool an) {
    if (auto* r = finde_rahmen(rahmen)) r->haken[befehl] = an;
}

bool KopflosBackend::menue_ist_aktiv(hwnd rahmen, int befehl) {
    auto* r = finde_rahmen(rahmen);
    if (!r || !r->hat_menue || !im_menue(r->menue.eintraege, befehl)) return false;
    auto it = r->aus.find(befehl);
    return it == r->aus.end() || !it->second;
}

bool KopflosBackend::menue_hat_haken(hwnd rahmen, int befehl) {
    auto* r = finde_rahmen(rahmen);
    if (!r || !r->hat_menue || !im_menue(r->menue.eintraege, befehl)) return false;
    auto it = r->haken.find(befehl);
    return it != r->haken.end() && it->second;
}

int KopflosBackend::erzeuge_werkzeugleiste(hwnd rahmen, int) {
    auto* r = finde_rahmen(rahmen);
    if (!r) return 0;
    r->hat_leiste = true;
    r->leisten_hoehe = LEISTEN_HOEHE;
    return LEISTEN_HOEHE;
}

void KopflosBackend::leiste_standardknopf(hwnd rahmen, standard_bild b, int befehl) {
    knopf k;
    k.befehl = befehl;
    k.standard = true;
    k.bild = b;
    fuege_knopf_hinzu(rahmen, k);
}

void KopflosBackend::leiste_trenner(hwnd rahmen) {
    if (auto* r = finde_rahmen(rahmen)) ++r->trenner;
}

void KopflosBackend::leiste_textknopf(hwnd rahmen, int befehl, const std::string& text, rechteck lage) {
    fuege_knopf_hinzu(rahmen, knopf{befehl, text, lage});
}

void KopflosBackend::leiste_eigenknopf(hwnd rahmen, int befehl, rechteck lage) {
    knopf k{befehl, "", lage};
    k.eigen = true;
    fuege_knopf_hinzu(rahmen, k);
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

// An owner-drawn button is painted by the frame, on a device of its own.
void KopflosBackend::leiste_knopf_neu_zeichnen(hwnd rahmen, int befehl) {
    auto* k = finde_knopf_intern(rahmen, befehl);
    if (!k) return;
    ++k->neu_gezeichnet;
    if (!k->eigen) return;
    auto* f = finde_fenster(rahmen);
    Aufzeichner geraet(f ? f->zeichnungen : z().verworfen);
    zeichne_element e;
    e.befehl = befehl;
    e.lage = {0, 0, k->lage.breite(), k->lage.hoehe()};
    e.geraet = &geraet;
    sende(rahmen, N_ZEICHNE_ELEMENT, 0, reinterpret_cast<lparam>(&e));
}

void KopflosBackend::setze_leisten_hoehe(hwnd rahmen, int hoehe) {
    if (auto* r = finde_rahmen(rahmen)) r->leisten_hoehe = hoehe;
}

int KopflosBackend::leisten_hoehe(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r ? r->leisten_hoehe : 0;
}

void KopflosBackend::erzeuge_statusleiste(hwnd rahmen, int, const std::string& text) {
    auto* r = finde_rahmen(rahmen);
    if (!r) return;
    r->hat_status = true;
    r->status_text = text;
}

void KopflosBackend::statusleiste_text(hwnd rahmen, const std::string& text) {
    if (auto* r = finde_rahmen(rahmen); r && r->hat_status) r->status_text = text;
}

std::string KopflosBackend::statusleiste_text(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r ? r->status_text : std::string();
}

// ------------------------------------------------------------ test queries
const menue_vorlage* menue(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r && r->hat_menue ? &r->menue : nullptr;
}

bool waehle_menue(hwnd rahmen, int befehl) {
    if (!plattform::menue_ist_aktiv(rahmen, befehl)) return false;
    kern::liefere(rahmen, N_BEFEHL, befehl_wparam(befehl, Q_MENUE), 0);
    return true;
}

bool hat_werkzeugleiste(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r && r->hat_leiste;
}

std::vector<knopf> knoepfe(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r ? r->knoepfe : std::vector<knopf>{};
}

const knopf* finde_knopf(hwnd rahmen, int befehl) { return finde_knopf_intern(rahmen, befehl); }

int trenner_zahl(hwnd rahmen) {
    auto* r = finde_rahmen(rahmen);
    return r ? r->trenner : 0;
}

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

}  // namespace plattform::kopflos
