// The frame window procedure: the start-up sequence (create), the deferred
// start-up of the first size message, the start dialog of the first
// maximisation, and the small messages of the frame.
#include <string>

#include "plattform/os.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "shell/anordnung.h"
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/farben.h"
#include "dienste/geteilter_speicher.h"
#include "shell/groessen_dialog.h"
#include "dienste/meldungen.h"
#include "textwin/hilfe_anzeige.h"
#include "dienste/menue_zustand.h"
#include "dienste/teile.h"
#include "shell/rahmen.h"
#include "shell/rahmen_zustand.h"
#include "shell/start_dateien.h"
#include "shell/teile_anmelden.h"
#include "shell/werkzeugleiste.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

using namespace plattform;

namespace {

const char* const status_start_text = "Info zu Menü-Einträgen";

// ------------------------------------------------------------ create (steps 1 to 9)

void start_sequenz(hwnd h) {
    // The frame handle is stored first so that every later step, and anything it calls, can find
    // the frame.
    RahmenZustand& z = rahmen_zustand();
    setze_rahmen_fenster(h);
    setze_basis_ordner(aktuelles_verzeichnis());
    standard_programm_pfad() = basis_ordner() + "/PROGS/XXX.ZEB";
    // A failed settings read marks the size dialog for the first size message; until then the
    // values read or the defaults are in effect.
    z.groessen_dialog_noetig = !lies_einstellungen();
    erzeuge_zeilaenge_speicher(einstellungen().zeilen_laenge);
    z.farb_tiefe = farb_tiefe();
    // waehle_schema turns an out-of-range stored scheme into scheme 0.
    farben::waehle_schema(einstellungen().farb_schema);
    setze_menue(h, res::menue(MENUE_RAHMEN));
    menue_start_zustand(h);
    // Registered message numbers are kept so rahmen_prozedur can recognise them later.
    z.nachricht_commdlg_help = registriere_nachricht("commdlg_help");
    z.nachricht_zebo_fertig = registriere_nachricht("ZeboFertig");
    erzeuge_zebomem();
    erzeuge_statusleiste(h, ID_STATUSLEISTE, status_start_text);
    melde_rahmen_an(h);
}

// ------------------------------------------------------------ size

void miss_schriften() {
    RahmenZustand& z = rahmen_zustand();
    // The line height is the font height plus its external leading, measured once for the device's
    // current font and once for "Terminal".
    auto g = mess_geraet();
    const schrift_masse sys = g->masse();
    z.sys_zeichen_breite = sys.zeichen_breite;
    z.sys_zeilen_hoehe = sys.hoehe + sys.externer_abstand;
    schrift_wahl oem;
    oem.name = "Terminal";
    g->setze_schrift(oem);
    const schrift_masse o = g->masse();
    z.oem_zeichen_breite = o.zeichen_breite;
    z.oem_zeilen_hoehe = o.hoehe + o.externer_abstand;
}

// Steps 10 to 13, once.
void erste_groesse(hwnd h) {
    RahmenZustand& z = rahmen_zustand();
    // Set before the size dialog, so a size message that arrives while the dialog is open does not
    // run these steps a second time.
    z.erste_groesse_erledigt = true;
    if (z.groessen_dialog_noetig) {
        frage_groesse();
        // The engine reads L from the shared block: it must see the chosen one.
        schreibe_zeilen_laenge(einstellungen().zeilen_laenge);
    }
    // On failure the function returns before the tool bar is made; the done flag stays set, so the
    // tables are not tried again.
    if (!baue_tabellen(einstellungen().fenster_zahl, einstellungen().zeilen_laenge)) {
        warnung("nicht genügend Speicher");
        return;
    }
    tabelle().einfuegemodus = einstellungen().einfuegemodus;
    // leiste_da guards against a second tool bar and also picks the bar height in groesse.
    if (!z.leiste_da) {
        erzeuge_leiste(h);
        z.leiste_da = true;
    }
    // With no open text window the menus and bar go into their no-window state.
    if (tabelle().offene_fenster == 0) ohne_fenster_zustand(h);
}

void start_dialog(hwnd h) {
    const dialog_vorlage* vorlage = res::dialog(IDD_START);
    if (!vorlage) return;
    // Read from the check box only when "Weiter" ends the dialog; closing it any other way leaves
    // the start dialog on.
    bool nie_mehr = false;
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg != N_BEFEHL) return msg == N_INIT_DIALOG;
        const int id = lo_wort(wp);
        if (id == IDC_START_WEITER) {
            nie_mehr = dlg_haken(dlg, IDC_START_NIE_MEHR);
            dlg_ende(dlg, id);
            return true;
        }
        if (id == IDC_START_HILFE) {
            dlg_ende(dlg, id);
            return true;
        }
        return false;
    };
    const int ergebnis = dialog_box(*vorlage, h, prozedur);
    if (nie_mehr) speichere_start_dialog_aus();
    // The help opens only after the modal dialog has returned.
    if (ergebnis == IDC_START_HILFE) zeige_hilfe("ANLEIT2.TXT", 1, 2, 2);
}

std::vector<hwnd> text_fenster_handles() {
    std::vector<hwnd> hs;
    // Only used slots count; their handles are collected first so zeige_fenster does not run while
    // the table is being walked.
    for (const WindowSlot& s : tabelle().slots)
        if (s.benutzt) hs.push_back(s.fenster_hwnd);
    return hs;
}

void groesse(hwnd h, wparam art) {
    RahmenZustand& z = rahmen_zustand();
    // With no built table or no open window, minimising does nothing here and fenster_versteckt
    // stays false.
    if (art == G_MINIMIERT) {
        // Minimising the frame takes the text windows along: minimised, then hidden.
        if (tabelle().gebaut && tabelle().offene_fenster > 0) {
            rahmen_befehl(IDM_ALLE_MINIMIEREN, Q_MENUE);
            for (hwnd t : text_fenster_handles()) zeige_fenster(t, ZM_VERSTECKEN);
            z.fenster_versteckt = true;
        }
        return;
    }
    // A restore after a minimise brings the hidden windows back as minimised ones, not in their
    // earlier state.
    if (z.fenster_versteckt) {
        for (hwnd t : text_fenster_handles()) zeige_fenster(t, ZM_MINIMIERT);
        z.fenster_versteckt = false;
    }
    setze_leisten_hoehe(h, z.leiste_da ? leisten_hoehe_mit_knoepfen : leisten_hoehe_ohne_knoepfe);
    // Metrics are taken again on every non-minimise size message, before the first-size steps that
    // may use them.
    miss_schriften();
    if (!z.erste_groesse_erledigt) erste_groesse(h);
    invalidiere(h);
    // The start dialog is offered at most once, on the first maximise, and only when the settings
    // have not turned it off.
    if (art == G_MAXIMIERT && !z.erste_maximierung_erledigt) {
        z.erste_maximierung_erledigt = true;
        if (!einstellungen().start_dialog_aus) start_dialog(h);
    }
    if (z.erste_groesse_erledigt && !z.start_dateien_geplant) {
        // After the size and start dialogs, as its own message: the files of
        // the command line open in a frame that is ready.
        z.start_dateien_geplant = true;
        // Posting, rather than handling here, lets the current size handling and the modal start
        // dialog finish before the files open.
        poste(h, registriere_nachricht("ZeboOeffnen"), 0, 0);
    }
}

// ------------------------------------------------------------ other messages

void bewegt(hwnd h) {
    if (!tabelle().gebaut || tabelle().offene_fenster == 0) return;
    const int oben = anordnung_oben();
    // Re-applies the arrangement in use after a move; when anordnung_oben gives 0 the windows are
    // overlapped.
    poste(h, N_BEFEHL, befehl_wparam(oben ? oben : IDM_UEBERLAPPEND, Q_MENUE));
}

void menue_auswahl(hwnd h, int befehl) {
    // Command 0 (no item, as when the menu closes) restores the start text; other commands show
    // their resource text.
    statusleiste_text(h, befehl == 0 ? std::string(status_start_text) : res::text(befehl));
}

void zerstoert(hwnd h) {
    // Unregisters, closes the shared memory, and clears the frame handle before posting the quit
    // with code 0 that ends the message loop.
    melde_rahmen_ab(h);
    schliesse_zebomem();
    setze_rahmen_fenster(0);
    poste_ende(0);
}

}  // namespace

RahmenZustand& rahmen_zustand() {
    // A function-local static: one frame state per program, created on first use.
    static RahmenZustand z;
    return z;
}

lresult rahmen_prozedur(hwnd h, unsigned msg, wparam wp, lparam lp) {
    const RahmenZustand& z = rahmen_zustand();
    switch (msg) {
        case N_ERZEUGEN: start_sequenz(h); return 0;
        case N_GROESSE: groesse(h, wp); return 0;
        case N_BEWEGT: bewegt(h); return 0;
        case N_ZEICHNEN: zeichne_rahmen(h); return 0;
        case N_SCHLIESSEN: beenden_bestaetigen(); return 0;
        case N_ZERSTOEREN: zerstoert(h); return 0;
        case N_ZEICHNE_ELEMENT:
            // The element and tooltip messages carry a pointer in lp; a null lp is ignored.
            if (lp) zeichne_eigenknopf(*reinterpret_cast<const zeichne_element*>(lp));
            return 1;
        case N_TOOLTIP_TEXT:
            if (lp) *reinterpret_cast<std::string*>(lp) = tooltip_text(static_cast<int>(wp));
            return 0;
        case N_MENUE_AUSWAHL: menue_auswahl(h, static_cast<int>(wp)); return 0;
        case N_BEFEHL: rahmen_befehl(lo_wort(wp), hi_wort(wp)); return 0;
        default: break;
    }
    // The registered number stays 0 until start_sequenz runs; requiring msg >= N_REGISTRIERT keeps
    // that 0 from matching an ordinary message.
    if (msg >= N_REGISTRIERT && msg == z.nachricht_commdlg_help) {
        hilfe_zum_dialog();
        return 0;
    }
    if (ist_uebergabe_nachricht(msg)) {
        nimm_uebergabe(static_cast<long>(wp));
        return 0;
    }
    // Messages no handler above takes go to the parts, then to the default procedure.
    if (teile::rahmen_nachricht(h, msg, wp, lp)) return 0;
    return standard_prozedur(h, msg, wp, lp);
}

void rahmen_zuruecksetzen() {
    // Starts from a fresh state, re-registers the parts, then resets each service, the colour
    // scheme (back to 0) and the shared memory.
    rahmen_zustand() = RahmenZustand{};
    melde_teile_an();
    teile::zuruecksetzen();
    rahmen_dienste_zuruecksetzen();
    basis_zuruecksetzen();
    einstellungen_zuruecksetzen();
    farben::waehle_schema(0);
    schliesse_geteilte_speicher();
}

}  // namespace zebo
