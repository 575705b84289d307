// Headless message boxes and dialogs: recorded, answered from queues and scripts.
#include "plattform/kopflos/kopflos_backend.h"

namespace plattform::kopflos {
namespace {

// Only the low four bits of a box's art choose its button set; any higher bits are masked off
// before the button checks below.
constexpr unsigned KNOPF_MASKE = 0xF;

// Checks whether a queued answer is a button this box has. Yes/no boxes accept ID_JA or ID_NEIN,
// yes/no/cancel boxes also accept ID_ABBRECHEN, and every other button set accepts only ID_OK. So
// an ID_JA queued ahead of an OK box stays queued for the next box.
bool box_hat_knopf(unsigned art, int antwort) {
    switch (art & KNOPF_MASKE) {
        case MB_JA_NEIN: return antwort == ID_JA || antwort == ID_NEIN;
        case MB_JA_NEIN_ABBRECHEN: return antwort == ID_JA || antwort == ID_NEIN || antwort == ID_ABBRECHEN;
        default: return antwort == ID_OK;
    }
}

// The answer when no answerer or fitting queued answer decides: ID_OK for a plain OK box and ID_JA
// for every other button set, e.g. a yes/no/cancel question answers yes.
int standard_antwort(unsigned art) { return (art & KNOPF_MASKE) == MB_OK ? ID_OK : ID_JA; }

// Copies a template control's kind, group-start flag and text into fresh state. A list control
// starts with empty text. Every other field keeps the steuer_zustand defaults: enabled, visible,
// unchecked, no selection.
steuer_zustand aus_vorlage(const steuerelement& e) {
    steuer_zustand s;
    s.art = e.art;
    s.gruppe_anfang = e.gruppe_anfang;
    if (e.art != steuer_art::liste) s.text = e.text;
    return s;
}

// Controls with id -1 are skipped, and for a repeated id only the first control is kept. So
// reihenfolge lists each id once in template order, which waehle_radio relies on to find a
// button's neighbours.
dialog_zustand baue_dialog(hwnd dlg, const dialog_vorlage& v, hwnd besitzer) {
    dialog_zustand d;
    d.handle = dlg;
    d.id = v.id;
    d.titel = v.titel;
    d.besitzer = besitzer;
    for (const auto& e : v.elemente)
        if (e.id != -1 && !d.elemente.count(e.id)) {
            d.elemente[e.id] = aus_vorlage(e);
            d.reihenfolge.push_back(e.id);
        }
    return d;
}

// Removes and returns the oldest script queued for this dialog id, so each script runs for exactly
// one dialog. Returns nullptr when the queue is missing or empty.
std::function<void(hwnd)> naechstes_skript(int dialog_id) {
    auto it = z().skripte.find(dialog_id);
    if (it == z().skripte.end() || it->second.empty()) return nullptr;
    auto f = std::move(it->second.front());
    it->second.pop_front();
    return f;
}

// Returns a pointer to the procedure stored beside the dialog in z().dialoge, or null when no
// entry has this handle.
dialog_prozedur* prozedur_von(hwnd dlg) {
    for (auto& [d, p] : z().dialoge)
        if (d.handle == dlg) return &p;
    return nullptr;
}

// Sends N_BEFEHL with the control id and notification packed into wparam. Returns false when the
// dialog is unknown or has no procedure, otherwise the procedure's own return value.
bool melde(hwnd dlg, int control_id, int benachrichtigung) {
    auto* p = prozedur_von(dlg);
    if (!p || !*p) return false;
    auto prozedur = *p;  // the procedure may open further dialogs meanwhile
    return prozedur(dlg, N_BEFEHL, befehl_wparam(control_id, benachrichtigung), 0);
}

// A radio button is chosen: the others of its group (neighbouring radio
// buttons up to the next group start) lose their mark.
void waehle_radio(dialog_zustand& d, int id) {
    const auto& r = d.reihenfolge;
    std::size_t pos = 0;
    while (pos < r.size() && r[pos] != id) ++pos;
    // An id that is not in the template order changes nothing.
    if (pos == r.size()) return;
    auto radio = [&](std::size_t i) { return d.elemente[r[i]].art == steuer_art::radio; };
    auto beginnt = [&](std::size_t i) { return d.elemente[r[i]].gruppe_anfang; };
    // The group grows outward from the clicked button. Backward, it grows while the current button
    // is not a group start and the one before is a radio button. Forward, it grows while the next
    // is a radio button that does not start a group. Example: 10 radio (start), 11 radio, 12 radio
    // (start); clicking 11 gives anfang 10 and ende 11, so 12 stays untouched.
    std::size_t anfang = pos, ende = pos;
    while (anfang > 0 && !beginnt(anfang) && radio(anfang - 1)) --anfang;
    while (ende + 1 < r.size() && radio(ende + 1) && !beginnt(ende + 1)) ++ende;
    // Within the group, only the clicked button ends up checked and every other one is cleared.
    for (std::size_t i = anfang; i <= ende; ++i) d.elemente[r[i]].haken = r[i] == id;
}

}  // namespace

// Searches newest first, so when several recorded dialogs share a handle the most recently shown
// one is found.
dialog_zustand* finde_dialog(hwnd dlg) {
    for (auto it = z().dialoge.rbegin(); it != z().dialoge.rend(); ++it)
        if (it->first.handle == dlg) return &it->first;
    return nullptr;
}

// Null when either the dialog or the control id is unknown. The dlg_ setters below then do
// nothing, and the getters return empty, false, 0 or -1.
steuer_zustand* finde_element(hwnd dlg, int id) {
    auto* d = finde_dialog(dlg);
    if (!d) return nullptr;
    auto it = d->elemente.find(id);
    return it == d->elemente.end() ? nullptr : &it->second;
}

// An installed answerer takes precedence: it sees the box with answer 0, and its nullopt keeps the
// default. Queued answers are consulted only without an answerer, and only when the front one fits
// the box's buttons. Each box is recorded with the answer it finally got.
int KopflosBackend::meldungs_box(hwnd besitzer, const std::string& text, const std::string& titel, unsigned art) {
    int antwort = standard_antwort(art);
    auto& antworten = z().antworten;
    if (z().geber.box) {
        if (auto a = z().geber.box(box{art, titel, text, besitzer, 0})) antwort = *a;
    } else if (!antworten.empty() && box_hat_knopf(art, antworten.front())) {
        antwort = antworten.front();
        antworten.pop_front();
    }
    z().boxen.push_back(box{art, titel, text, besitzer, antwort});
    return antwort;
}

// Order: record the id, store the state with its procedure, then send N_INIT_DIALOG. After that
// the next script for this id is taken from the queue, even when the init already ended the
// dialog; in that case the script is not run.
int KopflosBackend::dialog_box(hwnd dlg, const dialog_vorlage& v, hwnd besitzer, dialog_prozedur p) {
    z().gezeigte.push_back(v.id);
    z().dialoge.emplace_back(baue_dialog(dlg, v, besitzer), p);
    if (p) p(dlg, N_INIT_DIALOG, 0, 0);
    auto skript = naechstes_skript(v.id);
    if (!finde_dialog(dlg)->beendet) {
        // Without a script, the answerer's dialog hook is tried. When the hook is absent or
        // returns false, the id is recorded as unscripted.
        if (skript)
            skript(dlg);
        else if (!z().geber.dialog || !z().geber.dialog(dlg, v.id))
            z().unskriptierte.push_back(v.id);
    }
    // Looked up again because the script or hook may have shown nested dialogs, adding entries to
    // z().dialoge.
    auto* d = finde_dialog(dlg);
    // A dialog that nobody ended finishes with ID_ABBRECHEN, so dialog_box always returns at once
    // instead of waiting.
    if (!d->beendet) {
        d->beendet = true;
        d->ergebnis = ID_ABBRECHEN;
    }
    return d->ergebnis;
}

// Only the first end counts: a later call on an ended dialog keeps the first result.
void KopflosBackend::dlg_ende(hwnd dlg, int code) {
    auto* d = finde_dialog(dlg);
    if (!d || d->beendet) return;
    d->beendet = true;
    d->ergebnis = code;
}

void KopflosBackend::dlg_setze_text(hwnd dlg, int id, const std::string& text) {
    if (auto* e = finde_element(dlg, id)) e->text = text;
}
std::string KopflosBackend::dlg_text(hwnd dlg, int id) {
    auto* e = finde_element(dlg, id);
    return e ? e->text : std::string();
}
void KopflosBackend::dlg_setze_haken(hwnd dlg, int id, bool an) {
    if (auto* e = finde_element(dlg, id)) e->haken = an;
}
bool KopflosBackend::dlg_haken(hwnd dlg, int id) {
    auto* e = finde_element(dlg, id);
    return e && e->haken;
}
void KopflosBackend::dlg_aktivieren(hwnd dlg, int id, bool an) {
    if (auto* e = finde_element(dlg, id)) e->aktiv = an;
}
void KopflosBackend::dlg_zeigen(hwnd dlg, int id, bool an) {
    if (auto* e = finde_element(dlg, id)) e->sichtbar = an;
}
void KopflosBackend::dlg_fokus(hwnd dlg, int id) {
    // Focus moves only to an id the dialog has; an unknown id leaves the old focus.
    if (auto* d = finde_dialog(dlg); d && d->elemente.count(id)) d->fokus_id = id;
}
void KopflosBackend::dlg_liste_leeren(hwnd dlg, int id) {
    if (auto* e = finde_element(dlg, id)) {
        e->zeilen.clear();
        // Clearing the lines also resets the selection to -1 (none).
        e->auswahl = -1;
    }
}
void KopflosBackend::dlg_liste_hinzu(hwnd dlg, int id, const std::string& zeile) {
    if (auto* e = finde_element(dlg, id)) e->zeilen.push_back(zeile);
}
int KopflosBackend::dlg_liste_anzahl(hwnd dlg, int id) {
    auto* e = finde_element(dlg, id);
    return e ? static_cast<int>(e->zeilen.size()) : 0;
}
std::string KopflosBackend::dlg_liste_zeile(hwnd dlg, int id, int index) {
    auto* e = finde_element(dlg, id);
    // An out-of-range index gives an empty string, the same as an unknown control.
    if (!e || index < 0 || index >= static_cast<int>(e->zeilen.size())) return {};
    return e->zeilen[index];
}
int KopflosBackend::dlg_liste_auswahl(hwnd dlg, int id) {
    auto* e = finde_element(dlg, id);
    return e ? e->auswahl : -1;
}
void KopflosBackend::dlg_liste_waehle(hwnd dlg, int id, int index) {
    auto* e = finde_element(dlg, id);
    if (!e) return;
    // An out-of-range index, negative ones included, clears the selection to -1 instead of
    // clamping. For a combo box, a valid choice also copies its line into the text; clearing
    // leaves the text unchanged.
    e->auswahl = index >= 0 && index < static_cast<int>(e->zeilen.size()) ? index : -1;
    if (e->art == steuer_art::kombi && e->auswahl >= 0) e->text = e->zeilen[e->auswahl];
}
void KopflosBackend::dlg_schieber(hwnd dlg, int id, int min, int max, int pos) {
    auto* e = finde_element(dlg, id);
    if (!e) return;
    e->min = min;
    // A max below min is raised to min, then pos is clamped into [min, max]. Example: min 10, max
    // 5, pos 20 gives max 10, pos 10.
    e->max = max < min ? min : max;
    e->pos = pos < e->min ? e->min : (pos > e->max ? e->max : pos);
}
int KopflosBackend::dlg_schieber_pos(hwnd dlg, int id) {
    auto* e = finde_element(dlg, id);
    return e ? e->pos : 0;
}

// ------------------------------------------------------------ test helpers
const std::vector<box>& boxen() { return z().boxen; }
void boxen_leeren() { z().boxen.clear(); }
std::string letzte_box_text() { return z().boxen.empty() ? std::string() : z().boxen.back().text; }
// Queued answers are consumed by meldungs_box only while no answerer is set.
void antworte(int id) { z().antworten.push_back(id); }
void setze_antwortgeber(antwortgeber a) { z().geber = std::move(a); }
int offene_antworten() { return static_cast<int>(z().antworten.size()); }

// Scripts queue per dialog id and are used first in, first out.
void skript_dialog(int dialog_id, std::function<void(hwnd)> f) { z().skripte[dialog_id].push_back(std::move(f)); }
const std::vector<int>& gezeigte_dialoge() { return z().gezeigte; }
const std::vector<int>& unskriptierte_dialoge() { return z().unskriptierte; }

// The last recorded dialog, whether or not it has ended.
const dialog_zustand* letzter_dialog() { return z().dialoge.empty() ? nullptr : &z().dialoge.back().first; }

const dialog_zustand* letzter_dialog(int dialog_id) {
    for (auto it = z().dialoge.rbegin(); it != z().dialoge.rend(); ++it)
        if (it->first.id == dialog_id) return &it->first;
    return nullptr;
}

// Refused for an unknown, disabled or hidden control, or an ended dialog. A check box toggles and
// a radio group updates before the notification, so the procedure reads the new state. Returns
// true even when no procedure handled the click.
bool klicke(hwnd dlg, int control_id) {
    auto* d = finde_dialog(dlg);
    auto* e = finde_element(dlg, control_id);
    if (!d || !e || !e->aktiv || !e->sichtbar || d->beendet) return false;
    if (e->art == steuer_art::haken) e->haken = !e->haken;
    if (e->art == steuer_art::radio) waehle_radio(*d, control_id);
    melde(dlg, control_id, BN_GEKLICKT);
    return true;
}

// The text is stored before EN_GEAENDERT, so the procedure sees the new text through dlg_text.
bool tippe_text(hwnd dlg, int control_id, const std::string& text) {
    auto* e = finde_element(dlg, control_id);
    if (!e || !e->aktiv || !e->sichtbar) return false;
    e->text = text;
    melde(dlg, control_id, EN_GEAENDERT);
    return true;
}

// Only an existing line can be chosen here. The choice goes through plattform::dlg_liste_waehle,
// so a combo box's text is updated before the notification.
bool waehle_zeile(hwnd dlg, int control_id, int index, bool doppelt) {
    auto* e = finde_element(dlg, control_id);
    if (!e || !e->aktiv || !e->sichtbar || index < 0 || index >= static_cast<int>(e->zeilen.size())) return false;
    plattform::dlg_liste_waehle(dlg, control_id, index);
    melde(dlg, control_id, doppelt ? LBN_DOPPELKLICK : LBN_AUSWAHL);
    return true;
}

// The procedure is offered ID_ABBRECHEN first. Only when there is no procedure or it returns false
// does the dialog end with ID_ABBRECHEN; a procedure that returns true without ending leaves the
// dialog open.
void schliesse_dialog(hwnd dlg) {
    auto* d = finde_dialog(dlg);
    if (!d || d->beendet) return;
    if (!melde(dlg, ID_ABBRECHEN, BN_GEKLICKT)) plattform::dlg_ende(dlg, ID_ABBRECHEN);
}

}  // namespace plattform::kopflos
