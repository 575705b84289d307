// Command dispatch of the frame: its own commands are handled here (or routed
// to the subsystem that owns them); every other command goes to the active
// text window.
#include <array>
#include <string>

#include "plattform/os.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "shell/anordnung.h"
#include "dienste/basis.h"
#include "dienste/meldungen.h"
#include "dienste/teile.h"
#include "textwin/hilfe_anzeige.h"
#include "shell/rahmen.h"
#include "shell/rahmen_zustand.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

using namespace plattform;

namespace {

// A command id and the three values passed unchanged to zeige_hilfe.
struct hilfe_eintrag {
    int befehl;
    const char* datei;
    int erster, zweiter, modus;
};

// The help items of the menus.
constexpr std::array<hilfe_eintrag, 17> hilfe_eintraege{{
    {IDM_HILFE_MENUE, "ZEBOMENU.HLP", 0, 3, 2},
    {IDM_ANLEITUNG, "ANLEITUN.TXT", 1, 2, 2},
    {IDM_HILFE_RECHNEN, "ZEBOMENU.HLP", 1, 2, 2},
    {IDM_HILFE_DATEI, "EDMENU.HLP", 3, 4, 2},
    {IDM_HILFE_EXPORT, "EDMENU.HLP", 22, 23, 2},
    {IDM_HILFE_DRUCKEN, "GRAFHELP.HLP", 11, 12, 2},
    {IDM_HILFE_BLOCK, "EDMENU.HLP", 7, 8, 2},
    {IDM_HILFE_RECHTECK, "EDMENU.HLP", 8, 9, 2},
    {IDM_HILFE_MARKIEREN, "EDMENU.HLP", 6, 7, 2},
    {IDM_HILFE_ZEILE, "EDMENU.HLP", 5, 6, 2},
    {IDM_TASTENBELEGUNG, "EDMENU.HLP", 1, 2, 2},
    {IDM_HILFE_SUCHEN, "ZEBO_ED.HLP", 7, 8, 2},
    {IDM_HILFE_ZWISCHENABLAGE, "EDMENU.HLP", 8, 9, 2},
    {IDM_HILFE_FORMATIEREN, "EDMENU.HLP", 20, 21, 2},
    {IDM_HILFE_SPSS, "ZEBOMENU.HLP", 2, 3, 0},
    {IDM_HILFE_DATENEINGABE, "ZEBOMENU.HLP", 3, 4, 2},
    {IDM_WIE_MAN_RECHNET, "ANLEIT2.TXT", 1, 2, 2},
}};

// The five helps that command 10 offers (buttons 661 to 665), all in mode 2.
constexpr std::array<hilfe_eintrag, 5> hilfe_wahl_eintraege{{
    {IDC_HILFE_WAHL_1, "ZEBOMENU.HLP", 0, 99, 2},
    {IDC_HILFE_WAHL_1 + 1, "EDMENU.HLP", 2, 99, 2},
    {IDC_HILFE_WAHL_1 + 2, "ANLEITUN.TXT", 1, 2, 2},
    {IDC_HILFE_WAHL_1 + 3, "HILFE1.HLP", 8, 9, 2},
    {IDC_HILFE_WAHL_1 + 4, "EDMENU.HLP", 1, 2, 2},
}};

// Shown by the "Über ZEBO" command in a message box owned by the frame.
const char* const ueber_zebo_text =
    "ZEBO\nVersion 15\nunter Windows\n\n"
    "Werkbank für die Statistiksprache ZEBO:\n"
    "Editor, Programm-Masken, Ergebnisfenster,\n"
    "Grafik-Editor, Dateneingabe und Konverter\n"
    "für SPSS- und Excel-Daten";

// Blocks loading while a search over files is still running.
const char* const suchen_aktiv_text =
    "Suchen/Ersetzen noch aktiv\n\nDruecken Sie die Esc-Taste,\nnachdem Sie diese Box verlassen haben\n\n"
    "Das Suchen/Ersetzen ist dann deaktiviert";

// Returns -1 when the table is not built yet or the recorded active slot is not open; every caller
// treats -1 as "no text window".
int aktives_id() {
    if (!tabelle().gebaut) return -1;
    const int id = tabelle().aktives_fenster;
    return ist_offen(id) ? id : -1;
}

// Gives the keyboard focus back to the active text window after a frame command that was handled
// here.
void aktiviere_aktives_fenster() {
    const int id = aktives_id();
    if (id >= 0) setze_fokus(tabelle().slots[id].fenster_hwnd);
}

// A command of the text window: to the active one, or the message without one.
void an_aktives_fenster(int befehl, int quelle) {
    const int id = aktives_id();
    if (id < 0) {
        warnung("Es ist kein aktives Fenster vorhanden");
        return;
    }
    // The original source travels along in the wparam, so the window sees the command as the frame
    // received it.
    sende(tabelle().slots[id].fenster_hwnd, N_BEFEHL, befehl_wparam(befehl, quelle));
}

void hilfe_wahl() {
    const dialog_vorlage* vorlage = res::dialog(IDD_HILFE_WAHL);
    // Without the dialog resource nothing is shown and no message appears.
    if (!vorlage) return;
    // The procedure accepts the initialising message and ends the dialog only for ids from the
    // first help button to the cancel button. That id becomes dialog_box's result.
    auto prozedur = [](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg != N_BEFEHL) return msg == N_INIT_DIALOG;
        const int id = lo_wort(wp);
        if (id < IDC_HILFE_WAHL_1 || id > IDC_HILFE_WAHL_ABBRECHEN) return false;
        dlg_ende(dlg, id);
        return true;
    };
    const int gewaehlt = dialog_box(*vorlage, rahmen_fenster(), prozedur);
    // A cancel result matches no entry, so no help is shown.
    for (const auto& h : hilfe_wahl_eintraege)
        if (h.befehl == gewaehlt) zeige_hilfe(h.datei, h.erster, h.zweiter, h.modus);
}

// The first matching entry is shown. False lets the caller forward the command to the active
// window.
bool hilfe_eintrag_zeigen(int befehl) {
    for (const auto& h : hilfe_eintraege)
        if (h.befehl == befehl) {
            zeige_hilfe(h.datei, h.erster, h.zweiter, h.modus);
            return true;
        }
    return false;
}

// The outside data-entry programs in ZEBO_EMK, started without arguments.
void starte_dateneingabe_programm(const std::string& name) {
    const std::string programm = basis_pfad("Zebo_emk/" + name + ".exe");
    // A nonzero result ends here; zero warns and opens the data-entry help.
    if (starte_prozess(programm, {}) != 0) return;
    warnung("Programm \"" + name + "\" im Ordner ZEBO_EMK nicht gefunden");
    zeige_hilfe("ZEBOMENU.HLP", 4, 5, 0);
}

// Search or replace over the files of a folder: without a text window the
// search list "Suche.rsc" is opened first; the active window then runs it.
void suche_in_dateien(int befehl, int quelle) {
    // The search list is opened only when the table exists but no window is active. If opening
    // fails, nothing is forwarded.
    if (aktives_id() < 0 && tabelle().gebaut) {
        const std::string pfad = basis_pfad("ZEBO_RSC/Suche.rsc");
        if (oeffne_datei_fenster(pfad, lade_anlass::maske) < 0) return;
    }
    an_aktives_fenster(befehl, quelle);
}

// Only the menu check mark flips; nothing else reads the state here.
void schalte_tabellen_rahmen() {
    const hwnd h = rahmen_fenster();
    menue_haken(h, IDM_TABELLEN_RAHMEN, !menue_hat_haken(h, IDM_TABELLEN_RAHMEN));
}

// nicht_vom_rahmen forwards the command to the active window; erledigt refocuses that window;
// ohne_aktivieren does nothing more.
enum class ergebnis { nicht_vom_rahmen, erledigt, ohne_aktivieren };

// The order of checks matters: a command in the switch never reaches the arrangement or help
// checks, and an arrangement command never reaches the help table.
ergebnis behandle(int befehl, int quelle) {
    switch (befehl) {
        case IDM_NICHTS: return ergebnis::ohne_aktivieren;
        case IDM_LADEN:
        case IDM_KNOPF_LADEN:
            if (suche_ueber_dateien_aktiv) {
                warnung(suchen_aktiv_text);
                return ergebnis::erledigt;
            }
            teile::rahmen_befehl(befehl);
            return ergebnis::erledigt;
        case IDM_NEUE_DATEI:
        case IDM_KNOPF_NEU:
        case IDM_DATEI_PLATTE_UMBENENNEN:
        case IDM_DATEI_PLATTE_LOESCHEN: teile::rahmen_befehl(befehl); return ergebnis::erledigt;
        // The save button becomes the window's own save command rather than a frame action.
        case IDM_KNOPF_SPEICHERN: an_aktives_fenster(IDM_SPEICHERN, quelle); return ergebnis::ohne_aktivieren;
        case IDM_ASCII_CODE:
        case IDM_ANSI_CODE:
        case IDM_EINSTELLUNGEN:
        case IDM_PFADE_ANPASSEN: teile::rahmen_befehl(befehl); return ergebnis::erledigt;
        // The confirmation may destroy the frame, so no window is refocused afterwards.
        case IDM_VERLASSEN: beenden_bestaetigen(); return ergebnis::ohne_aktivieren;
        case IDM_UEBER_ZEBO: besitzer_warnung(rahmen_fenster(), ueber_zebo_text); return ergebnis::erledigt;
        case IDM_SUCHEN_DATEI:
        case IDM_SUCHEN_VERZEICHNIS:
        case IDM_ERSETZEN_DATEI:
        // suche_in_dateien already forwards to the window, so reactivating it would be redundant.
        case IDM_ERSETZEN_VERZEICHNIS: suche_in_dateien(befehl, quelle); return ergebnis::ohne_aktivieren;
        case IDM_ALLE_PROGRAMME:
        case IDM_KNOPF_ALLE_PROGS:
        case IDM_PROGRAMM_MASKE:
        case IDM_MUSTER_PROGRAMM:
        case IDM_KNOPF_KURZ:
        case IDM_BEISPIEL_PROGRAMM:
        case IDM_ALGORITHMEN:
        case IDM_VERFAHREN:
        case IDM_KNOPF_VERFAHREN:
        case IDM_KOEFFIZIENTEN:
        case IDM_TAFELWERTE:
        case IDM_KNOPF_TAFELWERT:
        case IDM_DATA_MINING:
        case IDM_KNOPF_DATA_MINING: teile::rahmen_befehl(befehl); return ergebnis::erledigt;
        case IDM_KNOPF_GRAFIK: teile::rahmen_befehl(befehl); return ergebnis::erledigt;
        case IDM_RECHNE:
        case IDM_KNOPF_RECHNE:
        case IDM_PROG_PLATTE_RECHNEN:
        case IDM_LETZT_PROG:
        case IDM_KNOPF_LETZT_PROG:
        case IDM_LADE_ERGEBNIS:
        case IDM_KALKULATOR:
        case IDM_KNOPF_ZEIGE_DATEN: teile::rahmen_befehl(befehl); return ergebnis::erledigt;
        case IDM_EMK_ANLEGEN:
        case IDM_EMK_LADEN:
        case IDM_DATEN_BEA: teile::rahmen_befehl(befehl); return ergebnis::erledigt;
        case IDM_TEMSAT: starte_dateneingabe_programm("Temsat"); return ergebnis::erledigt;
        case IDM_TEMRIN: starte_dateneingabe_programm("Temrin"); return ergebnis::erledigt;
        case IDM_SPSS_EXCEL_NACH_ZEBO:
        case IDM_SPSS_IMPORT_EXPORT: teile::rahmen_befehl(befehl); return ergebnis::erledigt;
        case IDM_TABELLEN_RAHMEN: schalte_tabellen_rahmen(); return ergebnis::erledigt;
        case IDM_HILFE: hilfe_wahl(); return ergebnis::ohne_aktivieren;
        default: break;
    }
    if (ist_anordnungs_befehl(befehl)) {
        ordne_fenster_an(befehl, quelle);
        return ergebnis::ohne_aktivieren;
    }
    if (hilfe_eintrag_zeigen(befehl)) return ergebnis::ohne_aktivieren;
    return ergebnis::nicht_vom_rahmen;
}

}  // namespace

// For example, a command that behandle does not know goes to the active window, or triggers the
// "kein aktives Fenster" warning when there is none.
void rahmen_befehl(int befehl, int quelle) {
    switch (behandle(befehl, quelle)) {
        case ergebnis::nicht_vom_rahmen: an_aktives_fenster(befehl, quelle); break;
        case ergebnis::erledigt: aktiviere_aktives_fenster(); break;
        case ergebnis::ohne_aktivieren: break;
    }
}

}  // namespace zebo
