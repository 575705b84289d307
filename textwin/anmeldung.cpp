/*
 * Registers the text windows as a part of the plug-in registry. The part has its window class, the
 * frame's file commands, which datei_rahmen_befehl handles, and a reset that clears the state the
 * text windows share.
 */
#include "textwin/anmeldung.h"

#include "dienste/teile.h"
#include "resources/befehle.h"
#include "textwin/ansicht.h"
#include "textwin/bearbeitung.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"

namespace zebo {

namespace {

// Clears edit brackets, marks, window tables, the simulated memory error, file state, input
// fields, the cross-file search flag and the view's key state, so a fresh start inherits nothing
// from an earlier one.
void textwin_zuruecksetzen() {
    bearbeitungen_zuruecksetzen();
    markierungen_zuruecksetzen();
    gib_tabellen_frei();
    simuliere_speicherfehler(speicher_fehler::keiner);
    datei_zuruecksetzen();
    eingabefelder().clear();
    suche_ueber_dateien_aktiv = false;
    ansicht::zustand() = ansicht::Zustand{};
}

}  // namespace

void textwin_anmelden() {
    teil t;
    t.name = "textfenster";
    t.klassen = {text_fenster_klasse()};
    t.rahmen_befehle = {IDM_NEUE_DATEI, IDM_KNOPF_NEU, IDM_LADEN, IDM_KNOPF_LADEN, IDM_DATEI_PLATTE_UMBENENNEN,
                        IDM_DATEI_PLATTE_LOESCHEN};
    t.rahmen_befehl = datei_rahmen_befehl;
    t.zuruecksetzen = textwin_zuruecksetzen;
    melde_teil_an(std::move(t));
}

}  // namespace zebo
