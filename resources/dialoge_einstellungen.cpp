// Dialog templates of the settings: dialog 460 "Einstellungen".
#include "resources/befehle.h"
#include "resources/dialog_bausteine.h"
#include "resources/ids_einstellungen.h"

namespace zebo::res {

namespace {

// Group frames get id -1, so they have no control id of their own. The height must reach past the
// rows drawn inside, e.g. the window frame runs from y=4 to 78 and covers rows up to y=66.
steuerelement gruppe(std::string text, int x, int y, int b, int h) {
    return element(steuer_art::gruppe, -1, std::move(text), x, y, b, h);
}

// Builds an empty input field, 12 high. Unlike the field helpers in the other dialog files, its
// width has no default and must always be passed.
steuerelement feld(int id, int x, int y, int b) { return element(steuer_art::eingabe, id, "", x, y, b, 12); }

// Left column: window table, typing mode, colours, tabs.
void linke_spalte(dialog_vorlage& d) {
    // The elements are appended rather than assigned, so both columns add to the same list. The
    // left column spans x=6 to 196. Each group's first radio passes true, so "Schreibmodus", the
    // window colour and "Tabulatorwirkung" each begin their own radio group.
    d.elemente.insert(d.elemente.end(), {
        gruppe("Fenster, Zeilenlaenge", 6, 4, 190, 74),
        statisch("wieviele Fenster", 12, 17, 120),
        feld(IDC_EIN_FENSTER_ZAHL, 140, 15, 40),
        statisch("wieviele Zeichen je Zeile", 12, 32, 120),
        feld(IDC_EIN_ZEILEN_LAENGE, 140, 30, 40),
        statisch("Wird erst bei Neustart des Zebo-Editors", 12, 46, 180),
        statisch("wirksam --", 12, 56, 180),
        statisch("und wenn Sie auf SPEICHERN klicken", 12, 66, 180),
        gruppe("Schreibmodus", 6, 82, 190, 34),
        radio(IDC_EIN_EINFUEGEN, "Einfuegemodus", 12, 93, 120, true),
        radio(IDC_EIN_UEBERSCHREIBEN, "Ueberschreibmodus", 12, 104, 120),
        gruppe("Farbe der anderen Fenster", 6, 120, 190, 44),
        radio(IDC_EIN_WEISS, "weiss", 12, 131, 120, true),
        radio(IDC_EIN_BLAU, "blau", 12, 141, 120),
        radio(IDC_EIN_SAND, "sandfarbig", 12, 151, 120),
        gruppe("Tabulatorwirkung", 6, 168, 190, 50),
        radio(IDC_EIN_NUR_CURSOR, "nur Cursorsprung", 12, 179, 120, true),
        radio(IDC_EIN_CURSOR_TEXT, "Cursor verschiebt Text", 12, 189, 120),
        statisch("Tabulator-Sprungweite", 12, 203, 120),
        feld(IDC_EIN_TAB_WEITE, 140, 201, 40),
        statisch("Text komprimieren", 12, 224, 100),
        statisch("bzw. expandieren", 12, 234, 100),
        statisch("mit", 12, 246, 20),
        feld(IDC_EIN_KOMPRESS_WEITE, 36, 244, 30),
        statisch("Tabulator-Sprungweite", 72, 246, 110),
    });
}

// Right column: mask colour, character mode, font.
void rechte_spalte(dialog_vorlage& d) {
    // The right column starts at x=204, eight past the left column's edge at 196, and ends at 394,
    // inside the width of 400. The size fields at x=340 sit on the rows of the Courier and
    // Linedraw buttons, two above their y of 106 and 120.
    d.elemente.insert(d.elemente.end(), {
        gruppe("Fensterfarbe Prog-Maske", 204, 4, 190, 34),
        radio(IDC_EIN_MASKE_SAND, "sandfarbig", 210, 15, 120, true),
        radio(IDC_EIN_MASKE_WEISS, "weiss", 210, 25, 120),
        gruppe("ASCII oder ANSI", 204, 42, 190, 34),
        radio(IDC_EIN_ASCII, "ASCII-Code", 210, 53, 120, true),
        radio(IDC_EIN_ANSI, "ANSI-Code", 210, 63, 120),
        gruppe("Schrift", 204, 80, 190, 138),
        // The radio buttons of a group stand together, so that choosing one clears the others.
        radio(IDC_EIN_STANDARD, "Standard normal  9", 210, 92, 120, true),
        radio(IDC_EIN_COURIER, "CourierNew       Groesse", 210, 106, 120),
        radio(IDC_EIN_LINEDRAW, "MS Linedraw     Groesse", 210, 120, 120),
        radio(IDC_EIN_ANDERE, "andere Schrift", 210, 134, 120),
        feld(IDC_EIN_COURIER_GROESSE, 340, 104, 40),
        feld(IDC_EIN_LINEDRAW_GROESSE, 340, 118, 40),
        feld(IDC_EIN_SCHRIFT_NAME, 222, 148, 158),
        feld(IDC_EIN_SCHRIFT_GEWICHT, 222, 164, 70),
        feld(IDC_EIN_SCHRIFT_GROESSE, 340, 164, 40),
        knopf(IDC_EIN_SCHRIFT_HILFE, "Hilfe zu Schriftart", 222, 196, 110),
    });
}

dialog_vorlage einstellungs_dialog() {
    // Height 284 covers the left column's last row at y=246 and the button row at y=264.
    dialog_vorlage d{IDD_EINSTELLUNGEN, "Einstellungen", 400, 284, {}, ""};
    // The calls append in sequence, so the left-column elements come first in d.elemente, then the
    // right column, then the four buttons below.
    linke_spalte(d);
    rechte_spalte(d);
    // The four buttons are 80 wide and spaced 95 apart, at x=20, 115, 210 and 305. The last one
    // ends at 385.
    d.elemente.insert(d.elemente.end(), {
        standardknopf(IDC_EIN_AKTIVIEREN, "Aktivieren", 20, 264, 80),
        knopf(IDC_EIN_SPEICHERN, "Speichern", 115, 264, 80),
        knopf(IDC_EIN_ABBRUCH, "Abbruch", 210, 264, 80),
        knopf(IDC_EIN_HILFE, "Hilfe", 305, 264, 80),
    });
    return d;
}

}  // namespace

std::vector<dialog_vorlage> dialoge_einstellungen() {
    return {einstellungs_dialog()};
}

}  // namespace zebo::res
