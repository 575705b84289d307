// The interface between the generic platform core (plattform/kern) and a
// backend (plattform/qt, plattform/kopflos). The Parts never include this.
//
// The core owns the window records (class, procedure, words, owner, title,
// style), the handle numbers, send/post, the queue of posted messages,
// registered messages and accelerator translation. A backend owns what is
// native: the on-screen windows, menus, tool bar, status bar, boxes, dialogs,
// drawing devices, caret, scroll bars, timers and the waiting part of the loop.
#pragma once

#include <memory>
#include <string>

#include "plattform/ablage.h"
#include "plattform/plattform.h"

namespace plattform {

struct fenster_daten;  // the core's record of one window (kern/fenster.h)

constexpr int ERSTE_LEISTE = -1;
constexpr int ALLE_LEISTEN = -2;

class Backend {
public:
    virtual ~Backend() = default;

    // Native window for a new record; rec holds class, style, title, rect, owner.
    virtual bool fenster_erzeugen(fenster_daten& rec) = 0;
    virtual void fenster_zerstoeren(hwnd h) = 0;
    virtual void setze_titel(hwnd h, const std::string& t) = 0;
    virtual void zeige(hwnd h, zeige_modus m) = 0;
    virtual bool ist_minimiert(hwnd h) = 0;
    virtual bool ist_maximiert(hwnd h) = 0;
    virtual bool ist_sichtbar(hwnd h) = 0;
    virtual void bewege(hwnd h, rechteck r) = 0;
    virtual rechteck fenster_rechteck(hwnd h) = 0;
    virtual rechteck client_rechteck(hwnd h) = 0;
    virtual rechteck text_bereich(hwnd rahmen) = 0;
    virtual void setze_fokus(hwnd h) = 0;
    virtual hwnd aktives_kind(hwnd rahmen) = 0;
    virtual void invalidiere(hwnd h) = 0;
    virtual void aktualisiere(hwnd h) = 0;
    virtual void scrolle(hwnd h, int dx, int dy, rechteck bereich) = 0;

    virtual void setze_menue(hwnd rahmen, const menue_vorlage& m) = 0;
    virtual void menue_aktivieren(hwnd rahmen, int befehl, bool an) = 0;
    virtual void menue_haken(hwnd rahmen, int befehl, bool an) = 0;
    virtual bool menue_ist_aktiv(hwnd rahmen, int befehl) = 0;
    virtual bool menue_hat_haken(hwnd rahmen, int befehl) = 0;

    // Tool bars by id; `leiste` may be ERSTE_LEISTE (the window's first tool bar)
    // and, for leisten_hoehe, ALLE_LEISTEN (all of them together).
    virtual int erzeuge_werkzeugleiste(hwnd rahmen, int id) = 0;
    virtual void leiste_standardknopf(hwnd rahmen, int leiste, standard_bild b, int befehl) = 0;
    virtual void leiste_trenner(hwnd rahmen, int leiste) = 0;
    virtual void leiste_textknopf(hwnd rahmen, int leiste, int befehl, const std::string& text, rechteck lage) = 0;
    virtual void leiste_eigenknopf(hwnd rahmen, int leiste, int befehl, rechteck lage) = 0;
    virtual void leiste_knopf_aktivieren(hwnd rahmen, int befehl, bool an) = 0;
    virtual bool leiste_knopf_ist_aktiv(hwnd rahmen, int befehl) = 0;
    virtual void leiste_knopf_text(hwnd rahmen, int befehl, const std::string& text) = 0;
    virtual void leiste_knopf_neu_zeichnen(hwnd rahmen, int befehl) = 0;
    virtual void setze_leisten_hoehe(hwnd rahmen, int leiste, int hoehe) = 0;
    virtual int leisten_hoehe(hwnd rahmen, int leiste) = 0;
    virtual void erzeuge_statusleiste(hwnd rahmen, int id, const std::string& text) = 0;
    virtual void statusleiste_text(hwnd rahmen, const std::string& text) = 0;
    virtual std::string statusleiste_text(hwnd rahmen) = 0;
    virtual void statusleiste_fortschritt(hwnd rahmen, int prozent) = 0;

    virtual int meldungs_box(hwnd besitzer, const std::string& text, const std::string& titel,
                             unsigned art) = 0;
    // Runs the dialog; the core gives it a handle `dlg` and routes the dlg_* calls here.
    virtual int dialog_box(hwnd dlg, const dialog_vorlage& v, hwnd besitzer, dialog_prozedur p) = 0;
    virtual void dlg_ende(hwnd dlg, int code) = 0;
    virtual void dlg_setze_text(hwnd dlg, int id, const std::string& text) = 0;
    virtual std::string dlg_text(hwnd dlg, int id) = 0;
    virtual void dlg_setze_haken(hwnd dlg, int id, bool an) = 0;
    virtual bool dlg_haken(hwnd dlg, int id) = 0;
    virtual void dlg_aktivieren(hwnd dlg, int id, bool an) = 0;
    virtual void dlg_zeigen(hwnd dlg, int id, bool an) = 0;
    virtual void dlg_fokus(hwnd dlg, int id) = 0;
    virtual void dlg_liste_leeren(hwnd dlg, int id) = 0;
    virtual void dlg_liste_hinzu(hwnd dlg, int id, const std::string& zeile) = 0;
    virtual int dlg_liste_anzahl(hwnd dlg, int id) = 0;
    virtual std::string dlg_liste_zeile(hwnd dlg, int id, int index) = 0;
    virtual int dlg_liste_auswahl(hwnd dlg, int id) = 0;
    virtual void dlg_liste_waehle(hwnd dlg, int id, int index) = 0;
    virtual void dlg_schieber(hwnd dlg, int id, int min, int max, int pos) = 0;
    virtual int dlg_schieber_pos(hwnd dlg, int id) = 0;

    virtual bool datei_dialog(hwnd besitzer, datei_dialog_wahl& wahl) = 0;
    virtual bool schrift_dialog(hwnd besitzer, schrift_dialog_wahl& wahl) = 0;
    virtual bool farb_dialog(hwnd besitzer, farbe& f) = 0;
    virtual bool druck_dialog(hwnd besitzer, druck_wahl& wahl) = 0;
    virtual std::unique_ptr<Geraet> drucker_geraet(const druck_wahl& wahl) = 0;
    virtual void oeffne_druck_abbruch(hwnd besitzer, const std::string& titel, const std::string& text) = 0;
    virtual bool druck_abgebrochen() = 0;
    virtual void schliesse_druck_abbruch() = 0;

    virtual std::unique_ptr<Geraet> hole_geraet(hwnd h) = 0;
    virtual std::unique_ptr<Geraet> mess_geraet() = 0;
    virtual void erzeuge_caret(hwnd h, int breite, int hoehe) = 0;
    virtual void setze_caret_pos(hwnd h, int x, int y) = 0;
    virtual void zeige_caret(hwnd h, bool an) = 0;
    virtual void zerstoere_caret(hwnd h) = 0;
    virtual void setze_scroll_bereich(hwnd h, achse a, int min, int max) = 0;
    virtual void setze_scroll_pos(hwnd h, achse a, int pos) = 0;
    virtual int scroll_pos(hwnd h, achse a) = 0;
    virtual void scroll_leiste_aktivieren(hwnd h, achse a, bool an) = 0;

    // The clipboard (ablage.h).
    virtual void ablage_setzen(const ablage_inhalt& i) = 0;
    virtual bool ablage_hat_text() = 0;
    virtual bool ablage_hat_bild() = 0;
    virtual std::optional<std::string> ablage_text() = 0;
    virtual std::optional<bild> ablage_raster() = 0;
    virtual std::optional<metadatei> ablage_metadatei(const std::string& format) = 0;

    virtual int system_metrik(metrik m) = 0;
    virtual int farb_tiefe() = 0;
    virtual void setze_mauszeiger_pos(int x, int y) = 0;
    virtual void warte_cursor(bool an) = 0;
    virtual void piep() = 0;
    virtual void setze_zeitgeber(hwnd h, int id, int ms) = 0;
    virtual void beende_zeitgeber(hwnd h, int id) = 0;
    virtual int modifikatoren() = 0;

    // The loop: the core calls `warte()` whenever its queue of posted messages
    // is empty; the backend blocks until native events arrive, turns them into
    // messages (kern::liefere / poste) and returns. `wecke()` is called by the
    // core when a message is posted, so that a waiting backend returns.
    virtual void warte() = 0;
    virtual void wecke() = 0;
    // Watch a file descriptor (the frame's inter-process socket); the callback
    // runs on the loop's thread when it is readable.
    virtual void beobachte_fd(int fd, std::function<void()> bereit) = 0;
};

// Installs the backend (tests: the headless one; programs: the Qt one).
void setze_backend(std::unique_ptr<Backend> b);
Backend& backend();
// Drops every window record, class, queued message and timer: a fresh start for tests.
void kern_zuruecksetzen();

}  // namespace plattform
