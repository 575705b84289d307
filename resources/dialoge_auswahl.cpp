// Dialog templates of the variable selection, the recoding dialog and the
// program catalogs.
#include "resources/dialog_bausteine.h"
#include "resources/ids_auswahl.h"

namespace zebo::res {

namespace {

// Local helpers: a list box with empty text, and an edit field 12 units high like eingabe_feld in
// the header.
steuerelement liste(int id, int x, int y, int b, int h) { return element(steuer_art::liste, id, "", x, y, b, h); }
steuerelement eingabe(int id, int x, int y, int b) { return element(steuer_art::eingabe, id, "", x, y, b, 12); }

dialog_vorlage analyse_dialog() {
    dialog_vorlage d{IDD_VARIABLEN_ANALYSE, "Variable für Analyse auswählen", 330, 250, {}, ""};
    d.elemente = {
        statisch("Variable zur Auswahl", 10, 6, 130),
        liste(IDC_VAR_LINKS, 10, 18, 130, 150),
        knopf(IDC_VAR_HIN, "----->", 146, 60, 38),
        knopf(IDC_VAR_ZURUECK, "<-----", 146, 80, 38),
        statisch("Für Analyse ausgewählt", 190, 6, 130),
        liste(IDC_VAR_RECHTS, 190, 18, 130, 150),
        statisch("Suche u. markiere", 10, 174, 70),
        eingabe(IDC_VAR_SUCHTEXT, 82, 172, 60),
        knopf(IDC_VAR_SUCHE, "Suche", 146, 171, 38),
        statisch("Sortiere linke Listbox", 190, 174, 130),
        element(steuer_art::radio, IDC_VAR_NACH_NUMMER, "nach Variablen-Nummern", 190, 186, 130, 10),
        element(steuer_art::radio, IDC_VAR_ALPHABETISCH, "alphabetisch", 190, 198, 130, 10),
        element(steuer_art::haken, IDC_VAR_RECHTS_SORTIEREN, "rechte Listbox auch sortieren", 190, 210, 130, 10),
        statisch("Keine doppelten Namen gefunden", 10, 190, 170, IDC_VAR_DOPPELTE),
        standardknopf(IDC_VAR_FERTIG, "Fertig", 10, 228, 60),
        knopf(IDC_VAR_ABBRUCH, "Abbruch", 80, 228, 60),
        knopf(IDC_VAR_HILFE, "Hilfe", 150, 228, 60),
    };
    // Index 10 is the radio button "nach Variablen-Nummern"; marking it as a group start sets the
    // two sort radios apart. Inserting an element before it shifts this index.
    d.elemente[10].gruppe_anfang = true;
    return d;
}

// mit_kontrolle chooses three target lists (rows, columns, control) or two. All variants share the
// left list and the three buttons at the bottom.
dialog_vorlage tabellen_dialog(int id, bool mit_kontrolle) {
    dialog_vorlage d{id, "Variable für Tabelle auswählen", 330, 250, {}, ""};
    d.elemente = {
        statisch("Variable zur Auswahl", 10, 6, 130),
        liste(IDC_VAR_LINKS, 10, 18, 130, 200),
    };
    struct ziel {
        const char* name;
        int liste, hin, zurueck;
    };
    const ziel ziele[] = {{"Zeilen-Variable", IDC_VAR_ZEILEN, IDC_VAR_ZEILEN_HIN, IDC_VAR_ZEILEN_ZURUECK},
                          {"Spalten-Variable", IDC_VAR_SPALTEN, IDC_VAR_SPALTEN_HIN, IDC_VAR_SPALTEN_ZURUECK},
                          {"Kontroll-Variable", IDC_VAR_KONTROLL, IDC_VAR_KONTROLL_HIN, IDC_VAR_KONTROLL_ZURUECK}};
    // The 200 units are split evenly. With n = 2, hoehe is 100, so the lists are 82 high at y = 18
    // and 118. With n = 3, hoehe is 66, so the lists are 48 high at y = 18, 84 and 150, ending at
    // 198.
    const int n = mit_kontrolle ? 3 : 2, hoehe = 200 / n;
    for (int k = 0; k < n; ++k) {
        const int y = 6 + k * hoehe;
        d.elemente.push_back(statisch(ziele[k].name, 190, y, 130));
        d.elemente.push_back(liste(ziele[k].liste, 190, y + 12, 130, hoehe - 18));
        // Each pair of arrow buttons sits beside its own target list, 14 and 32 units below that
        // target's label.
        d.elemente.push_back(knopf(ziele[k].hin, "----->", 146, y + 14, 38));
        d.elemente.push_back(knopf(ziele[k].zurueck, "<-----", 146, y + 32, 38));
    }
    d.elemente.push_back(standardknopf(IDC_VAR_FERTIG, "Fertig", 10, 228, 60));
    d.elemente.push_back(knopf(IDC_VAR_ABBRUCH, "Abbruch", 80, 228, 60));
    d.elemente.push_back(knopf(IDC_VAR_HILFE, "Hilfe", 150, 228, 60));
    return d;
}

dialog_vorlage umkodieren_dialog() {
    // Five framed groups each end in an "ok" button at x = 372; the instruction field above them
    // is 40 units high. The help button is 24 high because its text has two lines.
    dialog_vorlage d{IDD_UMKODIEREN, "Umkodieren", 420, 290, {}, ""};
    d.elemente = {
        statisch("umzukodierende Variable", 10, 6, 120),
        liste(IDC_UMK_VARIABLE, 10, 18, 120, 120),
        knopf(IDC_UMK_HIN, "------>", 136, 40, 40),
        knopf(IDC_UMK_ZURUECK, "<------", 136, 60, 40),
        element(steuer_art::haken, IDC_UMK_ZEICHEN, "ist Zeichenvariable", 10, 142, 120, 10),
        element(steuer_art::haken, IDC_UMK_KEIN_WERT, "KW als Neuer Wert", 10, 156, 120, 10),
        statisch("Umkodierungs-Anweisung", 182, 6, 230),
        element(steuer_art::eingabe, IDC_UMK_ANWEISUNG, "", 182, 18, 230, 40),
        element(steuer_art::gruppe, -1, "Einzelwerte", 182, 64, 230, 30),
        eingabe(IDC_UMK_EINZELWERTE, 188, 76, 100),
        statisch("Neuer Wert", 292, 66, 60),
        eingabe(IDC_UMK_NEUER_WERT, 292, 76, 60),
        knopf(IDC_UMK_OK_EINZELN, "ok", 372, 75, 30),
        element(steuer_art::gruppe, -1, "von / bis", 182, 98, 230, 30),
        eingabe(IDC_UMK_VON, 188, 110, 45),
        eingabe(IDC_UMK_BIS, 238, 110, 45),
        statisch("Neuer-Wert-NW2", 292, 100, 70),
        eingabe(IDC_UMK_NW2, 292, 110, 60),
        knopf(IDC_UMK_OK_BEREICH, "ok", 372, 109, 30),
        element(steuer_art::gruppe, -1, "von / Schritt / bis", 182, 132, 230, 30),
        eingabe(IDC_UMK_VON3, 188, 144, 45),
        eingabe(IDC_UMK_SCHRITT, 238, 144, 45),
        eingabe(IDC_UMK_BIS3, 288, 144, 45),
        knopf(IDC_UMK_OK_SCHRITT, "ok", 372, 143, 30),
        element(steuer_art::gruppe, -1, "Intervalle", 182, 166, 230, 30),
        eingabe(IDC_UMK_INTERVALLE, 188, 178, 160),
        knopf(IDC_UMK_OK_INTERVALLE, "ok", 372, 177, 30),
        element(steuer_art::gruppe, -1, "Sonst (alle übrigen Werte)", 182, 200, 230, 30),
        eingabe(IDC_UMK_SONST, 188, 212, 60),
        knopf(IDC_UMK_OK_SONST, "ok", 372, 211, 30),
        standardknopf(IDC_UMK_FERTIG, "Fertig", 182, 262, 60),
        knopf(IDC_UMK_ABBRUCH, "Abbruch", 252, 262, 60),
        element(steuer_art::knopf, IDC_UMK_HILFE, "Allgemeine\n     Hilfe", 322, 256, 60, 24),
    };
    return d;
}

dialog_vorlage katalog_liste() {
    // This and the next catalog share layout and control ids, and differ only in title and the
    // label of the load button.
    dialog_vorlage d{IDD_KATALOG_LISTE, "Welches Verfahren wollen Sie rechnen ?", 420, 230, {}, "Terminal"};
    d.elemente = {
        liste(IDC_KAT_LISTE, 10, 8, 400, 190),
        standardknopf(IDC_KAT_LADEN, "OK", 10, 206, 130),
        knopf(IDC_KAT_INFO, "Info", 150, 206, 60),
        knopf(IDC_KAT_ABBRUCH, "Abbruch", 220, 206, 60),
    };
    return d;
}

dialog_vorlage katalog_programme() {
    dialog_vorlage d{IDD_KATALOG_PROGRAMME, "Für das gewählte Verfahren sind folgende Programme vorhanden", 420, 230, {},
                     "Terminal"};
    d.elemente = {
        liste(IDC_KAT_LISTE, 10, 8, 400, 190),
        standardknopf(IDC_KAT_LADEN, "Lade selektiertes Programm", 10, 206, 130),
        knopf(IDC_KAT_INFO, "Info", 150, 206, 60),
        knopf(IDC_KAT_ABBRUCH, "Abbruch", 220, 206, 60),
    };
    return d;
}

dialog_vorlage katalog_koeffizienten() {
    // Two lists side by side: the coefficients on the left, the programs for the chosen one on the
    // right.
    dialog_vorlage d{IDD_KATALOG_KOEFFIZIENTEN, "Welchen Koeffizienten wollen Sie errechnen?", 420, 240, {}, ""};
    d.elemente = {
        statisch("Koeffizient", 10, 6, 220),
        liste(IDC_KAT_LISTE, 10, 18, 220, 180),
        statisch("Programme", 240, 6, 170),
        liste(IDC_KAT_LISTE2, 240, 18, 170, 150),
        statisch("Info zu Programm nur vorhanden, wenn Stern", 240, 172, 170),
        statisch("hinter Prog-Name", 240, 182, 170),
        standardknopf(IDC_KAT_LADEN, "Lade Prog", 10, 216, 80),
        knopf(IDC_KAT_INFO, "Info zu Programm", 100, 216, 90),
        knopf(IDC_KAT_ABBRUCH, "Abbruch", 200, 216, 60),
    };
    return d;
}

}  // namespace

std::vector<dialog_vorlage> dialoge_auswahl() {
    // The two table dialogs need different ids (IDD_VARIABLEN_TABELLE3 with the control list,
    // TABELLE2 without). Since dialoge() inserts with emplace, a template whose id is already
    // taken is dropped.
    return {analyse_dialog(),
            tabellen_dialog(IDD_VARIABLEN_TABELLE3, true),
            tabellen_dialog(IDD_VARIABLEN_TABELLE2, false),
            umkodieren_dialog(),
            katalog_liste(),
            katalog_programme(),
            katalog_koeffizienten()};
}

}  // namespace zebo::res
