// The Qt backend: the native side of the platform on Qt 6 Widgets.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "plattform/backend.h"

// Forward declarations are enough here because the header uses these classes only through
// pointers.
class QAbstractButton;
class QWidget;

namespace plattform::qt {

// These widget classes are only declared here, since the header refers to them only through
// pointers and QPointer.
class haupt_fenster;
class kind_fenster;
class flaeche;
class fenster_inhalt;
class zeichen_stelle;
class vorlagen_dialog;
class werkzeug_leiste;

// Maps the platform's hwnd handles to Qt widgets through the fenster_ table and implements the
// Backend operations on those widgets.
class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;

    // Takes the window record by non-const reference, so creating the window may write results
    // back into it; the bool reports whether the window came into being.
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
    // Overloads the setter above: the form that takes only the frame returns the status bar's
    // current text instead of setting it.
    std::string statusleiste_text(hwnd rahmen) override;
    void statusleiste_fortschritt(hwnd rahmen, int prozent) override;  // qt_fortschritt.cpp

    int meldungs_box(hwnd besitzer, const std::string& text, const std::string& titel,
                     unsigned art) override;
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
    // Returns the device as std::unique_ptr, so the caller owns it and it is released when that
    // pointer goes away.
    std::unique_ptr<Geraet> drucker_geraet(const druck_wahl& wahl) override;
    void oeffne_druck_abbruch(hwnd besitzer, const std::string& titel, const std::string& text) override;
    bool druck_abgebrochen() override;
    void schliesse_druck_abbruch() override;

    // As with drucker_geraet, the caller owns each device these two return.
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
    // Each reader returns std::optional, so having no value is told apart from having an empty
    // one.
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

    // For tests and the program: the native widgets of a window (nullptr: none).
    QWidget* widget(hwnd h) const;        // the outer window
    flaeche* client(hwnd h) const;        // text and top-level windows
    haupt_fenster* haupt(hwnd h) const;   // frame and top-level windows
    vorlagen_dialog* dialog(hwnd dlg) const;
    // Deletes the widgets of destroyed windows (done at every loop turn).
    void raeume_auf();

private:
    // Per-window record kept in fenster_. Its QPointer members become null once Qt deletes the
    // widget, so a lookup after deletion sees nullptr rather than a dangling pointer.
    struct eintrag {
        fenster_art art = fenster_art::text_kind;
        QPointer<haupt_fenster> haupt;
        QPointer<kind_fenster> kind;
        hwnd rahmen = 0;  // text windows: the frame whose MDI area holds them
        // All three start at -1, below any real width or height, so no real size can match these
        // starting values.
        int gemeldet_art = -1, gemeldet_b = -1, gemeldet_h = -1;  // last N_GROESSE
    };

    // Const and non-const lookups of a handle's record, so that const members such as widget() and
    // client() can use one too.
    eintrag* finde(hwnd h);
    const eintrag* finde(hwnd h) const;
    fenster_inhalt* inhalt(hwnd h) const;
    zeichen_stelle* stelle(hwnd h);
    hwnd rahmen_von(hwnd h) const;
    werkzeug_leiste* leiste_von(hwnd h, int leiste) const;
    QAbstractButton* knopf_von(hwnd h, int befehl) const;
    QWidget* eltern_fuer(hwnd besitzer) const;
    QPoint mdi_ursprung(hwnd rahmen);

    QIcon symbol_fuer(const fenster_daten& rec);
    // One of three builders with the same signature, each taking the record and the entry to fill
    // and reporting success as a bool.
    bool baue_rahmen(fenster_daten& rec, eintrag& e);
    bool baue_kind(fenster_daten& rec, eintrag& e);
    bool baue_eigenstaendig(fenster_daten& rec, eintrag& e);
    void nach_erzeugen(hwnd h, unsigned stil);
    void melde_groesse(hwnd h);
    void kind_aktiviert(QWidget* sub);
    void aktiviere_nativ(hwnd h);
    void gleiche_fokus_ab(hwnd rahmen);
    void verarbeite_aus_timer();

    // Every window's record, keyed by its handle; std::map keeps at most one record per handle.
    std::map<hwnd, eintrag> fenster_;
    // Dialogs keyed by their handle and held as plain pointers.
    std::map<hwnd, vorlagen_dialog*> dialoge_;
    // Timers keyed by the pair of window handle and timer id, so equal ids on different windows
    // name different timers; unique_ptr owns each QTimer.
    std::map<std::pair<hwnd, int>, std::unique_ptr<QTimer>> zeitgeber_;
    // Socket notifiers owned through unique_ptr, so any still held are deleted with the backend.
    std::vector<std::unique_ptr<QSocketNotifier>> beobachter_;
    // Widgets waiting for raeume_auf; through QPointer, any that Qt has already deleted read as
    // null.
    std::vector<QPointer<QWidget>> zu_loeschen_;
    // Declared after the timer and notifier containers, so by reverse destruction order it is
    // destroyed before them; Qt drops every connection made with a context object once that object
    // is destroyed.
    std::unique_ptr<QObject> verbinder_;  // context of every connection to the backend
    // Handle of the window that holds the caret; it is 0 until a caret is created.
    hwnd caret_besitzer_ = 0;
    bool fokus_wechsel_ = false;  // our own activation: Qt's signals are no user action
    std::vector<hwnd> fokus_folge_;  // windows in the order they got the focus, the latest last
    bool wecker_geplant_ = false;
    bool ende_wieder_gepostet_ = false;
    bool warte_cursor_an_ = false;
    bool programm_symbol_gesetzt_ = false;  // the first frame's icon became the program's
};

}  // namespace plattform::qt
