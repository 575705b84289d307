// Dialog templates of the frame, in dialog units (x in quarters, y in eighths
// of the dialog font's character cell).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "resources/befehle.h"
#include "resources/dialog_bausteine.h"
#include "resources/resourcen.h"

namespace zebo::res {
namespace {

using plattform::dialog_vorlage;
using plattform::steuer_art;
using plattform::steuerelement;

dialog_vorlage groesse_dialog() {
    // The edit fields below carry their default text, " 8 " windows and " 120 " characters per
    // line, in the template itself.
    dialog_vorlage d{IDD_GROESSE, "ZEBO", 230, 96, {}, ""};
    d.elemente = {
        statisch("Einstellungen fuer den ZEBO-Editor", 10, 8, 210),
        statisch("Wie viele Fenster . . . . . . . . . . . . . . . .", 10, 30, 160),
        element(steuer_art::eingabe, IDC_GROESSE_FENSTER, " 8 ", 175, 28, 40, 12),
        statisch("Wie lang soll eine Zeile sein . . . . . . .", 10, 48, 160),
        element(steuer_art::eingabe, IDC_GROESSE_ZEILE, " 120 ", 175, 46, 40, 12),
        standardknopf(IDC_GROESSE_OK, " OK ", 40, 72, 60),
        knopf(IDC_GROESSE_HILFE, " Hilfe ", 130, 72, 60),
    };
    return d;
}

dialog_vorlage start_dialog() {
    static const char* zeilen[] = {
        "So rechnen Sie mit Zebo:",
        "",
        "1.  Laden Sie ein Programm: Menü \"Programme\", zum Beispiel",
        "     \"Programm-Maske laden\" oder \"Liste aller Zebo-Programme\".",
        "2.  Füllen Sie die Eingabefelder in [ ] aus; die Knöpfe der Maske",
        "     helfen bei der Auswahl von Dateien und Variablen.",
        "3.  Drücken Sie F9 oder klicken Sie auf \"Rechne\".",
        "4.  Das Ergebnis erscheint in einem eigenen Fenster.",
        "     F6 springt dort zum nächsten Fehler oder zur nächsten Warnung.",
        "",
        "Mehr dazu erfahren Sie über den Knopf \"Hilfe\".",
    };
    dialog_vorlage d{IDD_START, "Wie man mit Zebo rechnet", 320, 170, {}, ""};
    // Each of the eleven text lines lies 10 units below the previous one, so y ends at 118. The
    // check box then sits at 124 and the buttons at 144, ending at 158 inside the height of 170.
    int y = 8;
    for (const char* z : zeilen) {
        d.elemente.push_back(statisch(z, 10, y, 300));
        y += 10;
    }
    d.elemente.push_back(element(steuer_art::haken, IDC_START_NIE_MEHR, "Diese Box nie mehr zeigen", 10,
                                 y + 6, 150, 12));
    d.elemente.push_back(standardknopf(IDC_START_WEITER, "Weiter", 80, y + 26, 60));
    d.elemente.push_back(knopf(IDC_START_HILFE, "Hilfe", 180, y + 26, 60));
    return d;
}

// 80 columns of the fixed font: 80 × 4 dialog units plus the scroll bar.
dialog_vorlage hilfe_liste_dialog() {
    // The last field names the fixed font "Terminal" here and in the catalogs; the other dialogs
    // leave it empty.
    dialog_vorlage d{IDD_HILFE_LISTE, "Hilfe", 350, 222, {}, "Terminal"};
    d.elemente = {
        element(steuer_art::liste, IDC_HILFE_LISTE, "", 5, 5, 340, 188),
        standardknopf(IDC_HILFE_FERTIG, " Fertig", 60, 200, 80),
        knopf(IDC_HILFE_DRUCKEN, "Drucken - Speichern", 200, 200, 100),
    };
    return d;
}

// The five helps in the order the frame offers them for command 10.
dialog_vorlage hilfe_wahl_dialog() {
    static const char* themen[] = {"Hilfe zum Menü", "Hilfe zum Editor", "Anleitung",
                                   "Hilfe zu den Programm-Masken", "Tastenbelegung"};
    dialog_vorlage d{IDD_HILFE_WAHL, "Hilfe", 180, 150, {}, ""};
    d.elemente.push_back(statisch("Wozu brauchen Sie Hilfe?", 10, 8, 160));
    for (int k = 0; k < 5; ++k) {
        // The topic buttons are 18 units apart from y = 24. Button k gets id 661 + k, and only the
        // first is the default button. Cancel follows at 24 + 90 + 6 = 120.
        const int y = 24 + 18 * k;
        d.elemente.push_back(k == 0 ? standardknopf(IDC_HILFE_WAHL_1, themen[k], 25, y, 130)
                                    : knopf(IDC_HILFE_WAHL_1 + k, themen[k], 25, y, 130));
    }
    d.elemente.push_back(knopf(IDC_HILFE_WAHL_ABBRECHEN, "Abbrechen", 55, 24 + 18 * 5 + 6, 70));
    return d;
}

// Choice boxes: six text lines filled from the bottom up, and 3 or 4 buttons
// whose labels (at most 18 characters) the caller sets.
dialog_vorlage auswahl_dialog(int id, std::string titel, int knoepfe) {
    dialog_vorlage d{id, std::move(titel), 360, 110, {}, ""};
    // The six text lines get ids 711 .. 716, 11 units apart from y = 8, with empty text.
    for (int k = 0; k < 6; ++k) d.elemente.push_back(statisch("", 10, 8 + 11 * k, 340, IDC_AUSWAHL_TEXT_1 + k));
    const int breite = 80;
    // The gaps are equal. With 3 buttons: (360 − 240) / 4 = 30, so x = 30, 140, 250. With 4
    // buttons: (360 − 320) / 5 = 8, so x = 8, 96, 184, 272.
    const int abstand = (360 - knoepfe * breite) / (knoepfe + 1);
    for (int k = 0; k < knoepfe; ++k) {
        const int x = abstand + k * (breite + abstand);
        d.elemente.push_back(k == 0 ? standardknopf(IDC_AUSWAHL_KNOPF_1, "", x, 84, breite)
                                    : knopf(IDC_AUSWAHL_KNOPF_1 + k, "", x, 84, breite));
    }
    return d;
}

const std::map<int, dialog_vorlage>& dialoge() {
    // The map is built once, on the first call. emplace never replaces an entry, so if two
    // templates share an id, the first one inserted stays: the frame's own, then the subsystems in
    // the listed order.
    static const std::map<int, dialog_vorlage> t = [] {
        std::map<int, dialog_vorlage> m;
        // Each template is copied out of the initializer list, then moved into the map.
        for (dialog_vorlage d : {groesse_dialog(), start_dialog(), hilfe_liste_dialog(), hilfe_wahl_dialog(),
                                 auswahl_dialog(IDD_AUSWAHL3, "ZEBO", 3),
                                 auswahl_dialog(IDD_AUSWAHL4, "Auswahl", 4)})
            m.emplace(d.id, std::move(d));
        // The dialogs of the other subsystems, each kept in its own file.
        for (auto* teil : {dialoge_textansicht, dialoge_einstellungen, dialoge_datei, dialoge_lauf, dialoge_export,
                           dialoge_formatieren, dialoge_dateneingabe, dialoge_suche, dialoge_knopf_aktionen,
                           dialoge_auswahl})
            for (dialog_vorlage& d : teil()) m.emplace(d.id, std::move(d));
        return m;
    }();
    return t;
}

}  // namespace

// Returns nullptr for an unknown id. The pointer stays valid because the map is static and never
// changed after it is built.
const plattform::dialog_vorlage* dialog(int id) {
    const auto& t = dialoge();
    const auto it = t.find(id);
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace zebo::res
