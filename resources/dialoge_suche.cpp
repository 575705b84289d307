// Dialog templates of search and replace: the search dialog 400, the
// question before a replacement 680, the ends of a file in a run over files
// 485 and 499, and the extension question 1250.
#include "resources/dialog_bausteine.h"
#include "resources/ids_suche.h"

namespace zebo::res {

namespace {

dialog_vorlage such_dialog() {
    // The layout has two columns, at x=8 and x=170, each 150 wide, inside the width of 330. Only
    // the "Wo suchen/ersetzen ?" frame spans both, 312 wide.
    dialog_vorlage d{IDD_SUCHEN, "Suchen bzw. Ersetzen", 330, 236, {}, ""};
    // Only the first frame gets an id, IDC_SUCHE_RUECKFRAGE_GRUPPE; the other frames use the
    // helper's default. Each of the five option groups opens with a radio passed true, so the
    // first choice of each group starts its own radio group. The joker and separator fields are
    // only 20 wide.
    d.elemente = {
        statisch("Suche", 8, 10, 40),
        eingabe_feld(IDC_SUCHE_WORT, 50, 8, 270),
        statisch("Ersetze", 8, 28, 40),
        eingabe_feld(IDC_SUCHE_ERSETZWORT, 50, 26, 270),
        gruppen_rahmen("Rueckfrage bei Ersetzen", 8, 44, 150, 34, IDC_SUCHE_RUECKFRAGE_GRUPPE),
        radio(IDC_SUCHE_MIT_RUECKFRAGE, "mit Rueckfrage", 14, 55, 130, true),
        radio(IDC_SUCHE_OHNE_RUECKFRAGE, "ohne Rueckfrage", 14, 65, 130),
        gruppen_rahmen("klein / gross", 170, 44, 150, 34),
        radio(IDC_SUCHE_UNTERSCHEIDEN, "unterscheiden", 176, 55, 130, true),
        radio(IDC_SUCHE_NICHT_UNTERSCHEIDEN, "nicht unterscheiden", 176, 65, 130),
        gruppen_rahmen("Was suchen/ersetzen ?", 8, 82, 150, 34),
        radio(IDC_SUCHE_ZEICHENFOLGE, "Zeichenfolge", 14, 93, 130, true),
        radio(IDC_SUCHE_WORT_VARIABLE, "Wort bzw. Variable", 14, 103, 130),
        gruppen_rahmen("Such- / Ersetzbereich", 170, 82, 150, 44),
        radio(IDC_SUCHE_AB_CURSOR, "ab Cursor", 176, 93, 130, true),
        radio(IDC_SUCHE_AB_TEXTANFANG, "ab Textanfang", 176, 103, 130),
        radio(IDC_SUCHE_IN_BLOCK, "in Block", 176, 113, 130),
        gruppen_rahmen("Wo suchen/ersetzen ?", 8, 130, 312, 44),
        radio(IDC_SUCHE_IM_FENSTER, "in aktivem Fenster", 14, 141, 290, true),
        radio(IDC_SUCHE_IN_DATEI, "in Datei auf Platte/Disk", 14, 151, 290),
        radio(IDC_SUCHE_IM_VERZEICHNIS, "in allen Dateien eines Verzeichnis", 14, 161, 290),
        statisch("Joker fuer einzelnes Zeichen", 8, 180, 150),
        eingabe_feld(IDC_SUCHE_JOKER_EINZEL, 170, 178, 20),
        statisch("Joker fuer Zeichenkette . . . . .", 8, 194, 150),
        eingabe_feld(IDC_SUCHE_JOKER_KETTE, 170, 192, 20),
        statisch("Trennzeichen zwischen", 200, 180, 120),
        statisch("mehreren Suchworten . . . . . .", 200, 190, 100),
        eingabe_feld(IDC_SUCHE_TRENNZEICHEN, 300, 192, 20),
        standardknopf(IDC_SUCHE_OK, "OK", 40, 214, 70),
        knopf(IDC_SUCHE_ABBRUCH, " Abbruch", 130, 214, 70),
        knopf(IDC_SUCHE_HILFE, "Hilfe", 220, 214, 70),
    };
    return d;
}

dialog_vorlage frage_dialog() {
    dialog_vorlage d{IDD_ERSETZ_FRAGE, "Ersetzen ?", 300, 96, {}, ""};
    // The buttons form two rows, at y=8 and y=30, with "Ersetzen" as the default. The two static
    // lines below tell how to go on after a stop.
    d.elemente = {
        standardknopf(IDC_FRAGE_ERSETZEN, "Ersetzen", 8, 8, 90),
        knopf(IDC_FRAGE_NICHT_ERSETZEN, "Nicht Ersetzen", 105, 8, 90),
        knopf(IDC_FRAGE_ABBRUCH, "Abbruch", 202, 8, 90),
        knopf(IDC_FRAGE_ANHALTEN, "nur anhalten", 8, 30, 90),
        knopf(IDC_FRAGE_ERSETZEN_ANHALTEN, "Ersetzen dann anhalten", 105, 30, 120),
        knopf(IDC_FRAGE_HILFE, "Hilfe", 232, 30, 60),
        statisch("danach weiter ab Cursorposition", 8, 56, 280),
        statisch("durch Klick mit 2. Maustaste oder F6", 8, 68, 280),
    };
    return d;
}

// 485 and 499 share their buttons; the order of the buttons is each dialog's own.
dialog_vorlage datei_ende_dialog(int id, const char* titel, const char* text, bool ersetzen) {
    // Both end dialogs are 320 by 80. The first static line carries IDC_DATEI_TEXT, so both share
    // one id for their message line.
    dialog_vorlage d{id, titel, 320, 80, {}, ""};
    d.elemente = {statisch(text, 8, 8, 300, IDC_DATEI_TEXT), statisch("Wollen Sie ...............", 8, 22, 300)};
    // The buttons are 56 wide with a step of 62, which leaves 6 between them. Five buttons land at
    // x=8, 70, 132, 194 and 256, and the last ends at 312, inside 320.
    const int x0 = 8, schritt = 62;
    // Both branches use the same five ids; only their places and the cancel caption ("Abbruch" or
    // "Abbrechen") differ. "Weiter" is always the default at x0. With ersetzen the order is
    // Weiter, Speichern, BAK, Abbruch, Bleiben; without it, Weiter, Bleiben, Abbrechen, Speichern,
    // BAK.
    if (ersetzen) {
        d.elemente.push_back(standardknopf(IDC_DATEI_WEITER, "Weiter", x0, 50, 56));
        d.elemente.push_back(knopf(IDC_DATEI_SPEICHERN, "Speichern", x0 + schritt, 50, 56));
        d.elemente.push_back(knopf(IDC_DATEI_BAK, "BAK", x0 + 2 * schritt, 50, 56));
        d.elemente.push_back(knopf(IDC_DATEI_ABBRUCH, "Abbruch", x0 + 3 * schritt, 50, 56));
        d.elemente.push_back(knopf(IDC_DATEI_BLEIBEN, "Bleiben", x0 + 4 * schritt, 50, 56));
    } else {
        d.elemente.push_back(standardknopf(IDC_DATEI_WEITER, "Weiter", x0, 50, 56));
        d.elemente.push_back(knopf(IDC_DATEI_BLEIBEN, "Bleiben", x0 + schritt, 50, 56));
        d.elemente.push_back(knopf(IDC_DATEI_ABBRUCH, "Abbrechen", x0 + 2 * schritt, 50, 56));
        d.elemente.push_back(knopf(IDC_DATEI_SPEICHERN, "Speichern", x0 + 3 * schritt, 50, 56));
        d.elemente.push_back(knopf(IDC_DATEI_BAK, "BAK", x0 + 4 * schritt, 50, 56));
    }
    return d;
}

dialog_vorlage erweiterungs_dialog() {
    dialog_vorlage d{IDD_ERWEITERUNG, "Gewünschte Erweiterung", 260, 84, {}, ""};
    // The extension field is preset to "*.xyz" and is 80 wide.
    d.elemente = {
        statisch("Suchen mit der Erweiterung   Beliebig  (*.*) nicht möglich", 8, 8, 244),
        statisch("Geben Sie die Erwiterung an, die Sie wünschen ", 8, 22, 244),
        element(steuer_art::eingabe, IDC_ERWEITERUNG_FELD, "*.xyz", 8, 36, 80, 12),
        standardknopf(IDC_ERWEITERUNG_OK, "OK", 40, 60, 70),
        knopf(IDC_ERWEITERUNG_ABBRUCH, "Abbruch", 140, 60, 70),
    };
    return d;
}

}  // namespace

std::vector<dialog_vorlage> dialoge_suche() {
    // Both end dialogs pass the same message text. They differ only in id, title and the ersetzen
    // flag that picks the button order.
    return {such_dialog(), frage_dialog(),
            datei_ende_dialog(IDD_ERSETZEN_BEENDET, "Ersetzen beendet", "Ende des Suche- und Ersetzebereichs erreicht",
                              true),
            datei_ende_dialog(IDD_SUCHE_BEENDET, "Suche beendet", "Ende des Suche- und Ersetzebereichs erreicht", false),
            erweiterungs_dialog()};
}

}  // namespace zebo::res
