// The plug-in registry. Every subsystem describes in one `teil` record what it
// adds to the frame and to the text windows: the frame commands it owns, the
// text-window commands, the hooks of clicks, keys, painting, loading, closing
// and line changes, the registered messages it answers, the services it
// offers to its siblings, and its reset. Each subsystem registers its record
// once at start-up (shell/teile_anmelden.cpp); the frame and the text view
// call the hooks through the functions below and never know the subsystems.
//
// Every hook is optional. Where a hook answers "taken" (true), the first part
// in registration order that takes it ends the call.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plattform/geraet.h"
#include "plattform/plattform.h"

namespace zebo {

// Lines of window `id` changed: from line `erste` on, `entfernt` lines went
// and `eingefuegt` lines came in their place (both 0: lines changed in place).
struct zeilen_aenderung {
    int id = -1;
    std::int64_t erste = 0;
    std::int64_t entfernt = 0;
    std::int64_t eingefuegt = 0;
};

// A click on a mask button, handed to its action: the kind (1..23, the halves
// of an "r" button 19 and 20), the window, the button's line and marker column,
// and the normal bitmap that repaints the button after the action.
struct knopf_klick {
    int art = 0;
    int id = -1;
    std::int64_t zeile = 0;
    std::int32_t spalte = 0;
    int bitmap = 0;
};

using nachrichten_handler = std::function<void(plattform::hwnd h, plattform::wparam wp, plattform::lparam lp)>;

struct teil {
    std::string name;
    // The window classes of the part's windows, registered by the program entry.
    std::vector<plattform::fenster_klasse> klassen;

    // ------------------------------------------------------------ commands
    // Frame commands this part owns (menu, accelerator, tool bar).
    std::vector<int> rahmen_befehle;
    std::function<void(int befehl)> rahmen_befehl;
    // A command the frame forwarded to the active text window id; true = handled.
    std::function<bool(int id, int befehl)> text_befehl;
    // Registered messages (by name) sent or posted to the frame or to a text window.
    std::vector<std::pair<std::string, nachrichten_handler>> rahmen_nachrichten;
    std::vector<std::pair<std::string, nachrichten_handler>> text_nachrichten;

    // ----------------------------------------------------- text-view hooks
    // Keys and typed characters while the write lock or data entry is on; true = taken.
    std::function<bool(int id, int taste)> masken_taste;
    std::function<bool(int id, int code)> masken_zeichen;
    // After a typed character (word wrap).
    std::function<void(int id)> nach_zeichen;
    // A number-pad key (TASTE_ZIFFERNBLOCK_*) while "Tabellen-Rahmen zeichnen"
    // is on; true = taken (the character the key produces is then dropped).
    std::function<bool(int id, int taste)> tabellen_taste;
    // A left click at the caret of the active window, on a line that exists; true = taken.
    std::function<bool(int id)> klick;
    // The left button went up in the active window id; true = taken.
    std::function<bool(int id)> klick_los;
    std::function<void(int id)> doppelklick;
    // Shift-click: lines von..bis become the marked block.
    std::function<void(int id, std::int64_t von, std::int64_t bis)> zeilen_markieren;
    // Ctrl/Alt/Ctrl+Alt click at the caret: ends of block, line piece, rectangle.
    std::function<void(int id, bool strg, bool alt)> marke_klick;
    // Escape: the marks go.
    std::function<void()> markierungen_entfernen;
    // Drawn over line `zeile` of window id after the line painter painted it at y.
    std::function<void(int id, std::int64_t zeile, plattform::Geraet& g, int y)> zeile_gemalt;
    // Paints line `zeile` of window id at y itself, its strip already cleared in
    // the window's background; true = painted (the line painter then draws no text).
    std::function<bool(int id, std::int64_t zeile, plattform::Geraet& g, int y)> zeile_malen;
    // "Gehe zu Zeile" in window id; true = the part jumped itself.
    std::function<bool(int id)> gehe_zu;

    // ------------------------------------------------------ window events
    // A text was loaded into window id (before it is first painted).
    std::function<void(int id)> geladen;
    // Window id was closed: its slot is free, its native window not yet destroyed.
    std::function<void(int id)> schliessen;
    // Lines were removed or inserted (see zeilen_aenderung).
    std::function<void(const zeilen_aenderung& a)> zeilen_geaendert;

    // ------------------------------------------- services for the siblings
    // Applies the option boxes of a short program in window id to its text.
    std::function<void(int id)> kurzprogramm_optionen;
    // The data number of the short program in window id; -1 when none.
    std::function<int(int id)> daten_nummer;
    // Opens a graphics window owned by text window id for the graph whose
    // button is on line `zeile`; false when it could not be opened.
    std::function<bool(int id, int zeile)> grafik_oeffnen;
    // Line `zeile` of window `fenster_id` lies in the protected range of a
    // data-entry window, where line commands are refused.
    std::function<bool(int fenster_id, long zeile)> ist_geschuetzt;
    // The action of a mask button that was clicked (the button actions offer it).
    std::function<void(const knopf_klick& k)> knopf_aktion;
    // Clears the input field under the caret of window id (the line-piece delete
    // under the write lock); false after its message when the caret is in none.
    std::function<bool(int id)> feld_leeren;
    // A picture of the mask in window id lies only partly in lines anfang..ende.
    std::function<bool(int id, std::int64_t anfang, std::int64_t ende)> bild_teilweise_im_block;

    // Back to the state of a fresh start (a frame started again, tests).
    std::function<void()> zuruecksetzen;
};

// Registers a part; a part of the same name is replaced (a frame started again).
void melde_teil_an(teil t);
// Removes a part (tests).
void melde_teil_ab(const std::string& name);
const std::vector<teil>& angemeldete_teile();

namespace teile {

// The owner of frame command `befehl` handles it; false when no part owns it.
bool rahmen_befehl(int befehl);
bool text_befehl(int id, int befehl);
// A registered message `msg` to the frame / a text window; false when no part answers it.
bool rahmen_nachricht(plattform::hwnd h, unsigned msg, plattform::wparam wp, plattform::lparam lp);
bool text_nachricht(plattform::hwnd h, unsigned msg, plattform::wparam wp, plattform::lparam lp);

bool masken_taste(int id, int taste);
bool masken_zeichen(int id, int code);
void nach_zeichen(int id);
bool tabellen_taste(int id, int taste);
bool klick(int id);
bool klick_los(int id);
void doppelklick(int id);
void zeilen_markieren(int id, std::int64_t von, std::int64_t bis);
void marke_klick(int id, bool strg, bool alt);
void markierungen_entfernen();
void zeile_gemalt(int id, std::int64_t zeile, plattform::Geraet& g, int y);
bool zeile_malen(int id, std::int64_t zeile, plattform::Geraet& g, int y);
bool gehe_zu(int id);

void geladen(int id);
void schliessen(int id);
void zeilen_geaendert(const zeilen_aenderung& a);

// The services: nothing happens (-1, false) when no part offers them.
bool hat_kurzprogramm_optionen();
void kurzprogramm_optionen(int id);
int daten_nummer(int id);
bool hat_grafik_oeffnen();
bool grafik_oeffnen(int id, int zeile);
bool hat_ist_geschuetzt();
bool ist_geschuetzt(int fenster_id, long zeile);  // true when any part says so
bool hat_knopf_aktion();
// False when no part offers the button actions.
bool knopf_aktion(const knopf_klick& k);
// False when no part offers it (nothing happens then).
bool feld_leeren(int id);
bool bild_teilweise_im_block(int id, std::int64_t anfang, std::int64_t ende);

// Every part's reset, in registration order.
void zuruecksetzen();

}  // namespace teile

}  // namespace zebo
