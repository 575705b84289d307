// Dialog templates of the formatting commands: word wrap (555), text format
// (570), page breaks (914), compress (452) and expand (447).
#include "resources/dialog_bausteine.h"
#include "resources/ids_formatieren.h"

namespace zebo::res {

namespace {

// Builds a check box, 12 high, whose width the caller chooses.
steuerelement haken(int id, std::string text, int x, int y, int b) {
    return element(steuer_art::haken, id, std::move(text), x, y, b, 12);
}

// Has the same shape as the other files' field helpers, but with a narrower default width of 30.
// The line-length, page-length and tab-width fields here all use it.
steuerelement zahl_feld(int id, int x, int y, int b = 30) { return element(steuer_art::eingabe, id, "", x, y, b, 12); }

dialog_vorlage wortumbruch_dialog() {
    dialog_vorlage d{IDD_WORTUMBRUCH, "Wortumbruch", 230, 110, {}, ""};
    // The row "Umbrechen nach [field] Zeichen" is laid out as a label from x=12 to 82, the field
    // from x=86 to 116, and "Zeichen" at x=122.
    d.elemente = {
        haken(IDC_UMBRUCH_AN, "  ja, umbrechen", 12, 10, 120),
        statisch("Umbrechen nach", 12, 32, 70),
        zahl_feld(IDC_UMBRUCH_RAND, 86, 30),
        statisch("Zeichen", 122, 32, 50),
        statisch("Zeilen mit Blanks auf volle Länge dehnen", 12, 52, 210),
        haken(IDC_UMBRUCH_DEHNEN, "  ja, dehnen", 12, 66, 120),
        standardknopf(IDC_UMBRUCH_OK, "OK", 12, 88, 60),
        knopf(IDC_UMBRUCH_ABBRUCH, "Abbruch", 84, 88, 60),
        knopf(IDC_UMBRUCH_HILFE, "Hilfe", 156, 88, 60),
    };
    return d;
}

dialog_vorlage textformat_dialog() {
    dialog_vorlage d{IDD_TEXTFORMAT, "Text formatieren", 300, 150, {}, ""};
    // The four range radios form one group begun by IDC_FORMAT_NICHT. Only the second is 270 wide,
    // for its longer text; the others are 200.
    d.elemente = {
        statisch("Welcher Textbereich soll formatiert werden ?", 12, 8, 270),
        radio(IDC_FORMAT_NICHT, "nicht formatieren", 12, 22, 200, true),
        radio(IDC_FORMAT_ABSATZ, "von Cursorzeile bis zur naechsten Leerzeile", 12, 36, 270),
        radio(IDC_FORMAT_GANZ, "gesamter Text", 12, 50, 200),
        radio(IDC_FORMAT_BLOCK, "Block", 12, 64, 200),
        statisch("Wie lang sollen die Zeilen sein ? ............", 12, 84, 200),
        zahl_feld(IDC_FORMAT_RAND, 220, 82),
        statisch("Zeilen mit Blanks auf volle Länge dehnen ?", 12, 102, 200),
        haken(IDC_FORMAT_DEHNEN, " ja", 220, 100, 50),
        standardknopf(IDC_FORMAT_OK, "OK", 30, 126, 70),
        knopf(IDC_FORMAT_ABBRUCH, "Abbruch", 115, 126, 70),
        knopf(IDC_FORMAT_HILFE, "Hilfe", 200, 126, 70),
    };
    return d;
}

dialog_vorlage seitenumbruch_dialog() {
    dialog_vorlage d{IDD_SEITENUMBRUCH, "Seitenumbruch", 260, 110, {}, ""};
    // The static lines and the length field form one sentence: insert a page-break mark every N
    // lines, starting at the cursor line.
    d.elemente = {
        statisch("In den Text - ab Cursorzeile", 12, 8, 230),
        statisch("nach jeweils", 12, 26, 60),
        zahl_feld(IDC_SEITE_LAENGE, 76, 24),
        statisch("Zeilen", 112, 26, 40),
        statisch("eine Seitenumbruch-Marke einfügen", 12, 42, 230),
        haken(IDC_SEITE_ZAHL, "Seitenzahl an unterem Rand schreiben", 12, 62, 230),
        standardknopf(IDC_SEITE_OK, "OK", 40, 86, 70),
        knopf(IDC_SEITE_ABBRUCH, "Abbruch", 140, 86, 70),
    };
    return d;
}

// Shared by compress and expand. The two dialogs differ only in id, title, the texts above and
// below the tab-width row, and the ids of the field and buttons. Both are 260 by 96 with the same
// layout.
dialog_vorlage tab_dialog(int id, const char* titel, const char* oben, int feld, const char* unten, int ok,
                          int abbruch) {
    dialog_vorlage d{id, titel, 260, 96, {}, ""};
    d.elemente = {
        statisch(oben, 12, 8, 236),
        statisch("Tabulator-Sprungweite .......", 12, 26, 150),
        zahl_feld(feld, 170, 24),
        statisch(unten, 12, 44, 236),
        standardknopf(ok, "OK", 40, 70, 70),
        knopf(abbruch, "Abbruch", 140, 70, 70),
    };
    return d;
}

}  // namespace

// Returns five templates in a fixed order: word wrap, text format, page break, compress and
// expand. The last two both come from tab_dialog, each with its own ids and texts.
std::vector<dialog_vorlage> dialoge_formatieren() {
    return {wortumbruch_dialog(), textformat_dialog(), seitenumbruch_dialog(),
            tab_dialog(IDD_KOMPRIMIEREN, "Text komprimieren", "Blanks bis zur naechsten Tab.position durch",
                       IDC_KOMPRIMIEREN_WEITE, "Tabulatorzeichen ( ASCII-Code 9 ) ersetzen", IDC_KOMPRIMIEREN_OK,
                       IDC_KOMPRIMIEREN_ABBRUCH),
            tab_dialog(IDD_EXPANDIEREN, "Text expandieren", "Tabulatorzeichen ( ASCII-Code 9 ) durch",
                       IDC_EXPANDIEREN_WEITE, "Blanks bis zur Tab.position ersetzen", IDC_EXPANDIEREN_OK,
                       IDC_EXPANDIEREN_ABBRUCH)};
}

}  // namespace zebo::res
