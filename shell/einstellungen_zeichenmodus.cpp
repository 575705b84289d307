// Switching the character mode (commands 48 and 49): OEM ("ASCII-Code",
// called IBM code in the boxes) or ANSI. The mode decides the marker values,
// the code page of files and the text font; it can only change while no text
// window is open.
#include "resources/befehle.h"
#include "dienste/einstellungen.h"
#include "shell/einstellungen_befehle.h"
#include "dienste/meldungen.h"
#include "textwin/hilfe_anzeige.h"
#include "shell/rahmen.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

const char* const hilfe_datei = "ZEBO_ED.HLP";

bool fenster_offen() { return tabelle().offene_fenster > 0; }

// The stock fixed font of the mode becomes the text font: font kind 0, 9 points.
void setze_modus(bool ansi) {
    Einstellungen& e = einstellungen();
    e.ansi_modus = ansi;
    e.schrift_art = 0;
    e.schrift = ansi ? "Courier" : "Terminal";
    e.schrift_groesse = 9;
    e.schrift_gewicht = 400;
    zeichen_modus_haken();
}

void hilfe_ansi() {
    zeige_hilfe(hilfe_datei, 38, 39, 0);
    zeige_hilfe(hilfe_datei, 36, 37, 0);
}

// "OK" ends; "Hilfe" shows the help on the ANSI code and asks again.
void ansi_erst_fenster_loeschen() {
    while (auswahl_box("Wenn Sie auf ANSI-Code umschalten wollen+dann müssen Sie zuvor alle Fenster löschen",
                       "OK", "Hilfe", "") == 2)
        hilfe_ansi();
}

// True when the user insists on the ANSI code.
bool ansi_wirklich() {
    for (;;) {
        const int wahl = auswahl_box(
            "Das Zebo-Virodizudsystem ist auf den IBM-Code+abgestellt. Sie sollten den ANSI-Code+vermeiden. "
            "Was wollen Sie",
            "IBM-Code", "ANSI-Code", "Hilfe");
        if (wahl != 3) return wahl == 2;
        hilfe_ansi();
    }
}

}  // namespace

void zeichen_modus_haken() {
    const plattform::hwnd rahmen = rahmen_fenster();
    if (!rahmen) return;
    plattform::menue_haken(rahmen, IDM_ASCII_CODE, !einstellungen().ansi_modus);
    plattform::menue_haken(rahmen, IDM_ANSI_CODE, einstellungen().ansi_modus);
}

void schalte_auf_oem(bool aus_dialog) {
    if (!einstellungen().ansi_modus) {
        zeichen_modus_haken();
        return;
    }
    if (fenster_offen() && !aus_dialog) {
        if (auswahl_box("Wenn Sie auf IBM-Code umschalten wollen+dann müssen Sie zuvor alle Fenster löschen",
                        "OK", "Hilfe", "") == 2)
            zeige_hilfe(hilfe_datei, 36, 37, 0);
        return;
    }
    setze_modus(false);
}

void schalte_auf_ansi(bool aus_dialog) {
    if (einstellungen().ansi_modus) {
        zeichen_modus_haken();
        return;
    }
    if (!aus_dialog) {
        if (fenster_offen()) {
            ansi_erst_fenster_loeschen();
            return;
        }
        if (!ansi_wirklich()) return;
    }
    setze_modus(true);
}

}  // namespace zebo
