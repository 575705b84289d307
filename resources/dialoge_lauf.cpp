// Dialog templates of the runs and results.
#include "resources/befehle.h"
#include "resources/dialog_bausteine.h"
#include "resources/ids_lauf.h"

namespace zebo::res {

namespace {

// Builds a path field at x=10 that is 280 wide, leaving a margin of 10 on each side of the
// 300-wide dialogs.
plattform::steuerelement pfad_feld(int id, int y) {
    return element(steuer_art::eingabe, id, "", 10, y, 280, 12);
}

dialog_vorlage programm_name_dialog() {
    dialog_vorlage d{IDD_PROGRAMM_NAME, "Name für Programm", 300, 100, {}, ""};
    // Only the first static line gets an id, IDC_PROGRAMM_TEXT. Its padding spaces are part of the
    // string. The four buttons are 60 wide and 70 apart, at x=10, 80, 150 and 220.
    d.elemente = {
        statisch("   Das Programm wird mit   ", 10, 8, 280, IDC_PROGRAMM_TEXT),
        statisch("folgendem Namen gespeichert und gerechnet", 10, 20, 280),
        statisch("(den Sie ändern können)", 10, 32, 280),
        pfad_feld(IDC_PROGRAMM_PFAD, 48),
        standardknopf(IDC_PROGRAMM_OK, "OK", 10, 74, 60),
        knopf(IDC_PROGRAMM_ABBRUCH, "Abbruch", 80, 74, 60),
        knopf(IDC_PROGRAMM_AUSWAEHLEN, "Auswählen", 150, 74, 60),
        knopf(IDC_PROGRAMM_HILFE, "Hilfe", 220, 74, 60),
    };
    return d;
}

dialog_vorlage ergebnis_name_dialog() {
    dialog_vorlage d{IDD_ERGEBNIS_NAME, "Name für Ergebnis", 300, 100, {}, ""};
    // Unlike the program dialog, this one has three buttons, 70 wide and 85 apart, at x=30, 115
    // and 200, and no "Auswählen".
    d.elemente = {
        statisch("Das Ergebnis wird in eine Datei", 10, 8, 280),
        statisch("mit folgendem Namen gespeichert", 10, 20, 280),
        statisch("(den Sie ändern können)", 10, 32, 280),
        pfad_feld(IDC_ERGEBNIS_PFAD, 48),
        standardknopf(IDC_ERGEBNIS_OK, "OK", 30, 74, 70),
        knopf(IDC_ERGEBNIS_ABBRUCH, "Abbruch", 115, 74, 70),
        knopf(IDC_ERGEBNIS_HILFE, "Hilfe", 200, 74, 70),
    };
    return d;
}

dialog_vorlage daten_speicher_dialog() {
    dialog_vorlage d{IDD_DATEN_SPEICHER, "Speicher für Daten", 280, 100, {}, ""};
    // The MB field is the only one in these dialogs with preset text, "40". The field is 30 wide,
    // and "MB" follows at x=250.
    d.elemente = {
        statisch("Wieviel MB Speicher soll ZEBO", 10, 8, 200),
        statisch("für die Darstellung der Daten verwenden ?", 10, 20, 200),
        element(steuer_art::eingabe, IDC_DATEN_SPEICHER_MB, "40", 215, 14, 30, 12),
        statisch("MB", 250, 16, 20),
        statisch("Diese Einstellung bleibt so lang erhalten bis Zebo verlassen wird", 10, 40, 260),
        statisch("bzw. bis sie vom Benutzer geändert wird", 10, 52, 260),
        standardknopf(IDC_DATEN_SPEICHER_OK, "OK", 60, 74, 60),
        knopf(IDC_DATEN_SPEICHER_HILFE, "Hilfe", 160, 74, 60),
    };
    return d;
}

}  // namespace

// Each call builds the three run dialogs anew in this fixed order.
std::vector<dialog_vorlage> dialoge_lauf() {
    return {programm_name_dialog(), ergebnis_name_dialog(), daten_speicher_dialog()};
}

}  // namespace zebo::res
