/*
 * Holds the fixed lists of menu items and tool-bar buttons that depend on how many text windows
 * are open, and switches them as that count crosses 1 and 2. Each list is built once, on first
 * use, in a function-local static and handed out by reference. menue_start_zustand and
 * ohne_fenster_zustand take the frame handle as a parameter and set the start-up state.
 * fenster_zahl_geaendert is given the old and the new count. The later services fetch
 * rahmen_fenster(), and all of them except maskenmodus_haken do nothing while it is 0.
 */
#include "dienste/menue_zustand.h"

#include "resources/befehle.h"
#include "dienste/einstellungen.h"
#include "dienste/rahmen_dienste.h"

namespace zebo {

namespace {

// Both ends are included: bereich(124, 124) gives {124}, and von greater than bis gives an empty
// list.
std::vector<int> bereich(int von, int bis) {
    std::vector<int> ids;
    for (int i = von; i <= bis; ++i) ids.push_back(i);
    return ids;
}

std::vector<int> baue_einzel_liste() {
    // The commands the text window handles (the "T" rows of the command table).
    std::vector<int> ids{IDM_MARKEN, IDM_MASKENMODUS_EIN, IDM_MASKENMODUS_AUS, IDM_EINFUEGEN_AUS_DATEI,
                         IDM_DATEI_UMBENENNEN, IDM_AENDERUNG_GESPEICHERT, IDM_FENSTER_LOESCHEN,
                         IDM_FENSTER_LOESCHEN_2, IDM_ALLE_MARKIERUNGEN_WEG, IDM_ABLAGE_MARKIERTEN_BLOCK,
                         IDM_DRUCKE_BLOCK_2, IDM_RECHTECK_ENDE_ZEIGEN, IDM_SEITENUMBRUCH_LOESCHEN,
                         IDM_SEITENUMBRUCH_BIS_ENDE, IDM_EXPANDIEREN, IDM_KOMPRIMIEREN, IDM_FARBE_FENSTER,
                         IDM_FARBE_MASKE, IDM_ZEICHEN_CODE, IDM_SEITENUMBRUCH_SETZEN, IDM_ANSI_NACH_ASCII,
                         IDM_TABELLEN_RAHMEN, IDM_MASKE_TASTE_M, IDM_MASKE_TASTE_F, IDM_MASKE_TASTE_W};
    // Inclusive ranges of command numbers appended after the named ones; {54, 58}, for example,
    // adds the five ids 54 to 58.
    for (const auto& [von, bis] : {std::pair{54, 58}, {67, 71}, {81, 95}, {101, 107}, {116, 122}, {124, 124},
                                   {140, 150}, {160, 162}, {183, 186}, {188, 188}, {191, 198},
                                   {351, 358}, {371, 378}})
        for (int id : bereich(von, bis)) ids.push_back(id);
    // Arranging needs at least one window.
    for (int id : {IDM_ALLE_MINIMIEREN, IDM_HOLE_MINIMIERTE, IDM_GANZES_FENSTER}) ids.push_back(id);
    return ids;
}

}  // namespace

const std::vector<int>& befehle_mit_einem_fenster() {
    static const std::vector<int> ids = baue_einzel_liste();
    return ids;
}

const std::vector<int>& befehle_mit_zwei_fenstern() {
    static const std::vector<int> ids{IDM_TREPPE, IDM_UEBERLAPPEND, IDM_NEBENEINANDER, IDM_UNTEREINANDER,
                                      IDM_UEBERLAPPEND_2};
    return ids;
}

const std::vector<int>& knoepfe_mit_einem_fenster() {
    static const std::vector<int> ids{IDM_KNOPF_SPEICHERN, IDM_KNOPF_CURSOR_ANZEIGE};
    return ids;
}

namespace {

// IDM_NEBENEINANDER and IDM_UNTEREINANDER also stand in the two-window menu list, so those ids are
// switched both as menu items and as tool-bar buttons.
const std::vector<int>& knoepfe_mit_zwei_fenstern() {
    static const std::vector<int> ids{IDM_KNOPF_UEBERLAPPEND, IDM_NEBENEINANDER, IDM_UNTEREINANDER};
    return ids;
}

// Menu items are switched first, then buttons; an empty list skips its part.
void schalte(plattform::hwnd rahmen, const std::vector<int>& menue, const std::vector<int>& knoepfe, bool an) {
    for (int id : menue) plattform::menue_aktivieren(rahmen, id, an);
    for (int id : knoepfe) plattform::leiste_knopf_aktivieren(rahmen, id, an);
}

// The two check marks are always set opposite, so exactly one of "ein" and "aus" is checked.
void setze_maskenmodus_haken(plattform::hwnd rahmen, bool ein) {
    plattform::menue_haken(rahmen, IDM_MASKENMODUS_EIN, ein);
    plattform::menue_haken(rahmen, IDM_MASKENMODUS_AUS, !ein);
}

}  // namespace

void menue_start_zustand(plattform::hwnd rahmen) {
    // Buttons are passed as {}, so here only menu items are disabled and the tool bar is left
    // alone.
    schalte(rahmen, befehle_mit_einem_fenster(), {}, false);
    schalte(rahmen, befehle_mit_zwei_fenstern(), {}, false);
    for (int id : {IDM_STUECK_TITEL, IDM_RECHTECK_TITEL, IDM_BLOCK_TITEL, IDM_DATEN_BEA})
        plattform::menue_aktivieren(rahmen, id, false);
    plattform::menue_haken(rahmen, IDM_EINFUEGEMODUS, true);
    plattform::menue_haken(rahmen, IDM_TABELLEN_RAHMEN, false);
    // The ASCII/ANSI checks show the setting as it is at the time of the call; they are not
    // updated here later.
    const bool ansi = einstellungen().ansi_modus;
    plattform::menue_haken(rahmen, IDM_ASCII_CODE, !ansi);
    plattform::menue_haken(rahmen, IDM_ANSI_CODE, ansi);
    setze_maskenmodus_haken(rahmen, false);
}

void ohne_fenster_zustand(plattform::hwnd rahmen) {
    for (int id : {IDM_KNOPF_RECHNE, IDM_KNOPF_LETZT_PROG, IDM_KNOPF_ZEIGE_DATEN, IDM_KNOPF_CURSOR_ANZEIGE,
                   IDM_KNOPF_SPEICHERN})
        plattform::leiste_knopf_aktivieren(rahmen, id, false);
    for (int id : {IDM_RECHNE, IDM_LETZT_PROG, IDM_LADE_ERGEBNIS}) plattform::menue_aktivieren(rahmen, id, false);
}

// ------------------------------------------------- services for the window table

void fenster_zahl_geaendert(int alt, int neu) {
    const plattform::hwnd rahmen = rahmen_fenster();
    if (!rahmen) return;
    // Example: going from 0 to 2 enables both sets; 3 to 1 disables only the two-window set; 2 to
    // 0 first disables the two-window set, and the block below then disables the rest. An
    // unchanged count of 1 or more changes nothing.
    if (neu >= 1 && alt < 1) schalte(rahmen, befehle_mit_einem_fenster(), knoepfe_mit_einem_fenster(), true);
    if (neu >= 2 && alt < 2) schalte(rahmen, befehle_mit_zwei_fenstern(), knoepfe_mit_zwei_fenstern(), true);
    if (neu < 2 && alt >= 2) schalte(rahmen, befehle_mit_zwei_fenstern(), knoepfe_mit_zwei_fenstern(), false);
    if (neu == 0) {
        schalte(rahmen, befehle_mit_einem_fenster(), knoepfe_mit_einem_fenster(), false);
        // The run command is only turned off here; going from 0 to 1 does not enable it again,
        // which is left to lauf_befehl_aktivieren(true).
        lauf_befehl_aktivieren(false);
        plattform::leiste_knopf_aktivieren(rahmen, IDM_KNOPF_ZEIGE_DATEN, false);
        cursor_anzeige_zuruecksetzen();
        // With no text window left the frame takes the focus and is invalidated so that it
        // repaints.
        plattform::setze_fokus(rahmen);
        plattform::invalidiere(rahmen);
    }
}

void lauf_befehl_aktivieren(bool an) {
    const plattform::hwnd rahmen = rahmen_fenster();
    if (!rahmen) return;
    plattform::menue_aktivieren(rahmen, IDM_RECHNE, an);
    plattform::leiste_knopf_aktivieren(rahmen, IDM_KNOPF_RECHNE, an);
}

void cursor_anzeige_zuruecksetzen() {
    const plattform::hwnd rahmen = rahmen_fenster();
    if (rahmen) plattform::leiste_knopf_text(rahmen, IDM_KNOPF_CURSOR_ANZEIGE, " ");
}

// Unlike the other services this passes rahmen_fenster() on without checking it for 0.
void maskenmodus_haken(bool ein) { setze_maskenmodus_haken(rahmen_fenster(), ein); }

}  // namespace zebo
