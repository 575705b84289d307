// The text window procedure (class "ZEBO.Child"): creation, activation, focus
// loss, size, closing and the dispatch of keys, mouse, scrolling and the
// commands the frame forwards. The work lies in the view's other files.
#include "textwin/text_fenster.h"

#include <algorithm>
#include <string>

#include "resources/befehle.h"
#include "dienste/einstellungen.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/menue_zustand.h"
#include "dienste/teile.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/ansicht.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "zeichensatz/ascii.h"

namespace zebo {

namespace {

using namespace plattform;

// Holds the id of the registered "commdlg_help" message; it stays 0 until a window is created.
struct Nachrichten {
    unsigned commdlg_help = 0;
};
Nachrichten& nachrichten() {
    static Nachrichten n;
    return n;
}

// Uses the window's own device, or the measuring device when the window has none, and leaves the
// sizes unchanged when neither exists. Character width and line height are kept at 1 or more.
void miss_schrift(hwnd h) {
    std::unique_ptr<Geraet> g = hole_geraet(h);
    if (!g) g = mess_geraet();
    if (!g) return;
    g->setze_schrift(ansicht::text_schrift());
    const schrift_masse m = g->masse();
    tabelle().zeichen_breite = std::max(1, m.zeichen_breite);
    tabelle().zeilen_hoehe = std::max(1, m.hoehe + m.externer_abstand);
}

void erzeuge(hwnd h, lparam lp) {
    // lp is the slot id. It is kept in window word 0, and only an open slot gets this window's
    // handle.
    setze_fenster_wort(h, 0, lp);
    if (ist_offen(static_cast<int>(lp))) tabelle().slots[lp].fenster_hwnd = h;
    miss_schrift(h);
    nachrichten().commdlg_help = registriere_nachricht("commdlg_help");
    auto& t = tabelle();
    // Data entry opens in overwrite mode with the write lock on.
    if (t.dateneingabe_modus) {
        t.einfuegemodus = false;
        t.schreibsperre = true;
    }
}

// The window that had the focus before hands over: its state is saved and
// what it switched on is switched off again.
void verlasse_vorheriges(int vorher) {
    if (!ist_offen(vorher)) return;
    auto& t = tabelle();
    // The leaving window's state is saved before any flag it set is undone.
    sichere_fenster_zustand(vorher);
    const int oben = anordnung_oben();
    // An overlapping or cascaded arrangement is posted again as a menu command, so it is reapplied
    // after the switch.
    if (oben == IDM_UEBERLAPPEND || oben == IDM_TREPPE)
        poste(rahmen_fenster(), N_BEFEHL, befehl_wparam(oben, Q_MENUE), 0);
    const WindowSlot& s = t.slots[vorher];
    // Leaving a mask lifts the write lock and the mask check mark, and enables the run command
    // again.
    if (s.maskenmodus != 0) {
        t.schreibsperre = false;
        maskenmodus_haken(false);
        lauf_befehl_aktivieren(true);
    }
    if (s.bsp_prog != 0 || s.lauf_art != 0) lauf_befehl_aktivieren(true);
}

// Run command and write lock follow the kind of the window that became active.
void setze_lauf_und_sperre(int id) {
    auto& t = tabelle();
    const WindowSlot& s = t.slots[id];
    // The ".grf" test ignores case.
    const bool grafik_datei = endet_ohne_gross_klein(s.dateiname, ".grf");
    // The branches are tested in this order and only the first applies. A mask disables running
    // only for a short program in a .grf file. A window in neither list enables running unless it
    // is a program in a .grf file.
    if (s.maskenmodus != 0) {
        t.schreibsperre = true;
        maskenmodus_haken(true);
        lauf_befehl_aktivieren(!(grafik_datei && ist_art(id, TextKind::kurz_programm)));
    } else if (s.bsp_prog != 0 || ist_art(id, TextKind::beispiel_programm)) {
        lauf_befehl_aktivieren(true);
    } else if (id == t.eingabemasken_slot) {
        t.dateneingabe_modus = true;
        t.einfuegemodus = false;
        menue_haken(rahmen_fenster(), IDM_UEBERSCHREIBEMODUS, true);
        menue_haken(rahmen_fenster(), IDM_EINFUEGEMODUS, false);
        maskenmodus_haken(true);
        t.schreibsperre = false;
        lauf_befehl_aktivieren(false);
    } else if (s.lauf_art != 0) {
        lauf_befehl_aktivieren(false);
    } else {
        lauf_befehl_aktivieren(!(grafik_datei && ist_art(id, TextKind::programm)));
    }
}

void aktiviere(hwnd h) {
    const int id = fenster_id(h);
    if (!ist_offen(id)) return;
    auto& t = tabelle();
    const int vorher = t.vorheriges_fenster;
    // A mask whose lock was lifted gets it back when the focus returns.
    if (t.slots[id].haelt_maske != 0) t.slots[id].maskenmodus = 1;
    // The full switch runs only when another window had the focus or the table's active window
    // differs. Refocusing the same window just re-locks a mask whose lock was lifted.
    if (vorher != id || t.aktives_fenster != id) {
        verlasse_vorheriges(vorher);
        lade_fenster_zustand(id);
        setze_lauf_und_sperre(id);
    } else if (t.slots[id].maskenmodus != 0 && !t.schreibsperre) {
        t.schreibsperre = true;
        maskenmodus_haken(true);
    }
    sperre_generiertes_programm(id);
    // The caret is created anew on every activation because verliere_fokus destroys it.
    erzeuge_caret(h, t.zeichen_breite, t.zeilen_hoehe);
    zeige_caret(h, true);
    scroll_leiste_aktivieren(h, ACHSE_H, true);
    scroll_leiste_aktivieren(h, ACHSE_V, true);
    setze_scroll_bereich(h, ACHSE_H, 0, t.zeilen_laenge);
    ansicht::cursor_bewegt();
}

void verliere_fokus(hwnd h) {
    zeige_caret(h, false);
    zerstoere_caret(h);
    const int id = fenster_id(h);
    // Remembered so that aktiviere can tell whether the focus comes back to the same window.
    if (ist_offen(id)) tabelle().vorheriges_fenster = id;
    // The modifier flags are cleared because their key-up may arrive at another window.
    ansicht::zustand().shift = ansicht::zustand().strg = ansicht::zustand().alt = false;
}

void neue_groesse(hwnd h, lparam lp) {
    const int id = fenster_id(h);
    if (!ist_offen(id)) return;
    auto& t = tabelle();
    WindowSlot& s = t.slots[id];
    // The low word of lp is the client width and the high word the client height. They are stored
    // per slot, but only the active window updates the current values and scroll bars.
    s.client_breite = lo_wort(lp);
    s.client_hoehe = hi_wort(lp);
    if (id != t.aktives_fenster) return;
    t.akt.client_breite = s.client_breite;
    t.akt.client_hoehe = s.client_hoehe;
    berechne_abgeleitete_werte();
    // The vertical range ends at the last line, held at 0 or more.
    setze_scroll_bereich(h, ACHSE_V, 0, std::max(0, t.akt.letzte_zeile));
    setze_scroll_bereich(h, ACHSE_H, 0, t.zeilen_laenge);
    // A window made smaller (arrangement, the user's resize) keeps the caret in
    // sight: the view follows it, so typing never goes to a hidden line.
    if (t.akt.sichtbare_zeilen > 0 && t.akt.sichtbare_spalten > 0) {
        ansicht::zeige_zeile(t.akt.crs_zeile);
        ansicht::zeige_cursor_spalte();
        ansicht::setze_caret();
    }
}

// Closing through the close box or the commands: unknown windows just go.
lresult schliesse(hwnd h, unsigned msg, wparam wp, lparam lp) {
    const int id = fenster_id(h);
    // Ids that are not open go to the default procedure.
    if (!ist_offen(id)) return standard_prozedur(h, msg, wp, lp);
    close_window(id);
    return 0;
}

void setze_modus(bool einfuegen) {
    ansicht::einfuegemodus_setzen(einfuegen);
}

// The commands of the text view; true when handled.
bool ansicht_befehl(int befehl) {
    // Anything not handled here is offered to the jump marks, which return false for unknown
    // commands.
    switch (befehl) {
        case IDM_ZEILENANFANG: ansicht::pos1(); return true;
        case IDM_ZEILENENDE: ansicht::ende(); return true;
        case IDM_ERSTE_ZEILE: ansicht::erste_zeile(); return true;
        case IDM_LETZTE_ZEILE: ansicht::letzte_zeile(); return true;
        case IDM_GEHE_ZU_ZEILE: ansicht::gehe_zu_zeile(); return true;
        case IDM_ZEICHEN_CODE: ansicht::zeichen_code(); return true;
        case IDM_EINFUEGEMODUS: setze_modus(true); return true;
        case IDM_UEBERSCHREIBEMODUS: setze_modus(false); return true;
        default: return ansicht::marken_befehl(befehl);
    }
}

// A command the frame forwarded (or a menu or accelerator command): the view's
// own, the file commands, then the parts that registered text commands.
lresult befehl(hwnd h, unsigned msg, wparam wp, lparam lp) {
    const int befehl = lo_wort(wp);
    const int id = fenster_id(h);
    // The close commands are checked before the active-window test, so an inactive window can be
    // closed as well.
    if (befehl == IDM_FENSTER_LOESCHEN || befehl == IDM_FENSTER_LOESCHEN_2) return schliesse(h, msg, wp, lp);
    // Other commands reach only the active, open window. They are offered in turn to the view, the
    // file commands and the parts, and the first taker ends the dispatch.
    if (id != tabelle().aktives_fenster || !ist_offen(id)) return standard_prozedur(h, msg, wp, lp);
    if (ansicht_befehl(befehl)) return 0;
    if (datei_text_befehl(id, befehl)) return 0;
    if (teile::text_befehl(id, befehl)) return 0;
    return standard_prozedur(h, msg, wp, lp);
}

bool registrierte(hwnd h, unsigned msg, wparam wp, lparam lp) {
    // Ids below N_REGISTRIERT cannot be registered messages. Of the others, the dialog help
    // message opens help and the rest go to the parts.
    if (msg < N_REGISTRIERT) return false;
    if (msg == nachrichten().commdlg_help) {
        hilfe_zum_dialog();
        return true;
    }
    return teile::text_nachricht(h, msg, wp, lp);
}

}  // namespace

lresult text_fenster_prozedur(hwnd h, unsigned msg, wparam wp, lparam lp) {
    // Every message handled here returns 0. Registered messages are tried next, and what is left
    // goes to the default procedure.
    switch (msg) {
        case N_ERZEUGEN: erzeuge(h, lp); return 0;
        case N_FOKUS_ERHALTEN: aktiviere(h); return 0;
        case N_FOKUS_VERLOREN: verliere_fokus(h); return 0;
        case N_GROESSE: neue_groesse(h, lp); return 0;
        case N_ZEICHNEN: ansicht::zeichne_fenster(h); return 0;
        case N_SCHLIESSEN: return schliesse(h, msg, wp, lp);
        case N_TASTE_RUNTER:
        // wp carries the key code, and system keys take the same path as ordinary ones.
        case N_SYSTASTE_RUNTER: ansicht::taste_runter(h, static_cast<int>(wp)); return 0;
        case N_TASTE_HOCH:
        case N_SYSTASTE_HOCH: ansicht::taste_hoch(static_cast<int>(wp)); return 0;
        case N_ZEICHEN: ansicht::zeichen(h, static_cast<int>(wp)); return 0;
        case N_BEFEHL: return befehl(h, msg, wp, lp);
        case N_VSCROLL: ansicht::vscroll(static_cast<int>(wp), static_cast<int>(lp)); return 0;
        case N_HSCROLL: ansicht::hscroll(static_cast<int>(wp), static_cast<int>(lp)); return 0;
        // wp carries the wheel delta, which rad collects into line steps.
        case N_RAD: ansicht::rad(h, static_cast<int>(wp)); return 0;
        case N_MAUS_LINKS_RUNTER: ansicht::maus_links(h, wp, lp); return 0;
        case N_MAUS_LINKS_DOPPEL: ansicht::maus_doppel(h, wp, lp); return 0;
        case N_MAUS_LINKS_HOCH: ansicht::maus_links_hoch(h); return 0;
        case N_MAUS_RECHTS_RUNTER: ansicht::maus_rechts(h); return 0;
        default: break;
    }
    if (registrierte(h, msg, wp, lp)) return 0;
    return standard_prozedur(h, msg, wp, lp);
}

fenster_klasse text_fenster_klasse() {
    fenster_klasse k;
    k.name = "ZEBO.Child";
    k.prozedur = text_fenster_prozedur;
    k.stil = KS_NEU_ZEICHNEN | KS_DOPPELKLICK;
    // Two extra words per window; word 0 holds the slot id that erzeuge stores.
    k.extra_woerter = 2;
    k.art = fenster_art::text_kind;
    return k;
}

}  // namespace zebo
