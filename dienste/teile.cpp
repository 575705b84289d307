/*
 * A registry of parts, each a record of optional hooks and services, and the functions of
 * namespace teile, which dispatch an event to the parts in order of registration. Three patterns
 * are used: the first part whose hook answers true ends the search, every part that has the hook
 * is called, or the first part that offers a service alone answers. Registering a name already
 * present replaces that part in place, so it keeps its position. Registered window messages are
 * matched to handlers by their name, not by their number.
 */
#include "dienste/teile.h"

#include <algorithm>

namespace zebo {

namespace {

// A function-local static, so it exists before any part registers and keeps the order of the
// melde_teil_an calls.
std::vector<teil>& liste() {
    static std::vector<teil> l;
    return l;
}

// The first part whose hook `feld` is set and answers true.
template <typename Feld, typename... Args>
bool erster_der_nimmt(Feld feld, Args&&... args) {
    // An unset hook, or one that answers false, passes the event on to later parts.
    for (const teil& t : liste())
        if (t.*feld && (t.*feld)(args...)) return true;
    return false;
}

// Every part whose hook `feld` is set.
template <typename Feld, typename... Args>
void alle(Feld feld, Args&&... args) {
    for (const teil& t : liste())
        if (t.*feld) (t.*feld)(args...);
}

// The first part that offers service `feld`, nullptr when none does.
template <typename Feld>
const teil* anbieter(Feld feld) {
    for (const teil& t : liste())
        if (t.*feld) return &t;
    return nullptr;
}

// feld points to a part's list of name and handler pairs. Messages below N_REGISTRIERT, and
// numbers without a name, are never dispatched. Only the first matching handler across all parts
// runs, and its call always yields true.
bool nachricht(std::vector<std::pair<std::string, nachrichten_handler>> teil::*feld, plattform::hwnd h,
               unsigned msg, plattform::wparam wp, plattform::lparam lp) {
    if (msg < plattform::N_REGISTRIERT) return false;
    const std::string name = plattform::nachricht_name(msg);
    if (name.empty()) return false;
    for (const teil& t : liste())
        for (const auto& [n, handler] : t.*feld)
            if (n == name && handler) {
                handler(h, wp, lp);
                return true;
            }
    return false;
}

}  // namespace

void melde_teil_an(teil t) {
    auto& l = liste();
    auto alt = std::find_if(l.begin(), l.end(), [&](const teil& x) { return x.name == t.name; });
    // Replacing in place keeps the old part's position and with it its place in every dispatch
    // order.
    if (alt != l.end()) *alt = std::move(t);
    else l.push_back(std::move(t));
}

void melde_teil_ab(const std::string& name) {
    auto& l = liste();
    // Removes every part with that name; an unknown name changes nothing.
    l.erase(std::remove_if(l.begin(), l.end(), [&](const teil& x) { return x.name == name; }), l.end());
}

const std::vector<teil>& angemeldete_teile() { return liste(); }

namespace teile {

bool rahmen_befehl(int befehl) {
    // A part takes a frame command only when it has the hook and lists the command in
    // rahmen_befehle. The hook returns nothing, so the first such part ends the search.
    for (const teil& t : liste())
        if (t.rahmen_befehl &&
            std::find(t.rahmen_befehle.begin(), t.rahmen_befehle.end(), befehl) != t.rahmen_befehle.end()) {
            t.rahmen_befehl(befehl);
            return true;
        }
    return false;
}

bool text_befehl(int id, int befehl) { return erster_der_nimmt(&teil::text_befehl, id, befehl); }

bool rahmen_nachricht(plattform::hwnd h, unsigned msg, plattform::wparam wp, plattform::lparam lp) {
    return nachricht(&teil::rahmen_nachrichten, h, msg, wp, lp);
}

bool text_nachricht(plattform::hwnd h, unsigned msg, plattform::wparam wp, plattform::lparam lp) {
    return nachricht(&teil::text_nachrichten, h, msg, wp, lp);
}

bool masken_taste(int id, int taste) { return erster_der_nimmt(&teil::masken_taste, id, taste); }
bool masken_zeichen(int id, int code) { return erster_der_nimmt(&teil::masken_zeichen, id, code); }
void nach_zeichen(int id) { alle(&teil::nach_zeichen, id); }
bool tabellen_taste(int id, int taste) { return erster_der_nimmt(&teil::tabellen_taste, id, taste); }
bool klick(int id) { return erster_der_nimmt(&teil::klick, id); }
bool klick_los(int id) { return erster_der_nimmt(&teil::klick_los, id); }
void doppelklick(int id) { alle(&teil::doppelklick, id); }
void zeilen_markieren(int id, std::int64_t von, std::int64_t bis) { alle(&teil::zeilen_markieren, id, von, bis); }
void marke_klick(int id, bool strg, bool alt) { alle(&teil::marke_klick, id, strg, alt); }
void markierungen_entfernen() { alle(&teil::markierungen_entfernen); }
void zeile_gemalt(int id, std::int64_t zeile, plattform::Geraet& g, int y) { alle(&teil::zeile_gemalt, id, zeile, g, y); }
bool zeile_malen(int id, std::int64_t zeile, plattform::Geraet& g, int y) {
    return erster_der_nimmt(&teil::zeile_malen, id, zeile, g, y);
}
bool gehe_zu(int id) { return erster_der_nimmt(&teil::gehe_zu, id); }

void geladen(int id) { alle(&teil::geladen, id); }
void schliessen(int id) { alle(&teil::schliessen, id); }
void zeilen_geaendert(const zeilen_aenderung& a) { alle(&teil::zeilen_geaendert, a); }

bool hat_kurzprogramm_optionen() { return anbieter(&teil::kurzprogramm_optionen) != nullptr; }

void kurzprogramm_optionen(int id) {
    // Only the first part offering the service is called, even when several offer it.
    if (const teil* t = anbieter(&teil::kurzprogramm_optionen)) t->kurzprogramm_optionen(id);
}

int daten_nummer(int id) {
    const teil* t = anbieter(&teil::daten_nummer);
    // -1 when no part offers the service.
    return t ? t->daten_nummer(id) : -1;
}

bool hat_grafik_oeffnen() { return anbieter(&teil::grafik_oeffnen) != nullptr; }

bool grafik_oeffnen(int id, int zeile) {
    const teil* t = anbieter(&teil::grafik_oeffnen);
    return t && t->grafik_oeffnen(id, zeile);
}

bool hat_ist_geschuetzt() { return anbieter(&teil::ist_geschuetzt) != nullptr; }

// Protected when any part says so (the data entry, a test's stand-in).
bool ist_geschuetzt(int fenster_id, long zeile) { return erster_der_nimmt(&teil::ist_geschuetzt, fenster_id, zeile); }

bool hat_knopf_aktion() { return anbieter(&teil::knopf_aktion) != nullptr; }

// The result tells whether a part offers the action, not how the action went.
bool knopf_aktion(const knopf_klick& k) {
    const teil* t = anbieter(&teil::knopf_aktion);
    if (t) t->knopf_aktion(k);
    return t != nullptr;
}

bool feld_leeren(int id) {
    const teil* t = anbieter(&teil::feld_leeren);
    // False both when no part offers the service and when that part answers false.
    return t && t->feld_leeren(id);
}

bool bild_teilweise_im_block(int id, std::int64_t anfang, std::int64_t ende) {
    const teil* t = anbieter(&teil::bild_teilweise_im_block);
    return t && t->bild_teilweise_im_block(id, anfang, ende);
}

// Every registered part with the hook is called, in registration order.
void zuruecksetzen() { alle(&teil::zuruecksetzen); }

}  // namespace teile

}  // namespace zebo
