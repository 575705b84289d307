// The run commands of the frame: run the active window (20, 217), run a
// program file (19), load the last program (30, 218), the calculator (36)
// and the data display (226). Command 21 is in ergebnis_laden.cpp.
#include "resources/befehle.h"
#include "runs/befehlszeile.h"
#include "runs/lauf.h"
#include "runs/lauf_dialoge.h"
#include "runs/lauf_start.h"
#include "runs/lauf_zustand.h"
#include "runs/ergebnis.h"
#include "dienste/teile.h"
#include "dienste/basis.h"
#include "dienste/meldungen.h"
#include "dienste/menue_zustand.h"
#include "dienste/rahmen_dienste.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

using namespace plattform;

constexpr const char* text_maske = "Die Programm-Maske wird mit";
constexpr const char* text_beispiel = "Das Beispielprogramm wird mit";
constexpr const char* text_programm = "   Das Programm wird mit   ";

// The names a run of window id uses, and what field 5 says.
struct lauf_plan {
    std::string programm, ergebnis;
    int art = lauf_art_programm;
    bool algorithmus = false;
    bool zeige_daten = false;
};

bool ist_kurzprogramm(int id) { return ist_art(id, TextKind::kurz_programm); }

// The text above the name in dialog 610. A short program counts as a mask
// whether or not it is in mask mode, otherwise the "otherwise" case could not arise.
const char* dialog_text(int id) {
    const WindowSlot& s = tabelle().slots[id];
    if (ist_kurzprogramm(id) || s.maskenmodus != 0) return text_maske;
    if (s.bsp_prog != 0) return text_beispiel;
    return text_programm;
}

// Steps 3 to 5: names chosen by the user. False when a dialog was cancelled.
bool frage_namen(int id, lauf_plan& p) {
    const WindowSlot& s = tabelle().slots[id];
    if (s.maskenmodus == 0 && s.bsp_prog == 0) {
        p.programm = s.dateiname;
    } else {
        const std::string ordner = p.algorithmus ? basis_ordner() + "/PROGS/" : ordner_von(standard_programm_pfad());
        p.programm = ohne_endung(ordner + name_von(s.dateiname)) + ".ZEB";
    }
    // A short program is normally in mask mode: its option boxes go into the text in either mode.
    if (ist_kurzprogramm(id) && teile::hat_kurzprogramm_optionen()) teile::kurzprogramm_optionen(id);
    if (!frage_programm_name(p.programm, dialog_text(id))) return false;
    p.ergebnis = ergebnis_vorschlag(p.programm);
    return frage_ergebnis_name(p.ergebnis);
}

// Steps 1 to 5.
bool plane_lauf(int id, lauf_plan& p) {
    LaufZustand& z = lauf_zustand();
    const WindowSlot& s = tabelle().slots[id];
    p.algorithmus = ist_art(id, TextKind::algorithmus);
    if (z.kalkulator && s.lauf_art == 99) {
        p.programm = basis_pfad("PROGS/Kalkulat.Zeb");
        p.ergebnis = ohne_endung(p.programm) + ".ERG";
        p.art = lauf_art_kalkulator;
        return true;
    }
    if (z.daten_anzeige) {
        p.programm = basis_pfad("PROGS/Datzeig.Zeb");
        p.ergebnis = ergebnis_vorschlag(p.programm);
        p.art = lauf_art_zeige_daten + z.daten_nummer;
        p.zeige_daten = true;
        return true;
    }
    if (!frage_namen(id, p)) return false;
    if (ist_kurzprogramm(id)) p.art = lauf_art_kurzprogramm;
    return true;
}

// Step 6: the window's text to the program file.
bool speichere_programm(int id, std::string& programm) {
    WindowSlot& s = tabelle().slots[id];
    // A text that was not loaded completely must not replace its file.
    if (laden_unvollstaendig(id) && programm == s.dateiname) {
        warnung(nicht_gerechnet_text);
        return false;
    }
    standard_programm_pfad() = programm;
    if (speichere_datei(s.fenster_hwnd, programm, 0, letzte_zeile_von(id)) != 1) {
        warnung(nicht_gerechnet_text);
        return false;
    }
    standard_programm_pfad() = programm;
    // Saved elsewhere (another name in dialog 610), the window's own file still lacks the changes.
    if (programm == s.dateiname) s.geaendert = 0;
    return true;
}

void rechne_aktives_fenster() {
    const int id = tabelle().aktives_fenster;
    if (!ist_offen(id)) return;
    lauf_plan p;
    LaufZustand& z = lauf_zustand();
    const bool ok = plane_lauf(id, p) && darf_laufen(p.programm, p.ergebnis) && speichere_programm(id, p.programm);
    if (ok) starte_lauf(p.programm, p.ergebnis, p.art, p.algorithmus, p.zeige_daten);
    if (p.zeige_daten || !ok) {
        z.daten_anzeige = false;
        z.daten_nummer = -1;
    }
}

void rechne_programm_datei() {
    LaufZustand& z = lauf_zustand();
    if (z.nach_datei_fragen) {
        std::string pfad;
        if (!datei_auswahl(rahmen_fenster(), pfad, "ZEBO-Benutzerprog laden und rechnen", false, false) ||
            pfad.empty())
            return;
        standard_programm_pfad() = pfad;
    }
    const std::string programm = standard_programm_pfad();
    std::string ergebnis = ergebnis_vorschlag(programm);
    if (!frage_ergebnis_name(ergebnis)) return;
    if (in_geschuetztem_ordner(ergebnis)) {
        warnung(geschuetzter_ordner_text);
        return;
    }
    starte_lauf(programm, ergebnis, lauf_art_programm, false);
}

void maskenmodus_an(int id) {
    tabelle().slots[id].maskenmodus = 1;
    tabelle().schreibsperre = true;
    maskenmodus_haken(true);
}

bool ist_lauffaehiges_programm(int id) {
    for (TextKind k : {TextKind::programm, TextKind::beispiel_programm, TextKind::programm_maske,
                       TextKind::kurz_programm, TextKind::generiertes_programm})
        if (ist_art(id, k)) return true;
    return false;
}

void lade_letztes_programm() {
    const int id = oeffne_datei_fenster(standard_programm_pfad());
    if (id >= 0 && ist_lauffaehiges_programm(id)) maskenmodus_an(id);
}

void kalkulator_geschlossen(int id) {
    LaufZustand& z = lauf_zustand();
    if (id != z.kalkulator_fenster) return;
    z.kalkulator = false;
    z.kalkulator_fenster = -1;
}

void oeffne_kalkulator() {
    LaufZustand& z = lauf_zustand();
    if (z.kalkulator) {
        warnung("Es ist schon ein Kalkulator-Fenster vorhanden\nVerwenden Sie dieses");
        return;
    }
    // The mode follows the window: it is switched on only once the window is open.
    const int id = oeffne_datei_fenster(basis_pfad("ZEBO_MSK/Kalkulat.Msk"));
    if (id < 0) return;
    tabelle().slots[id].lauf_art = 99;
    z.kalkulator = true;
    z.kalkulator_fenster = id;
    maskenmodus_an(id);
}

}  // namespace

void lauf_rahmen_befehl(int befehl) {
    switch (befehl) {
        case IDM_RECHNE:
            // F9 reaches here through the accelerator even while the run command is
            // disabled (result and help windows): then it does nothing, like the menu.
            if (plattform::menue_ist_aktiv(rahmen_fenster(), IDM_RECHNE)) rechne_aktives_fenster();
            break;
        case IDM_KNOPF_RECHNE: rechne_aktives_fenster(); break;
        case IDM_PROG_PLATTE_RECHNEN: rechne_programm_datei(); break;
        case IDM_LETZT_PROG:
        case IDM_KNOPF_LETZT_PROG: lade_letztes_programm(); break;
        case IDM_LADE_ERGEBNIS: lade_ergebnis(0); break;
        case IDM_KALKULATOR: oeffne_kalkulator(); break;
        case IDM_KNOPF_ZEIGE_DATEN: zeige_daten(); break;
        default: break;
    }
}

void lauf_anmelden() {
    teil t;
    t.name = "lauf";
    t.rahmen_befehle = {IDM_RECHNE,           IDM_KNOPF_RECHNE, IDM_PROG_PLATTE_RECHNEN, IDM_LETZT_PROG,
                        IDM_KNOPF_LETZT_PROG, IDM_LADE_ERGEBNIS, IDM_KALKULATOR,         IDM_KNOPF_ZEIGE_DATEN};
    t.rahmen_befehl = lauf_rahmen_befehl;
    t.rahmen_nachrichten = {{"ZeboFertig", [](plattform::hwnd, plattform::wparam wp, plattform::lparam lp) {
                                 lauf_fertig_nachricht(wp, lp);
                             }}};
    t.text_nachrichten = {{"ZeboGrafikFertig", [](plattform::hwnd h, plattform::wparam wp, plattform::lparam) {
                               setze_grafik_ein(fenster_id(h), static_cast<int>(wp));
                           }}};
    t.text_befehl = [](int id, int befehl) { return lauf_text_befehl(id, befehl) != 0; };
    t.klick = ergebnis_klick;
    t.gehe_zu = springe_zu_daten;
    t.schliessen = [](int id) {
        kalkulator_geschlossen(id);
        ergebnis_fenster_geschlossen(id);
    };
    t.zuruecksetzen = [] {
        vergiss_daten_sprung();
        lauf_zuruecksetzen();
        fehler_sprung_zuruecksetzen();
    };
    melde_teil_an(std::move(t));
}

}  // namespace zebo
