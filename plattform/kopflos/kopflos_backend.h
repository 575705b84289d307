// The headless backend's class and its state (inside the backend only).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plattform/backend.h"
#include "plattform/kopflos/kopflos.h"

namespace plattform::kopflos {

// Deterministic metrics.
constexpr int BILDSCHIRM_BREITE = 1280, BILDSCHIRM_HOEHE = 1024;
// These are the fixed values system_metrik and farb_tiefe return, so sizes that tests compute come
// out the same on every run.
constexpr int TITEL_HOEHE = 20, RAHMEN_BREITE = 4, RAHMEN_HOEHE = 4, MENUE_HOEHE = 20;
constexpr int VSCROLL_BREITE = 16, HSCROLL_HOEHE = 16, FARB_TIEFE = 32;
// LEISTEN_HOEHE is the height erzeuge_werkzeugleiste gives a new tool bar; a bar that was sized
// first keeps the height it was given instead.
constexpr int LEISTEN_HOEHE = 23, STATUS_HOEHE = 20;
// The printer: an A4 page at 300 dpi.
constexpr int DRUCK_DPI = 300, DRUCK_BREITE = 2480, DRUCK_HOEHE = 3508;

// The state of one window, kept in zustand::fenster under its hwnd; the backend methods change it
// in place and the test queries read it back.
struct fenster_zustand {
    // Only fenster_art::eigenstaendig windows are told of a size change when their menu, tool bars
    // or status bar change.
    fenster_art art = fenster_art::text_kind;
    unsigned stil = 0;
    bool hat_menue = false;  // own top-level windows with a menu bar (class menu or setze_menue)
    rechteck normal;         // the restored rectangle
    bool sichtbar = false, minimiert = false, maximiert = false;
    // Set once a window has been shown; before that, bars_geaendert sends no N_GROESSE for it.
    bool je_gezeigt = false;
    bool ungueltig = true;
    // Created per window, so the list is never null; Aufzeichner devices made for this window,
    // such as the one for an owner-drawn button, append their drawing records to it.
    std::shared_ptr<std::vector<std::string>> zeichnungen = std::make_shared<std::vector<std::string>>();
    // finde_scroll creates an entry with operator[] the first time an axis is set, while the
    // scroll_leiste query returns a default state without adding one.
    std::map<int, scroll_zustand> scroll;  // by achse
};

// One tool bar. Its id can be UNBENANNT while a first bar has only been sized, and
// setze_leisten_hoehe never stores a negative height.
struct leisten_zustand {
    int id = 0;
    int hoehe = 0;
    // Only a count of the separators added; their positions among the buttons are not kept.
    int trenner = 0;
};

// The bars of a top-level window: the frame's, or an own window's (graphics).
struct rahmen_zustand {
    // Until setze_menue sets this, menue_ist_aktiv and menue_hat_haken answer false for every
    // command.
    bool hat_menue = false;
    menue_vorlage menue;
    // A command missing from the map counts as enabled; setze_menue clears this map and haken, so
    // a new menu starts with all commands enabled and unchecked.
    std::map<int, bool> aus;    // disabled commands
    // A command missing from the map counts as unchecked.
    std::map<int, bool> haken;  // checked commands
    std::vector<leisten_zustand> leisten;  // in the order made, stacked from the top
    // Each button stores the real id of its bar in knopf::leiste; lookups by command take the
    // first match in the order added, across all bars.
    std::vector<knopf> knoepfe;            // of every tool bar
    // statusleiste_text ignores new text until erzeuge_statusleiste has set this.
    bool hat_status = false;
    std::string status_text;
    std::vector<int> fortschritte;  // every value given to the progress bar, in order
};
// Sums the heights of all bars, the unnamed one included; leisten_hoehe uses it for ALLE_LEISTEN.
int gesamt_leisten_hoehe(const rahmen_zustand& r);

// All the state of the headless backend, reached through z(); the backend methods write it and the
// test queries in the kopflos namespace read and script it.
struct zustand {
    std::map<hwnd, fenster_zustand> fenster;
    std::map<hwnd, rahmen_zustand> rahmen;
    std::vector<hwnd> fokus_folge;  // text windows, most recently focused last

    std::vector<box> boxen;
    std::deque<int> antworten;

    std::map<int, std::deque<std::function<void(hwnd)>>> skripte;
    std::vector<int> gezeigte, unskriptierte;
    std::deque<std::pair<dialog_zustand, dialog_prozedur>> dialoge;  // in order shown; stable addresses

    // A single caret for the whole program: erzeuge_caret replaces it, and the other caret calls
    // act only for the window that owns it.
    caret_zustand caret;
    // Running timers by window and id, holding the interval in milliseconds; setting one again
    // overwrites the interval, and timers fire only through feuere_zeitgeber.
    std::map<std::pair<hwnd, int>, int> zeitgeber;
    // Counts piep calls, read back by piep_zahl.
    int piepse = 0;
    punkt maus;
    bool warte_cursor = false;
    // Returned by modifikatoren and set only by the test query setze_modifikatoren.
    int mods = 0;
    // The callbacks pruefe_fds runs, by watched descriptor.
    std::map<int, std::function<void()>> fds;
    // Each file dialog takes the front script; with none queued, geber.datei answers if set,
    // otherwise the dialog counts as cancelled.
    std::deque<std::function<bool(datei_dialog_wahl&)>> datei_skripte;
    // Every file dialog request as it was passed in, before a script could change it.
    std::vector<datei_dialog_wahl> datei_dialoge;
    std::deque<std::function<bool(schrift_dialog_wahl&)>> schrift_skripte;
    // Colour dialogs have no fallback in geber, so with this queue empty they are cancelled.
    std::deque<std::function<bool(farbe&)>> farb_skripte;
    // The fallback answerers for file, font and print dialogs, asked only when the matching script
    // queue is empty.
    antwortgeber geber;
    std::deque<std::function<bool(druck_wahl&)>> druck_skripte;
    // Every print dialog request as passed in, recorded before it is answered.
    std::vector<druck_wahl> druck_dialoge;
    std::vector<std::pair<druck_wahl, std::shared_ptr<std::vector<std::string>>>> auftraege;
    druck_abbruch_zustand druck_abbruch;
    int druck_abbruch_nach = -1;  // queries until the button is pressed; -1: never
    ablage_inhalt ablage;
    std::vector<ablage_inhalt> ablage_gesetzt;
    // The drawing list for devices that have no window state to record into, so drawing code
    // always has a list to write to.
    std::shared_ptr<std::vector<std::string>> verworfen = std::make_shared<std::vector<std::string>>();
};

// Sends N_GROESSE with the window's state and client size now.
void melde_groesse(hwnd h, fenster_zustand& f);

// The state of the installed headless backend.
zustand& z();
// Returns null for an unknown window; every caller here checks before use.
fenster_zustand* finde_fenster(hwnd h);
// Returns null when the window has no bar state, and then each menu, tool bar and status bar
// method does nothing and each query answers false, 0 or empty.
rahmen_zustand* finde_rahmen(hwnd h);
// The frame a window belongs to (itself for a frame; 0 for none).
hwnd rahmen_von(hwnd h);
dialog_zustand* finde_dialog(hwnd dlg);
steuer_zustand* finde_element(hwnd dlg, int id);
// Polls the watched descriptors without waiting and runs the callbacks of the ready ones.
void pruefe_fds();

// Implements Backend without real windows: each override only reads and writes z(), so tests can
// drive the program and then inspect what it did.
class KopflosBackend final : public Backend {
public:
    bool fenster_erzeugen(fenster_daten& rec) override;
    void fenster_zerstoeren(hwnd h) override;
    void setze_titel(hwnd h, const std::string& t) override;
    void zeige(hwnd h, zeige_modus m) override;
    bool ist_minimiert(hwnd h) override;
    bool ist_maximiert(hwnd h) override;
    bool ist_sichtbar(hwnd h) override;
    void bewege(hwnd h, rechteck r) override;
    rechteck fenster_rechteck(hwnd h) override;
    rechteck client_rechteck(hwnd h) override;
    rechteck text_bereich(hwnd rahmen) override;
    void setze_fokus(hwnd h) override;
    hwnd aktives_kind(hwnd rahmen) override;
    void invalidiere(hwnd h) override;
    void aktualisiere(hwnd h) override;
    void scrolle(hwnd h, int dx, int dy, rechteck bereich) override;

    void setze_menue(hwnd rahmen, const menue_vorlage& m) override;
    void menue_aktivieren(hwnd rahmen, int befehl, bool an) override;
    void menue_haken(hwnd rahmen, int befehl, bool an) override;
    bool menue_ist_aktiv(hwnd rahmen, int befehl) override;
    bool menue_hat_haken(hwnd rahmen, int befehl) override;

    int erzeuge_werkzeugleiste(hwnd rahmen, int id) override;
    void leiste_standardknopf(hwnd rahmen, int leiste, standard_bild b, int befehl) override;
    void leiste_trenner(hwnd rahmen, int leiste) override;
    void leiste_textknopf(hwnd rahmen, int leiste, int befehl, const std::string& text, rechteck lage) override;
    void leiste_eigenknopf(hwnd rahmen, int leiste, int befehl, rechteck lage) override;
    void leiste_knopf_aktivieren(hwnd rahmen, int befehl, bool an) override;
    bool leiste_knopf_ist_aktiv(hwnd rahmen, int befehl) override;
    void leiste_knopf_text(hwnd rahmen, int befehl, const std::string& text) override;
    void leiste_knopf_neu_zeichnen(hwnd rahmen, int befehl) override;
    void setze_leisten_hoehe(hwnd rahmen, int leiste, int hoehe) override;
    int leisten_hoehe(hwnd rahmen, int leiste) override;
    void erzeuge_statusleiste(hwnd rahmen, int id, const std::string& text) override;
    void statusleiste_text(hwnd rahmen, const std::string& text) override;
    std::string statusleiste_text(hwnd rahmen) override;
    void statusleiste_fortschritt(hwnd rahmen, int prozent) override;

    int meldungs_box(hwnd besitzer, const std::string& text, const std::string& titel, unsigned art) override;
    int dialog_box(hwnd dlg, const dialog_vorlage& v, hwnd besitzer, dialog_prozedur p) override;
    void dlg_ende(hwnd dlg, int code) override;
    void dlg_setze_text(hwnd dlg, int id, const std::string& text) override;
    std::string dlg_text(hwnd dlg, int id) override;
    void dlg_setze_haken(hwnd dlg, int id, bool an) override;
    bool dlg_haken(hwnd dlg, int id) override;
    void dlg_aktivieren(hwnd dlg, int id, bool an) override;
    void dlg_zeigen(hwnd dlg, int id, bool an) override;
    void dlg_fokus(hwnd dlg, int id) override;
    void dlg_liste_leeren(hwnd dlg, int id) override;
    void dlg_liste_hinzu(hwnd dlg, int id, const std::string& zeile) override;
    int dlg_liste_anzahl(hwnd dlg, int id) override;
    std::string dlg_liste_zeile(hwnd dlg, int id, int index) override;
    int dlg_liste_auswahl(hwnd dlg, int id) override;
    void dlg_liste_waehle(hwnd dlg, int id, int index) override;
    void dlg_schieber(hwnd dlg, int id, int min, int max, int pos) override;
    int dlg_schieber_pos(hwnd dlg, int id) override;

    bool datei_dialog(hwnd besitzer, datei_dialog_wahl& wahl) override;
    bool schrift_dialog(hwnd besitzer, schrift_dialog_wahl& wahl) override;
    bool farb_dialog(hwnd besitzer, farbe& f) override;
    bool druck_dialog(hwnd besitzer, druck_wahl& wahl) override;
    std::unique_ptr<Geraet> drucker_geraet(const druck_wahl& wahl) override;
    void oeffne_druck_abbruch(hwnd besitzer, const std::string& titel, const std::string& text) override;
    bool druck_abgebrochen() override;
    void schliesse_druck_abbruch() override;

    std::unique_ptr<Geraet> hole_geraet(hwnd h) override;
    std::unique_ptr<Geraet> mess_geraet() override;
    void erzeuge_caret(hwnd h, int breite, int hoehe) override;
    void setze_caret_pos(hwnd h, int x, int y) override;
    void zeige_caret(hwnd h, bool an) override;
    void zerstoere_caret(hwnd h) override;
    void setze_scroll_bereich(hwnd h, achse a, int min, int max) override;
    void setze_scroll_pos(hwnd h, achse a, int pos) override;
    int scroll_pos(hwnd h, achse a) override;
    void scroll_leiste_aktivieren(hwnd h, achse a, bool an) override;

    void ablage_setzen(const ablage_inhalt& i) override;
    bool ablage_hat_text() override;
    bool ablage_hat_bild() override;
    std::optional<std::string> ablage_text() override;
    std::optional<bild> ablage_raster() override;
    std::optional<metadatei> ablage_metadatei(const std::string& format) override;

    int system_metrik(metrik m) override;
    int farb_tiefe() override;
    void setze_mauszeiger_pos(int x, int y) override;
    void warte_cursor(bool an) override;
    void piep() override;
    void setze_zeitgeber(hwnd h, int id, int ms) override;
    void beende_zeitgeber(hwnd h, int id) override;
    int modifikatoren() override;

    void warte() override;
    void wecke() override;
    void beobachte_fd(int fd, std::function<void()> bereit) override;
};

}  // namespace plattform::kopflos
