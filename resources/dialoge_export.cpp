// Dialog templates of printing and the exports for word processors.
#include "resources/dialog_bausteine.h"
#include "resources/ids_export.h"

namespace zebo::res {

namespace {

dialog_vorlage zeilenende_dialog() {
    // Both radios sit at x=20, indented from the texts at x=10. Only the first passes true, so the
    // two choices form one group. ASCII 11 is the preset choice if the first button of a group
    // starts selected.
    dialog_vorlage d{IDD_ZEILENENDE, "Zeilenennde markieren", 260, 110, {}, ""};
    d.elemente = {
        statisch("Eine Leerzeile wird als Absatzende markiert", 10, 8, 240),
        statisch("Das Ende der übrigen Zeilen wird markiert durch", 10, 26, 240),
        radio(IDC_ZEILENENDE_ASCII11, "ASCII 11 (=Zeilenumbruch in Winword)", 20, 40, 220, true),
        radio(IDC_ZEILENENDE_BLANK, "ein Blank", 20, 54, 220),
        standardknopf(IDC_ZEILENENDE_OK, "OK", 50, 82, 60),
        knopf(IDC_ZEILENENDE_ABBRUCH, "Abbruch", 150, 82, 60),
    };
    return d;
}

}  // namespace

// Returns only the line-end dialog.
std::vector<dialog_vorlage> dialoge_export() { return {zeilenende_dialog()}; }

}  // namespace zebo::res
