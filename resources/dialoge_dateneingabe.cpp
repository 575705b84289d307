// Dialog templates of the data-entry masks.
#include "resources/dialog_bausteine.h"
#include "resources/ids_dateneingabe.h"

namespace zebo::res {

namespace {

// Builds an empty input field, 12 high. The width defaults to 50, and callers narrow or widen it
// where needed, e.g. 40 for "Breite" or 70 for the three bounds.
steuerelement zahl_feld(int id, int x, int y, int b = 50) {
    return element(steuer_art::eingabe, id, "", x, y, b, 12);
}

// Each type button sits at x=10 and is 290 wide, so it spans almost the whole 320-wide definition
// dialog. The caller sets only the text and the row.
steuerelement typ_knopf(int id, std::string text, int y, bool erster) {
    steuerelement e = element(steuer_art::radio, id, std::move(text), 10, y, 290, 12);
    // Only IDC_EMK_TYP0 is passed erster=true, so the three type buttons TYP0 to TYP2 start and
    // form a single radio group.
    e.gruppe_anfang = erster;
    return e;
}

dialog_vorlage zahlen_dialog() {
    // Each question label is 220 wide from x=10, and its field starts at x=235. A 50-wide field
    // therefore ends at 285, inside the width of 300.
    dialog_vorlage d{IDD_EMK_ZAHLEN, "Zahl der Variablen", 300, 90, {}, ""};
    d.elemente = {
        statisch("Wie viele Variablen wird ein Datensatz haben ?", 10, 10, 220),
        zahl_feld(IDC_EMK_VARIABLEN, 235, 8),
        statisch("Wie viele Datensätze werden Sie schreiben ?", 10, 30, 220),
        zahl_feld(IDC_EMK_SAETZE, 235, 28),
        standardknopf(IDC_EMK_ZAHLEN_OK, "OK", 70, 60, 70),
        knopf(IDC_EMK_ZAHLEN_ABBRUCH, "Abbruch", 160, 60, 70),
    };
    return d;
}

dialog_vorlage definition_dialog() {
    dialog_vorlage d{IDD_EMK_DEFINITION, "Definition der Variablen", 320, 190, {}, ""};
    // Each line pairs a label with its field on one row. The field's y is two less than the
    // label's, e.g. label at 34 and field at 32. The "von" and "bis" pairs share the first row at
    // x=10 and x=150.
    d.elemente = {
        statisch("von Variable", 10, 10, 70), zahl_feld(IDC_EMK_VON, 85, 8),
        statisch("bis Variable", 150, 10, 70), zahl_feld(IDC_EMK_BIS, 225, 8),
        statisch("Untergrenze", 10, 34, 70), zahl_feld(IDC_EMK_UG, 85, 32, 70),
        statisch("Obergrenze", 10, 52, 70), zahl_feld(IDC_EMK_OG, 85, 50, 70),
        statisch("KeinWert", 10, 70, 70), zahl_feld(IDC_EMK_KW, 85, 68, 70),
        statisch("Breite", 10, 88, 70), zahl_feld(IDC_EMK_BREITE, 85, 86, 40),
        typ_knopf(IDC_EMK_TYP0, "Zeichenvariable", 110, true),
        typ_knopf(IDC_EMK_TYP1, "Zahlenvariable, keine Prüfung der Grenzen", 124, false),
        typ_knopf(IDC_EMK_TYP2, "Zahlenvariable, Prüfung der Grenzen", 138, false),
        standardknopf(IDC_EMK_DEF_OK, "OK", 80, 164, 70),
        knopf(IDC_EMK_DEF_ABBRUCH, "Abbruch", 170, 164, 70),
    };
    return d;
}

dialog_vorlage sprung_dialog() {
    dialog_vorlage d{IDD_EMK_SPRUNG, "Definition von Sprunganweisungen", 330, 150, {}, ""};
    // The elements read as one sentence: if the jump variable equals a value, then set the
    // variables from..to to a code. The default button is "nächste Sprunganweisung", so the
    // default action asks for another jump rule, while "Weiter / Ende" moves on.
    d.elemente = {
        statisch("Wenn Sprungvariable =", 10, 10, 110), zahl_feld(IDC_EMK_SPRUNGVAR, 125, 8),
        statisch("gleich =", 185, 10, 50), zahl_feld(IDC_EMK_SPRUNGWERT, 240, 8),
        statisch("dann setze von Variable =", 10, 40, 110), zahl_feld(IDC_EMK_SPRUNG_VON, 125, 38),
        statisch("bis Variable =", 10, 58, 110), zahl_feld(IDC_EMK_SPRUNG_BIS, 125, 56),
        statisch("gleich =", 185, 58, 50), zahl_feld(IDC_EMK_SPRUNG_KODE, 240, 56),
        standardknopf(IDC_EMK_NAECHSTE, "nächste Sprunganweisung", 10, 120, 110),
        knopf(IDC_EMK_WEITER, "Weiter / Ende", 130, 120, 90),
        knopf(IDC_EMK_SPRUNG_ABBRUCH, "Abbruch", 230, 120, 90),
    };
    return d;
}

dialog_vorlage felder_dialog() {
    dialog_vorlage d{IDD_EMK_FELDER, "maximale Zahl der Eingabefelder", 320, 80, {}, ""};
    // The question runs over two static lines at y=10 and y=22, and the field at y=14 sits between
    // them. OK is the only button, so this dialog offers no cancel.
    d.elemente = {
        statisch("wie viele Eingabefelder sollen maximal in einer", 10, 10, 240),
        statisch("Zeile der Eingabemaske stehen ?", 10, 22, 240),
        zahl_feld(IDC_EMK_FELDER_ZAHL, 255, 14, 40),
        standardknopf(IDC_EMK_FELDER_OK, "OK", 125, 52, 70),
    };
    return d;
}

dialog_vorlage lese_dialog() {
    dialog_vorlage d{IDD_EMK_LESE, "Lese Datensatz", 340, 130, {}, ""};
    // "Lesen" is the default button. Its two neighbours are 100 apart, at x=30, 130 and 230, and
    // each is 80 wide.
    d.elemente = {
        statisch("lese Datensatz mit der Nr. =", 10, 10, 140), zahl_feld(IDC_EMK_SATZ_NR, 155, 8, 60),
        statisch("(1=1. Datensatz, 2=2. Datensatz usw.)", 10, 26, 300),
        statisch("Zum Abspeichern der Änderungen: Positionierung der Maus auf das", 10, 46, 320),
        statisch("Eingabefeld der letzten Variablen und Betätigen der RETURN-Taste! ", 10, 58, 320),
        standardknopf(IDC_EMK_LESEN, "Lesen", 30, 100, 80),
        knopf(IDC_EMK_LOESCHEN, "Löschen", 130, 100, 80),
        knopf(IDC_EMK_ENDE, "Ende", 230, 100, 80),
    };
    return d;
}

}  // namespace

// Each call builds all five data-entry templates anew and returns them in this fixed order.
std::vector<dialog_vorlage> dialoge_dateneingabe() {
    return {zahlen_dialog(), definition_dialog(), sprung_dialog(), felder_dialog(), lese_dialog()};
}

}  // namespace zebo::res
