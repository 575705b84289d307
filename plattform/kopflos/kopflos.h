// The headless backend: deterministic metrics, every box and dialog recorded
// and answered from scripts, drawing recorded as readable lines. Tests install
// it, drive the Parts through the platform functions and check what the user
// would have seen.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plattform/ablage.h"
#include "plattform/plattform.h"

namespace plattform::kopflos {

// Installs a fresh headless backend, drops every window, class, queued
// message and script.
void installiere();

// Exit code of nachrichten_schleife when nothing is queued and nothing can
// arrive any more (the headless loop never blocks).
constexpr int LEERLAUF = -1;

// Dispatches posted messages and polls watched descriptors until the queue is
// empty (at most 100000 messages). False when a quit was dispatched.
bool pumpe();

// ------------------------------------------------------------- message boxes
struct box {
    unsigned art = 0;
    std::string titel;
    std::string text;
    hwnd besitzer = 0;
    int antwort = 0;
};
const std::vector<box>& boxen();
void boxen_leeren();
std::string letzte_box_text();  // empty when no box was shown
// Queues the answer for a coming box. A box takes the first queued answer
// only when it has that button (an OK box takes only ID_OK); otherwise the
// answer waits for the next box. Without one: ID_OK, or ID_JA for questions.
void antworte(int id);
int offene_antworten();

// ---------------------------------------------------------- standard dialogs
// Scripts answer the coming file, font and colour dialogs in order: a script
// fills in the choice and returns true (chosen) or false (cancelled). Without
// a script the dialog counts as cancelled. Every file dialog is recorded as it
// was asked (before the script changed it).
void skript_datei_dialog(std::function<bool(datei_dialog_wahl&)> f);
const std::vector<datei_dialog_wahl>& datei_dialoge();
void skript_schrift_dialog(std::function<bool(schrift_dialog_wahl&)> f);
void skript_farb_dialog(std::function<bool(farbe&)> f);
// The print dialog likewise; every print dialog is recorded as it was asked.
void skript_druck_dialog(std::function<bool(druck_wahl&)> f);
const std::vector<druck_wahl>& druck_dialoge();

// ------------------------------------------------------------------ printing
// Every printer device made is a job: its choice and the lines its device
// recorded (an A4 page at 300 dpi; pages counted by seite_ende).
struct druckauftrag {
    druck_wahl wahl;
    std::vector<std::string> zeilen;
    int seiten = 0;
    bool verworfen = false;  // the job was abandoned (its device's verwerfen)
};
std::vector<druckauftrag> druckauftraege();
// The abort dialog of a running print job: open now, how often it was opened,
// its title, text and owner, and how often the job asked whether to stop.
struct druck_abbruch_zustand {
    bool offen = false;
    int geoeffnet = 0;
    std::string titel, text;
    hwnd besitzer = 0;
    int abfragen = 0;
    bool gedrueckt = false;
};
const druck_abbruch_zustand& druck_abbruch();
// The user presses the abort button when the job asks the n-th time (1 = the first).
void druecke_druck_abbruch_nach(int n);

// ------------------------------------------------------------------ answerer
// Where boxes and dialogs go that find no queued answer or script. Tests
// leave it unset (the defaults above apply); a program that drives the
// workbench from a script answers from its own queues and may stop the run.
struct antwortgeber {
    // Every box as it is shown; the answer, or nullopt for the default.
    std::function<std::optional<int>(const box& b)> box;
    // A dialog without a script, after N_INIT_DIALOG; false: it has no
    // answer (it is then cancelled).
    std::function<bool(hwnd dlg, int dialog_id)> dialog;
    // A file dialog without a script: true chosen, false cancelled.
    std::function<bool(datei_dialog_wahl& wahl)> datei;
    // A print or font dialog without a script: true chosen, false cancelled.
    std::function<bool(druck_wahl& wahl)> druck;
    std::function<bool(schrift_dialog_wahl& wahl)> schrift;
};
void setze_antwortgeber(antwortgeber a);

// ------------------------------------------------------------------- dialogs
struct steuer_zustand {
    steuer_art art = steuer_art::statisch;
    std::string text;
    bool haken = false;
    bool aktiv = true;
    bool sichtbar = true;
    std::vector<std::string> zeilen;  // list and combo boxes
    int auswahl = -1;
    int min = 0, max = 100, pos = 0;  // slider
    bool gruppe_anfang = false;       // a radio button that starts a new group
};
struct dialog_zustand {
    hwnd handle = 0;
    int id = 0;
    std::string titel;
    hwnd besitzer = 0;
    std::map<int, steuer_zustand> elemente;  // by control id
    std::vector<int> reihenfolge;            // control ids in template order
    int fokus_id = -1;
    bool beendet = false;
    int ergebnis = 0;
};
// A script runs once, for the next dialog of that id, after N_INIT_DIALOG.
void skript_dialog(int dialog_id, std::function<void(hwnd dlg)> f);
const std::vector<int>& gezeigte_dialoge();
const std::vector<int>& unskriptierte_dialoge();  // shown without a script (ended ID_ABBRECHEN)
// The most recently shown dialog, and the most recent one of an id (nullptr: none).
const dialog_zustand* letzter_dialog();
const dialog_zustand* letzter_dialog(int dialog_id);
// Clicks a button as the user would: check boxes toggle, radio buttons
// select within their group, then the procedure gets N_BEFEHL BN_GEKLICKT.
// A hidden or disabled control cannot be clicked: false.
bool klicke(hwnd dlg, int control_id);
// Types into an edit control: its text changes and EN_GEAENDERT follows.
bool tippe_text(hwnd dlg, int control_id, const std::string& text);
// Selects a list line (LBN_AUSWAHL) or double-clicks it (LBN_DOPPELKLICK).
bool waehle_zeile(hwnd dlg, int control_id, int index, bool doppelt = false);
// The close box: the procedure may handle ID_ABBRECHEN; else the dialog ends with it.
void schliesse_dialog(hwnd dlg);

// --------------------------------------------------------------------- menus
// Every query takes any top-level window: the frame or an own (graphics) window.
const menue_vorlage* menue(hwnd fenster);  // nullptr when none is set
// Chooses a menu item as the user would: only an enabled item of the menu;
// the command goes to the window the menu belongs to.
bool waehle_menue(hwnd fenster, int befehl);

// -------------------------------------------------------- tool bar, status bar
struct knopf {
    int befehl = 0;
    std::string text;
    rechteck lage;
    bool aktiv = true;
    bool eigen = false;     // owner-drawn
    bool standard = false;  // one of the standard pictures
    standard_bild bild = SB_NEU;
    int neu_gezeichnet = 0;
    int leiste = 0;         // id of the tool bar it is on
};
bool hat_werkzeugleiste(hwnd fenster);  // any
bool hat_werkzeugleiste(hwnd fenster, int leiste);
std::vector<int> werkzeugleisten(hwnd fenster);  // ids, from the top
std::vector<knopf> knoepfe(hwnd fenster);        // of all tool bars
std::vector<knopf> knoepfe(hwnd fenster, int leiste);
const knopf* finde_knopf(hwnd fenster, int befehl);
int trenner_zahl(hwnd fenster);  // of all tool bars
int trenner_zahl(hwnd fenster, int leiste);
// Clicks an enabled tool-bar button: N_BEFEHL from the tool bar to its window.
bool klicke_knopf(hwnd fenster, int befehl);
bool hat_statusleiste(hwnd fenster);
// Every value the window's progress bar was given, in order (-1 = hidden).
std::vector<int> statusleisten_fortschritte(hwnd fenster);

// -------------------------------------------------------------------- drawing
// Every line recorded by the devices of a window, in order.
const std::vector<std::string>& zeichnungen(hwnd h);
void zeichnungen_leeren(hwnd h);
bool ist_ungueltig(hwnd h);
// Paints every invalid window (what the real platform does when idle).
void zeichne_ungueltige();

// ----------------------------------------------------------------- clipboard
// What the clipboard holds now; everything this program put there, in order;
// and content put there as if another program had (not counted as put).
const ablage_inhalt& ablage();
const std::vector<ablage_inhalt>& ablage_gesetzt();
void ablage_von_aussen(const ablage_inhalt& i);

// ------------------------------------------------ caret, scroll bars, timers
struct caret_zustand {
    hwnd besitzer = 0;  // 0: no caret
    int breite = 0, hoehe = 0;
    int x = 0, y = 0;
    bool sichtbar = false;
};
const caret_zustand& caret();

struct scroll_zustand {
    int min = 0, max = 0, pos = 0;
    bool aktiv = true;
};
scroll_zustand scroll_leiste(hwnd h, achse a);

bool zeitgeber_laeuft(hwnd h, int id);
int zeitgeber_intervall(hwnd h, int id);  // 0 when not running
// Fires a running timer: the window gets N_ZEITGEBER now. False when not running.
bool feuere_zeitgeber(hwnd h, int id);

// ------------------------------------------------------------------ the rest
int piep_zahl();
punkt mauszeiger_pos();
bool warte_cursor_an();
void setze_modifikatoren(int mods);
// A key press as the keyboard gives it: key down (N_SYSTASTE_RUNTER with Alt)
// through the accelerator translation, then key up; modifiers held meanwhile.
void tippe_taste(hwnd h, int taste, int mods = 0);
// A character typed (control codes 1..26 for Ctrl+letter).
void tippe_zeichen(hwnd h, int code);
// A key with the character it produces (0: none), as the keyboard gives
// them: key down through the accelerator translation, the character only
// when the key did not become a command, key up. True when it became one.
bool druecke_taste(hwnd h, int taste, int mods, int zeichen);

}  // namespace plattform::kopflos
