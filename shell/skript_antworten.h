// The answers a script queues for what the workbench will ask: message-box
// answers, dialog answers by dialog id and file-dialog answers, each queue in
// the order written. They are handed to the headless backend's answerer.
#pragma once

#include <deque>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plattform/kopflos/kopflos.h"

namespace zebo::skript {

// The run must stop: a box or dialog came without an answer, or a check failed.
struct abbruch {
    std::string meldung;
};

struct dialog_antwort {
    std::vector<std::pair<std::string, std::string>> felder;  // control (id or text) = value
    std::string taste;                                      // the button that ends it
    int zeile = 0;                                          // of the script, for messages
};

struct box_antwort {
    int antwort = 0;      // plattform::ID_* or, for a choice box, its button number
    bool knopf_nummer = false;
    std::string wort;     // as written, for the report of unused answers
};

struct erwartung {
    std::optional<std::string> titel;
    std::string text;
};

class antworten {
public:
    explicit antworten(std::ostream& aus) : aus_(aus) {}

    void box(box_antwort a) { boxen_.push_back(std::move(a)); }
    void dialog(int id, dialog_antwort a) { dialoge_[id].push_back(std::move(a)); }
    void datei(std::optional<std::string> pfad) { dateien_.push_back(std::move(pfad)); }
    // A file answer for the command about to run, before every waiting one;
    // vergiss_vorne drops it again when that command asked for no file.
    void datei_vorne(std::string pfad) {
        dateien_.push_front(std::move(pfad));
        vorne_groesse_ = dateien_.size();
    }
    void vergiss_vorne() {
        if (dateien_.size() == vorne_groesse_ && !dateien_.empty()) dateien_.pop_front();
        vorne_groesse_ = 0;
    }
    void erwarte(erwartung e) { erwartungen_.push_back(std::move(e)); }
    // Answers for the print and font dialogs; nullopt cancels.
    void druck(std::optional<plattform::druck_wahl> w) { drucke_.push_back(std::move(w)); }
    void schrift(std::optional<plattform::schrift_dialog_wahl> w) { schriften_.push_back(std::move(w)); }

    // While the frame starts, the size and start dialogs take their defaults.
    void start_phase(bool an) { start_ = an; }

    // The answerer for the headless backend; throws `abbruch`.
    plattform::kopflos::antwortgeber geber();

    // "UNBENUTZT ..." lines for answers nobody took.
    void melde_unbenutzte();

private:
    std::optional<int> beantworte_box(const plattform::kopflos::box& b);
    bool beantworte_dialog(plattform::hwnd dlg, int id);
    bool beantworte_datei(plattform::datei_dialog_wahl& wahl);
    bool beantworte_auswahl(plattform::hwnd dlg, int id);
    bool beantworte_druck(plattform::druck_wahl& wahl);
    bool beantworte_schrift(plattform::schrift_dialog_wahl& wahl);
    void pruefe_erwartung(const plattform::kopflos::box& b);

    std::ostream& aus_;
    bool start_ = false;
    std::deque<box_antwort> boxen_;
    std::map<int, std::deque<dialog_antwort>> dialoge_;
    std::deque<std::optional<std::string>> dateien_;
    std::deque<erwartung> erwartungen_;
    std::deque<std::optional<plattform::druck_wahl>> drucke_;
    std::deque<std::optional<plattform::schrift_dialog_wahl>> schriften_;
    std::size_t vorne_groesse_ = 0;
};

// A text in double quotes with \", \\ and \n, as the script writes it.
std::string in_anfuehrung(const std::string& text);

}  // namespace zebo::skript
