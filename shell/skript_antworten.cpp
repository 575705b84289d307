/*
 * Answers the headless backend's questions from the queues a script filled. Each message box is
 * written to the output as a BOX line, checked against the next expectation, and answered from the
 * box queue. A dialog gets its fields set from the front answer queued for its id and is closed
 * with a named button. A choice dialog with no dialog answer takes the next button-number answer
 * from the box queue, while file, print and font dialogs each take the front of their own queue.
 * Controls are found by numeric id or by their text, a missing or unfitting answer throws abbruch,
 * and melde_unbenutzte lists whatever was left over.
 */
#include "shell/skript_antworten.h"

#include <ostream>

#include "resources/befehle.h"

namespace zebo::skript {

namespace {

using namespace plattform;
namespace kopflos = plattform::kopflos;

// Only these low bits of a box's kind choose its button set; any other kind is treated as a single
// OK button.
constexpr unsigned knopf_maske = 0xF;

std::string box_art(unsigned art) {
    switch (art & knopf_maske) {
        case MB_JA_NEIN: return "ja-nein";
        case MB_JA_NEIN_ABBRECHEN: return "ja-nein-abbrechen";
        default: return "ok";
    }
}

// A box answer counts only if the box has that button, so "ja" given to an OK box stops the run
// instead of going through.
bool hat_knopf(unsigned art, int antwort) {
    switch (art & knopf_maske) {
        case MB_JA_NEIN: return antwort == ID_JA || antwort == ID_NEIN;
        case MB_JA_NEIN_ABBRECHEN: return antwort == ID_JA || antwort == ID_NEIN || antwort == ID_ABBRECHEN;
        default: return antwort == ID_OK;
    }
}

bool ist_auswahl(int id) { return id == IDD_AUSWAHL3 || id == IDD_AUSWAHL4; }

// The state recorded for an id is used only if it belongs to this very window; otherwise nullptr.
const kopflos::dialog_zustand* zustand_von(hwnd dlg, int id) {
    const kopflos::dialog_zustand* d = kopflos::letzter_dialog(id);
    return d && d->handle == dlg ? d : nullptr;
}

// The text a choice box shows: its non-empty text lines.
std::string auswahl_text(const kopflos::dialog_zustand& d) {
    std::string text;
    // Assumes the text ids lie below the first button id; lines are joined with "\n", so a box
    // with text lines "a" and "b" yields "a\nb".
    for (int k = IDC_AUSWAHL_TEXT_1; k < IDC_AUSWAHL_KNOPF_1; ++k) {
        const auto it = d.elemente.find(k);
        if (it == d.elemente.end() || it->second.text.empty()) continue;
        if (!text.empty()) text += "\n";
        text += it->second.text;
    }
    return text;
}

std::optional<int> als_zahl(const std::string& s) {
    // Digits only and at most nine of them, so the value always fits in an int; "", "-1" and "1x"
    // give nullopt, and "042" gives 42.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool ist_knopf(const kopflos::steuer_zustand& e) {
    return e.art == steuer_art::knopf || e.art == steuer_art::standardknopf;
}

// A control's text as a script names it: without the blanks around it and
// without the "&" of its mnemonic.
std::string knapp(const std::string& text) {
    // Every "&" is dropped and only spaces are trimmed, not tabs: "  &Abbrechen " becomes
    // "Abbrechen", and a text of blanks becomes empty.
    std::string s;
    for (char c : text)
        if (c != '&') s.push_back(c);
    const auto anfang = s.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return s.substr(anfang, s.find_last_not_of(' ') - anfang + 1);
}

// A control named by its id or by its text; -1 when there is none.
int finde_element(const kopflos::dialog_zustand& d, const std::string& name) {
    // A number counts as an id only if such a control exists; otherwise it is compared as text,
    // and the first control in tab order with that text wins.
    if (auto n = als_zahl(name); n && d.elemente.count(*n)) return *n;
    for (int id : d.reihenfolge)
        if (knapp(d.elemente.at(id).text) == name) return id;
    return -1;
}

// The button that ends a dialog: "OK" is also the default button and
// "Abbruch" the cancel button, whatever their texts.
int finde_taste(const kopflos::dialog_zustand& d, const std::string& name) {
    // If no OK id or default button exists, the name is looked up as an ordinary control below.
    if (name == "OK") {
        if (d.elemente.count(ID_OK)) return ID_OK;
        for (int id : d.reihenfolge)
            if (d.elemente.at(id).art == steuer_art::standardknopf) return id;
    }
    if (name == "Abbruch") {
        if (d.elemente.count(ID_ABBRECHEN)) return ID_ABBRECHEN;
        for (int id : d.reihenfolge)
            if (ist_knopf(d.elemente.at(id)) &&
                (knapp(d.elemente.at(id).text) == "Abbrechen" || knapp(d.elemente.at(id).text) == "Abbruch"))
                return id;
    }
    return finde_element(d, name);
}

void setze_feld(hwnd dlg, const kopflos::dialog_zustand& d, const std::string& feld, const std::string& wert,
                int zeile) {
    // Prefix for every error message, naming the dialog id and the script line of the answer.
    const std::string wo = "Dialog " + std::to_string(d.id) + " (Skriptzeile " + std::to_string(zeile) + "): ";
    // klick=KNOPF presses a button that leaves the dialog open ("----->", "ok").
    if (feld == "klick") {
        // A name no button matches is passed on to klicke as -1.
        if (!kopflos::klicke(dlg, finde_taste(d, wert))) throw abbruch{wo + "kein Knopf " + wert};
        return;
    }
    const int id = finde_element(d, feld);
    if (id < 0) throw abbruch{wo + "kein Feld " + feld};
    const kopflos::steuer_zustand& e = d.elemente.at(id);
    bool gut = true;
    switch (e.art) {
        case steuer_art::haken:
        case steuer_art::radio: {
            // Clicks only when the state must change; a radio button can only be switched on,
            // because switching one on is what turns the others off.
            if (wert != "an" && wert != "aus") throw abbruch{wo + "Feld " + feld + " braucht an oder aus"};
            const bool an = wert == "an";
            if (e.haken != an) {
                if (e.art == steuer_art::radio && !an) throw abbruch{wo + "ein Optionsfeld wird durch ein anderes aus"};
                gut = kopflos::klicke(dlg, id);
            }
            break;
        }
        case steuer_art::liste: {
            // Selects the first line whose text equals the value exactly, by its index in the
            // list.
            const auto zeile_it = std::find(e.zeilen.begin(), e.zeilen.end(), wert);
            if (zeile_it == e.zeilen.end()) throw abbruch{wo + "kein Eintrag \"" + wert + "\" in Feld " + feld};
            gut = kopflos::waehle_zeile(dlg, id, static_cast<int>(zeile_it - e.zeilen.begin()));
            break;
        }
        // Every other kind of control gets the value typed as text.
        default: gut = kopflos::tippe_text(dlg, id, wert); break;
    }
    if (!gut) throw abbruch{wo + "Feld " + feld + " ist nicht bedienbar"};
}

}  // namespace

// Example: the text a"b followed by a line break becomes "a\"b\n" with its quotes; other control
// characters stay as they are.
std::string in_anfuehrung(const std::string& text) {
    std::string s = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') s.push_back('\\');
        if (c == '\n') {
            s += "\\n";
            continue;
        }
        s.push_back(c);
    }
    return s + "\"";
}

void antworten::pruefe_erwartung(const kopflos::box& b) {
    // With no expectations queued, boxes are not checked; each expectation is used up by exactly
    // one box or choice.
    if (erwartungen_.empty()) return;
    const erwartung e = erwartungen_.front();
    erwartungen_.pop_front();
    // The text must match exactly; the title is compared only when the expectation gives one.
    if (e.text != b.text || (e.titel && *e.titel != b.titel))
        throw abbruch{"erwartet " + (e.titel ? in_anfuehrung(*e.titel) + " " : std::string()) + in_anfuehrung(e.text) +
                      ", gezeigt " + in_anfuehrung(b.titel) + " " + in_anfuehrung(b.text)};
}

std::optional<int> antworten::beantworte_box(const kopflos::box& b) {
    // The BOX line is written before anything else, so it also appears for boxes shown during the
    // start phase or just before an abort.
    aus_ << "BOX " << box_art(b.art) << " " << in_anfuehrung(b.titel) << " " << in_anfuehrung(b.text) << std::endl;
    if (start_) return std::nullopt;
    pruefe_erwartung(b);
    // A button-number answer belongs to a choice dialog, so here it counts as no answer.
    if (boxen_.empty() || boxen_.front().knopf_nummer)
        throw abbruch{"keine Antwort fuer die Box " + in_anfuehrung(b.text)};
    const box_antwort a = boxen_.front();
    if (!hat_knopf(b.art, a.antwort))
        throw abbruch{"die Antwort " + a.wort + " passt nicht zur Box " + in_anfuehrung(b.text)};
    // The answer is removed only after it proved to fit; after an abort it stays listed as unused.
    boxen_.pop_front();
    return a.antwort;
}

bool antworten::beantworte_auswahl(hwnd dlg, int id) {
    const kopflos::dialog_zustand* d = zustand_von(dlg, id);
    if (!d) return false;
    const kopflos::box b{0, d->titel, auswahl_text(*d), 0, 0};
    aus_ << "BOX auswahl " << in_anfuehrung(b.titel) << " " << in_anfuehrung(b.text) << std::endl;
    pruefe_erwartung(b);
    if (boxen_.empty() || !boxen_.front().knopf_nummer)
        throw abbruch{"keine Antwort fuer die Auswahl " + in_anfuehrung(b.text)};
    // Button numbers start at 1: answer 2 clicks IDC_AUSWAHL_KNOPF_1 + 1, the second button.
    const int knopf = IDC_AUSWAHL_KNOPF_1 + boxen_.front().antwort - 1;
    if (!kopflos::klicke(dlg, knopf))
        throw abbruch{"die Auswahl " + in_anfuehrung(b.text) + " hat keinen Knopf " + boxen_.front().wort};
    boxen_.pop_front();
    return true;
}

bool antworten::beantworte_dialog(hwnd dlg, int id) {
    if (start_) return false;
    // A choice dialog takes a queued dialog answer first; only when none is queued for its id does
    // it use the box queue.
    if (ist_auswahl(id) && dialoge_[id].empty()) return beantworte_auswahl(dlg, id);
    auto& schlange = dialoge_[id];
    if (schlange.empty()) throw abbruch{"keine Antwort fuer Dialog " + std::to_string(id)};
    const dialog_antwort a = schlange.front();
    // The answer is used up before the state is looked up, so it is gone even when false is
    // returned.
    schlange.pop_front();
    const kopflos::dialog_zustand* d = zustand_von(dlg, id);
    if (!d) return false;
    // The state is read again for each field and for the end button, so each step sees what the
    // steps before it changed.
    for (const auto& [feld, wert] : a.felder) setze_feld(dlg, *zustand_von(dlg, id), feld, wert, a.zeile);
    const int taste = finde_taste(*zustand_von(dlg, id), a.taste);
    if (taste < 0 || !kopflos::klicke(dlg, taste))
        throw abbruch{"Dialog " + std::to_string(id) + " (Skriptzeile " + std::to_string(a.zeile) + "): kein Knopf " +
                      a.taste};
    return true;
}

bool antworten::beantworte_datei(datei_dialog_wahl& wahl) {
    if (dateien_.empty()) throw abbruch{"keine Antwort fuer den Dateidialog " + in_anfuehrung(wahl.titel)};
    const std::optional<std::string> pfad = dateien_.front();
    dateien_.pop_front();
    // A queued nullopt answers the dialog with cancel.
    if (!pfad) return false;
    wahl.name = *pfad;
    return true;
}

bool antworten::beantworte_druck(druck_wahl& wahl) {
    if (drucke_.empty()) throw abbruch{"keine Antwort fuer den Druckdialog"};
    const std::optional<druck_wahl> a = drucke_.front();
    drucke_.pop_front();
    if (!a) return false;
    wahl.pdf_datei = a->pdf_datei;
    wahl.kopien = a->kopien;
    wahl.sortiert = a->sortiert;
    return true;
}

bool antworten::beantworte_schrift(schrift_dialog_wahl& wahl) {
    if (schriften_.empty()) throw abbruch{"keine Antwort fuer den Schriftdialog"};
    const std::optional<schrift_dialog_wahl> a = schriften_.front();
    schriften_.pop_front();
    if (!a) return false;
    wahl.name = a->name;
    wahl.punkte = a->punkte;
    return true;
}

// The lambdas keep this, so the antworten object has to outlive the returned answerer.
kopflos::antwortgeber antworten::geber() {
    kopflos::antwortgeber g;
    g.box = [this](const kopflos::box& b) { return beantworte_box(b); };
    g.dialog = [this](hwnd dlg, int id) { return beantworte_dialog(dlg, id); };
    g.datei = [this](datei_dialog_wahl& w) { return beantworte_datei(w); };
    g.druck = [this](druck_wahl& w) { return beantworte_druck(w); };
    g.schrift = [this](schrift_dialog_wahl& w) { return beantworte_schrift(w); };
    return g;
}

void antworten::melde_unbenutzte() {
    for (const box_antwort& a : boxen_) aus_ << "UNBENUTZT antworte " << a.wort << std::endl;
    for (const auto& [id, schlange] : dialoge_)
        for (std::size_t k = 0; k < schlange.size(); ++k) aus_ << "UNBENUTZT dialog " << id << std::endl;
    // Cancel answers are listed as "abbrechen"; dialog answers only by their id.
    for (const auto& d : dateien_) aus_ << "UNBENUTZT datei " << (d ? *d : std::string("abbrechen")) << std::endl;
    for (const erwartung& e : erwartungen_) aus_ << "UNBENUTZT erwarte " << in_anfuehrung(e.text) << std::endl;
    for (const auto& d : drucke_) aus_ << "UNBENUTZT drucke " << (d ? d->pdf_datei : std::string("abbrechen")) << std::endl;
    for (const auto& s : schriften_) aus_ << "UNBENUTZT schrift " << (s ? s->name : std::string("abbrechen")) << std::endl;
}

}  // namespace zebo::skript
