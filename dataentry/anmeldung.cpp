// The data-entry masks join zebo here: the menu items 1107 to 1109, F4 in
// the data-entry window, its typing hooks, its protected range, and what
// happens when its window closes.
#include "dataentry/anmeldung.h"

#include "dataentry/anlegen.h"
#include "dataentry/bearbeiten.h"
#include "dataentry/eingabe.h"
#include "dataentry/fenster_maske.h"
#include "dataentry/zustand.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/teile.h"
#include "resources/befehle.h"

namespace zebo {

namespace {

using namespace dateneingabe;

void rahmen_befehl(int befehl) {
    switch (befehl) {
        case IDM_EMK_ANLEGEN: lege_maske_an(); return;
        case IDM_EMK_LADEN: lade_maske(); return;
        case IDM_DATEN_BEA: starte_bearbeiten(); return;
        default: return;
    }
}

// F4 in the data-entry window switches data entry; other windows are the masks'.
bool text_befehl(int id, int befehl) {
    if (befehl != IDM_MASKENMODUS_EIN && befehl != IDM_MASKENMODUS_AUS) return false;
    if (!zustand().geladen || id != zustand().fenster) return false;
    schalte_eingabe_um();
    return true;
}

void schliessen(int id) {
    if (!zustand().geladen || id != zustand().fenster) return;
    vergiss_maske();
    if (rahmen_fenster()) plattform::menue_aktivieren(rahmen_fenster(), IDM_DATEN_BEA, false);
}

// Lines came or went in the mask's window (a paste, an insert from a file):
// the fields are looked for again before the next key.
void zeilen_geaendert(const zeilen_aenderung& a) {
    if (zustand().geladen && a.id == zustand().fenster && (a.entfernt != 0 || a.eingefuegt != 0))
        zustand().eingabe_an = false;
}

}  // namespace

void dateneingabe_anmelden() {
    teil t;
    t.name = "dateneingabe";
    t.rahmen_befehle = {IDM_EMK_ANLEGEN, IDM_EMK_LADEN, IDM_DATEN_BEA};
    t.rahmen_befehl = rahmen_befehl;
    t.text_befehl = text_befehl;
    t.masken_zeichen = eingabe_zeichen;
    t.masken_taste = eingabe_taste;
    t.schliessen = schliessen;
    t.zeilen_geaendert = zeilen_geaendert;
    t.ist_geschuetzt = [](int fenster_id, long zeile) { return dateneingabe::ist_geschuetzt(fenster_id, zeile); };
    t.zuruecksetzen = [] {
        vergiss_maske();
        zustand().felder_pro_zeile = standard_felder_pro_zeile;
    };
    melde_teil_an(std::move(t));
}

}  // namespace zebo
