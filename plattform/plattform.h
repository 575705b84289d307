// The platform layer: everything the workbench needs of windows, messages,
// menus, boxes, dialogs and drawing, in the shape of the classic desktop API
// the workbench was designed for. The Parts include only this header (and its
// friends geraet.h, vorlagen.h, os.h); no toolkit type ever crosses it.
//
// The generic part (window records, window words, class registry, send/post,
// the message queue, accelerator translation) lives in plattform/kern and is
// the same for every backend. A backend (plattform/qt, plattform/kopflos)
// supplies the native side through the interface in backend.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plattform/geraet.h"
#include "plattform/vorlagen.h"

namespace plattform {

using hwnd = std::int64_t;  // window handle, a positive decimal number; 0 = none
using wparam = std::int64_t;
using lparam = std::int64_t;
using lresult = std::int64_t;

// ---------------------------------------------------------------- messages
enum nachricht : unsigned {
    N_ERZEUGEN = 1,        // lp = creation parameter
    N_ZERSTOEREN,
    N_GROESSE,             // wp = G_WIEDERHERGESTELLT / G_MINIMIERT / G_MAXIMIERT, lp = lo breite, hi hoehe
    N_BEWEGT,
    N_ZEICHNEN,            // the window must be repainted (hole_geraet inside)
    N_FOKUS_ERHALTEN,      // wp = window that lost the focus (0 = none)
    N_FOKUS_VERLOREN,      // wp = window that gets the focus (0 = none)
    N_SCHLIESSEN,          // close box; default: zerstoere_fenster
    N_TASTE_RUNTER,        // wp = virtual key (TASTE_*), lp = 1 when auto-repeat
    N_TASTE_HOCH,
    N_SYSTASTE_RUNTER,     // key with Alt held
    N_SYSTASTE_HOCH,
    N_ZEICHEN,             // wp = Unicode code point (control codes 1..26 for Ctrl+letter)
    N_MAUS_BEWEGUNG,       // lp = lo x, hi y (client coordinates); wp = MK_* flags
    N_MAUS_LINKS_RUNTER,
    N_MAUS_LINKS_HOCH,
    N_MAUS_LINKS_DOPPEL,
    N_MAUS_RECHTS_RUNTER,
    N_MAUS_RECHTS_HOCH,
    N_RAD,                 // wp = delta (120 a notch, positive = away from the user), lp = position
    N_VSCROLL,             // wp = SB_* code, lp = thumb position
    N_HSCROLL,
    N_BEFEHL,              // wp = lo command id, hi source (0 menu, 1 accelerator, 2 tool bar); lp = 0
    N_ZEITGEBER,           // wp = timer id
    N_MENUE_AUSWAHL,       // wp = command id of the highlighted item, 0 when the menu closes
    N_ZEICHNE_ELEMENT,     // owner-drawn tool-bar button; lp = zeichne_element* (send only)
    N_TOOLTIP_TEXT,        // wp = command id; lp = std::string* to fill (send only)
    N_AKTIVIERT,           // wp = 1 active, 0 inactive (top-level activation)
    N_INIT_DIALOG,         // dialog procedures only
    N_ENDE,                // quit; ends nachrichten_schleife, wp = code
    N_REGISTRIERT = 0xC000 // first number of registered messages
};

enum groessen_art : int { G_WIEDERHERGESTELLT = 0, G_MINIMIERT = 1, G_MAXIMIERT = 2 };
enum scroll_code : int {
    SB_ZEILE_HOCH = 0, SB_ZEILE_RUNTER = 1, SB_SEITE_HOCH = 2, SB_SEITE_RUNTER = 3,
    SB_DAUMEN_POSITION = 4, SB_DAUMEN_ZIEHEN = 5, SB_ANFANG = 6, SB_ENDE = 7, SB_FERTIG = 8
};
enum maus_flag : int { MK_LINKS = 1, MK_RECHTS = 2, MK_SHIFT = 4, MK_STRG = 8, MK_ALT = 16 };
enum befehl_quelle : int { Q_MENUE = 0, Q_BESCHLEUNIGER = 1, Q_LEISTE = 2 };

inline lparam mache_lparam(std::int32_t lo, std::int32_t hi) {
    return static_cast<lparam>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(hi)) << 32) |
                               static_cast<std::uint32_t>(lo));
}
inline std::int32_t lo_wort(std::int64_t v) { return static_cast<std::int32_t>(v & 0xffffffff); }
inline std::int32_t hi_wort(std::int64_t v) { return static_cast<std::int32_t>(v >> 32); }
inline wparam befehl_wparam(int befehl, int quelle) { return mache_lparam(befehl, quelle); }

// Virtual keys: the values of the classic desktop API, so that tables keep their numbers.
enum taste : int {
    TASTE_RUECK = 0x08, TASTE_TAB = 0x09, TASTE_EINGABE = 0x0D, TASTE_SHIFT = 0x10,
    TASTE_STRG = 0x11, TASTE_ALT = 0x12, TASTE_ESC = 0x1B, TASTE_LEER = 0x20,
    TASTE_BILD_HOCH = 0x21, TASTE_BILD_RUNTER = 0x22, TASTE_ENDE = 0x23, TASTE_POS1 = 0x24,
    TASTE_LINKS = 0x25, TASTE_HOCH = 0x26, TASTE_RECHTS = 0x27, TASTE_RUNTER = 0x28,
    TASTE_EINFG = 0x2D, TASTE_ENTF = 0x2E,
    TASTE_0 = 0x30,  // '0'..'9' = 0x30..0x39, 'A'..'Z' = 0x41..0x5A
    TASTE_A = 0x41,
    TASTE_ZIFFERNBLOCK_0 = 0x60,      // number pad with Num Lock: '0'..'9' = 0x60..0x69
    TASTE_ZIFFERNBLOCK_KOMMA = 0x6E,  // the number pad's decimal separator
    TASTE_F1 = 0x70  // F1..F12 = 0x70..0x7B
};
// Modifier state of the keyboard at the time the current message was produced.
enum modifikator : int { MOD_SHIFT = 1, MOD_STRG = 2, MOD_ALT = 4 };
int modifikatoren();

// ------------------------------------------------------------ window classes
using fenster_prozedur = std::function<lresult(hwnd, unsigned, wparam, lparam)>;

enum class fenster_art {
    rahmen,        // the frame: top-level main window with menu, tool bar and status bar
    text_kind,     // a text window: MDI sub-window of the frame's client area
    eigenstaendig  // a top-level window transient for its owner (graphics windows)
};

enum klassen_stil : unsigned {
    KS_NEU_ZEICHNEN = 1,  // redraw on size
    KS_DOPPELKLICK = 2    // double clicks are delivered
};

struct fenster_klasse {
    std::string name;
    fenster_prozedur prozedur;
    unsigned stil = 0;
    int extra_woerter = 0;  // window words; word 0 carries the window id of the window table
    fenster_art art = fenster_art::text_kind;
    int icon = 0;
    int menue = 0;  // menu resource id, 0 = none
};

// Registers a class; returns 0 when a class of that name exists already.
int registriere_klasse(const fenster_klasse& k);

enum fenster_stil : unsigned {
    WS_TITEL = 1, WS_SYSMENUE = 2, WS_RAHMEN = 4, WS_MINBOX = 8, WS_MAXBOX = 16,
    WS_VSCROLL = 32, WS_HSCROLL = 64, WS_SICHTBAR = 128,
    WS_STANDARD = WS_TITEL | WS_SYSMENUE | WS_RAHMEN | WS_MINBOX | WS_MAXBOX
};

struct rechteck {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    int breite() const { return rechts - links; }
    int hoehe() const { return unten - oben; }
    bool operator==(const rechteck&) const = default;
};

constexpr int STANDARD_POS = -0x7fffffff;  // "default position and size"

// Creates a window of a registered class; sends N_ERZEUGEN before it returns.
// Positions of text windows are relative to the frame's client area; of
// top-level windows, screen coordinates. Returns 0 on failure.
hwnd erzeuge_fenster(const std::string& klasse, const std::string& titel, unsigned stil,
                     rechteck lage, hwnd besitzer, lparam erzeugungs_param = 0);
void zerstoere_fenster(hwnd h);  // sends N_ZERSTOEREN, destroys owned windows first
bool ist_fenster(hwnd h);
hwnd besitzer(hwnd h);
std::string klasse_von(hwnd h);
std::vector<hwnd> alle_fenster(const std::string& klasse);  // in creation order

std::int64_t fenster_wort(hwnd h, int index);
void setze_fenster_wort(hwnd h, int index, std::int64_t wert);

void setze_titel(hwnd h, const std::string& titel);
std::string titel(hwnd h);

enum zeige_modus { ZM_VERSTECKEN, ZM_NORMAL, ZM_MINIMIERT, ZM_MAXIMIERT, ZM_WIEDERHERSTELLEN };
void zeige_fenster(hwnd h, zeige_modus m);
bool ist_minimiert(hwnd h);
bool ist_maximiert(hwnd h);
bool ist_sichtbar(hwnd h);
void bewege_fenster(hwnd h, rechteck lage);  // outer rectangle, as erzeuge_fenster
rechteck fenster_rechteck(hwnd h);           // outer rectangle, coordinates as erzeuge_fenster
rechteck client_rechteck(hwnd h);            // 0,0 .. client width, height
// The frame's area for text windows: its client area below the tool bar and
// above the status bar, in frame client coordinates.
rechteck text_bereich(hwnd rahmen);

void setze_fokus(hwnd h);  // activates h; sends N_FOKUS_VERLOREN / N_FOKUS_ERHALTEN
hwnd fokus();
hwnd aktives_kind(hwnd rahmen);  // text window on top, 0 = none

void invalidiere(hwnd h);               // the whole client area must be repainted
void aktualisiere(hwnd h);              // paint now when invalid (sends N_ZEICHNEN)
// Moves the pixels of `bereich` by dx, dy and shows them. The uncovered strip is
// left for the caller to paint (the text view paints the one new line itself);
// the window is not invalidated, so no full repaint follows.
void scrolle_fenster(hwnd h, int dx, int dy, rechteck bereich);

// --------------------------------------------------------------- messages
lresult sende(hwnd h, unsigned msg, wparam wp = 0, lparam lp = 0);
bool poste(hwnd h, unsigned msg, wparam wp = 0, lparam lp = 0);
void poste_ende(int code);
// Same name, same number, for the life of the process.
unsigned registriere_nachricht(const std::string& name);
// Name of a registered message, empty when msg is none.
std::string nachricht_name(unsigned msg);
// Messages from other processes: every datagram "NAME WP LP" sent to h's
// handle (os.h, poste_extern) is posted to h as the registered message NAME.
// Names this process never registered are dropped. False when h cannot listen.
bool empfange_extern(hwnd h);
// The procedure's default handling (close → destroy, and so on).
lresult standard_prozedur(hwnd h, unsigned msg, wparam wp, lparam lp);
// Accelerator tables, one per target window (nullptr removes the window's;
// nullptr for window 0 removes them all).
// A key pressed in a window uses the table of the nearest window among itself
// and its owners that has one (a graphics window's own table, else the frame's)
// and the command goes to that window. Keys in windows outside any such chain
// use the frame's table.
void setze_beschleuniger(const beschleuniger_tabelle* t, hwnd ziel);
int nachrichten_schleife();

// --------------------------------------------------- menus, tool bar, status
// Menus, tool bars and status bars belong to a top-level window: the frame, or
// a window of kind eigenstaendig (a graphics window with bars of its own).
// Commands from them go to that window's procedure.
//
// Builds the window's menu bar from a template.
void setze_menue(hwnd fenster, const menue_vorlage& m);
void menue_aktivieren(hwnd fenster, int befehl, bool an);
void menue_haken(hwnd fenster, int befehl, bool an);
bool menue_ist_aktiv(hwnd fenster, int befehl);
bool menue_hat_haken(hwnd fenster, int befehl);

// Tool bars: a window may have several, stacked below its menu bar in the
// order they were made and addressed by their id. The calls without a tool-bar
// id build on the window's first tool bar; the calls by command find the
// button on any tool bar of the window.
int erzeuge_werkzeugleiste(hwnd fenster, int id);  // returns its height in pixels
enum standard_bild { SB_NEU, SB_OEFFNEN, SB_SPEICHERN };
void leiste_standardknopf(hwnd fenster, standard_bild b, int befehl);
void leiste_standardknopf(hwnd fenster, int leiste, standard_bild b, int befehl);
void leiste_trenner(hwnd fenster);
void leiste_trenner(hwnd fenster, int leiste);
// A push button on the tool bar at x, y (tool-bar coordinates) with the given size.
void leiste_textknopf(hwnd fenster, int befehl, const std::string& text, rechteck lage);
void leiste_textknopf(hwnd fenster, int leiste, int befehl, const std::string& text, rechteck lage);
// An owner-drawn button: the window gets N_ZEICHNE_ELEMENT to paint it.
void leiste_eigenknopf(hwnd fenster, int befehl, rechteck lage);
void leiste_eigenknopf(hwnd fenster, int leiste, int befehl, rechteck lage);
void leiste_knopf_aktivieren(hwnd fenster, int befehl, bool an);
bool leiste_knopf_ist_aktiv(hwnd fenster, int befehl);
void leiste_knopf_text(hwnd fenster, int befehl, const std::string& text);
void leiste_knopf_neu_zeichnen(hwnd fenster, int befehl);
void setze_leisten_hoehe(hwnd fenster, int hoehe);  // the first tool bar
void setze_leisten_hoehe(hwnd fenster, int leiste, int hoehe);
int leisten_hoehe(hwnd fenster);  // all tool bars of the window together
int leisten_hoehe(hwnd fenster, int leiste);

struct zeichne_element {
    int befehl = 0;
    bool gedrueckt = false;
    rechteck lage;            // in the device's coordinates
    Geraet* geraet = nullptr;
};

void erzeuge_statusleiste(hwnd fenster, int id, const std::string& text);
void statusleiste_text(hwnd fenster, const std::string& text);
std::string statusleiste_text(hwnd fenster);
// The progress bar of the status bar: 0..100 shows it at that percentage, -1 hides it.
void statusleiste_fortschritt(hwnd fenster, int prozent);

// --------------------------------------------------------- boxes, dialogs
enum box_art : unsigned {
    MB_OK = 0x0, MB_JA_NEIN = 0x4, MB_JA_NEIN_ABBRECHEN = 0x3,
    MB_AUSRUFE = 0x30, MB_FRAGE = 0x20,
    MB_ANWENDUNG = 0x0, MB_SYSTEM = 0x1000, MB_TASK = 0x2000
};
enum box_antwort : int { ID_OK = 1, ID_ABBRECHEN = 2, ID_JA = 6, ID_NEIN = 7 };
// Shows a modal message box; returns the button pressed.
int meldungs_box(hwnd besitzer, const std::string& text, const std::string& titel, unsigned art);

// Dialog procedure: N_INIT_DIALOG once, then N_BEFEHL with wp = lo control id,
// hi notification (BN_GEKLICKT, EN_GEAENDERT, LBN_AUSWAHL, LBN_DOPPELKLICK).
// Returns true when it handled the message.
using dialog_prozedur = std::function<bool(hwnd dlg, unsigned msg, wparam wp, lparam lp)>;
enum dialog_benachrichtigung : int { BN_GEKLICKT = 0, EN_GEAENDERT = 1, LBN_AUSWAHL = 2, LBN_DOPPELKLICK = 3 };
// Runs a modal dialog built from a template; returns the code given to dlg_ende
// (ID_ABBRECHEN when the user closes it with the close box or Escape).
int dialog_box(const dialog_vorlage& v, hwnd besitzer, dialog_prozedur p);
void dlg_ende(hwnd dlg, int code);
void dlg_setze_text(hwnd dlg, int id, const std::string& text);
std::string dlg_text(hwnd dlg, int id);
void dlg_setze_haken(hwnd dlg, int id, bool an);  // check box, radio button
bool dlg_haken(hwnd dlg, int id);
void dlg_aktivieren(hwnd dlg, int id, bool an);
void dlg_zeigen(hwnd dlg, int id, bool an);
void dlg_fokus(hwnd dlg, int id);
void dlg_liste_leeren(hwnd dlg, int id);
void dlg_liste_hinzu(hwnd dlg, int id, const std::string& zeile);
int dlg_liste_anzahl(hwnd dlg, int id);
std::string dlg_liste_zeile(hwnd dlg, int id, int index);
int dlg_liste_auswahl(hwnd dlg, int id);  // -1 = none
void dlg_liste_waehle(hwnd dlg, int id, int index);
void dlg_schieber(hwnd dlg, int id, int min, int max, int pos);
int dlg_schieber_pos(hwnd dlg, int id);

// ----------------------------------------------------------- standard dialogs
struct datei_filter {
    std::string text;    // "ZEBO-Programme (*.zeb)"
    std::string muster;  // "*.zeb", several separated by ";"
};
struct datei_dialog_wahl {
    bool speichern = false;
    std::string titel;
    std::vector<datei_filter> filter;
    int filter_index = 1;          // in: preselected, out: chosen (1-based)
    std::string ordner;            // start folder; empty = the current directory
    std::string name;              // in: preset name; out: the full path chosen
    bool muss_existieren = true;   // open dialogs: path and file must exist (else only the path)
    bool hilfe_knopf = false;
};
// The platform's open/save dialog. True when the user chose a file.
bool datei_dialog(hwnd besitzer, datei_dialog_wahl& wahl);

struct schrift_dialog_wahl {
    std::string name = "Terminal";
    int punkte = 9;
    int gewicht = 400;
    bool nur_feste_breite = true;
    bool feste_breite = true;      // out: the chosen font has fixed pitch
};
// The platform's font dialog. True when the user chose a font.
bool schrift_dialog(hwnd besitzer, schrift_dialog_wahl& wahl);
// The platform's colour dialog. True when the user chose a colour.
bool farb_dialog(hwnd besitzer, farbe& f);

// ------------------------------------------------------------------ printing
struct druck_wahl {
    int kopien = 1;
    bool sortiert = true;              // collate the copies
    int von_seite = 0, bis_seite = 0;  // 1-based range; 0, 0: every page
    int letzte_seite = 0;              // in: the document's last page (the dialog's limit); 0: unknown
    bool quer = false;                 // landscape
    std::string drucker;               // the printer's name; empty: the default printer
    std::string pdf_datei;             // not empty: print into this PDF file instead
    std::string dokument;              // the job's name
    bool seiten_waehlbar = true;       // the dialog offers a page range
};
// The platform's print dialog (printer, copies, collation, page range); `wahl`
// presets it and receives the choice. True when the user chose to print.
bool druck_dialog(hwnd besitzer, druck_wahl& wahl);
// A device that prints pages to the printer or PDF file of `wahl`: each page
// between seite_anfang and seite_ende, and the caller draws only the pages of
// the range. The job is complete when the device is destroyed. nullptr when
// the printer or file cannot be opened.
std::unique_ptr<Geraet> drucker_geraet(const druck_wahl& wahl);
// The modeless dialog of a running print job: its text and one button
// "Abbrechen", no close box; while it is open the other windows of the
// program take no input. druck_abgebrochen lets pending input and messages
// reach the dialog and the windows and tells whether the button was pressed
// since the dialog opened.
void oeffne_druck_abbruch(hwnd besitzer, const std::string& titel, const std::string& text);
bool druck_abgebrochen();
void schliesse_druck_abbruch();

// ------------------------------------------------ drawing, caret, scroll bars
// A device that draws into the window's client area (its backing image on
// screen). Valid until the next message loop turn; do not keep it.
std::unique_ptr<Geraet> hole_geraet(hwnd h);
// Device for measuring only (the screen's), e.g. for text widths before a window exists.
std::unique_ptr<Geraet> mess_geraet();

void erzeuge_caret(hwnd h, int breite, int hoehe);
void setze_caret_pos(hwnd h, int x, int y);
void zeige_caret(hwnd h, bool an);
void zerstoere_caret(hwnd h);

enum achse { ACHSE_H = 0, ACHSE_V = 1 };
void setze_scroll_bereich(hwnd h, achse a, int min, int max);
void setze_scroll_pos(hwnd h, achse a, int pos);
int scroll_pos(hwnd h, achse a);
void scroll_leiste_aktivieren(hwnd h, achse a, bool an);

// ------------------------------------------------------------------- misc
enum metrik {
    M_TITEL_HOEHE, M_RAHMEN_BREITE, M_RAHMEN_HOEHE, M_MENUE_HOEHE,
    M_VSCROLL_BREITE, M_HSCROLL_HOEHE, M_BILDSCHIRM_BREITE, M_BILDSCHIRM_HOEHE
};
int system_metrik(metrik m);
int farb_tiefe();  // bits per pixel of the screen

void setze_mauszeiger_pos(int x, int y);  // screen coordinates
void warte_cursor(bool an);
void piep();

void setze_zeitgeber(hwnd h, int id, int millisekunden);
void beende_zeitgeber(hwnd h, int id);

// Platform version, as the frame's paint reads it.
struct plattform_version { int haupt = 10; int neben = 0; bool nt_familie = true; };
plattform_version version();

}  // namespace plattform
