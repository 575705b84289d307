// Dialog templates of the text view: the jump marks (349) and "Springe zu
// Zeile" (390).
#include <string>

#include "resources/befehle.h"
#include "resources/dialog_bausteine.h"
#include "resources/ids_textansicht.h"

namespace zebo::res {

namespace {

// One row per mark: its jump button, its set button and the line it marks.
dialog_vorlage marken_dialog() {
    dialog_vorlage d{IDD_MARKEN, "Marken", 330, 196, {}, ""};
    d.elemente.push_back(statisch("Springe zu Marke", 8, 6, 70));
    d.elemente.push_back(statisch("Setze Marke", 84, 6, 60));
    // The loop builds eight rows. Row k sits at y=20+16k, so k=7 gives 132, and the keyboard hints
    // start below at y=152.
    for (int k = 0; k < 8; ++k) {
        const int y = 20 + 16 * k;
        // The caption is k+1, so the buttons read 1 to 8 while k runs from 0 to 7.
        const std::string ziffer = std::to_string(k + 1);
        // The ids are taken as base + k from IDM_SPRINGE_MARKE_1, IDM_SETZE_MARKE_1 and
        // IDC_MARKEN_ZEILE_1. Each base must therefore be followed by seven more consecutive ids
        // for marks 2 to 8.
        d.elemente.push_back(knopf(IDM_SPRINGE_MARKE_1 + k, ziffer, 22, y, 30));
        d.elemente.push_back(knopf(IDM_SETZE_MARKE_1 + k, ziffer, 94, y, 30));
        // The line label starts empty and carries its own id, two below the row's y, and 184 wide
        // from x=140.
        d.elemente.push_back(statisch("", 140, y + 2, 184, IDC_MARKEN_ZEILE_1 + k));
    }
    d.elemente.push_back(statisch("Mit Tastatur : Ctrl + Ziffer", 8, 152, 130));
    d.elemente.push_back(statisch("Mit Tastatur : Alt + Ziffer", 8, 164, 130));
    // The cancel button is the default here, since the dialog has no OK.
    d.elemente.push_back(standardknopf(IDC_MARKEN_ABBRUCH, " Abbruch", 150, 176, 70));
    d.elemente.push_back(knopf(IDC_MARKEN_HILFE, "Hilfe", 240, 176, 70));
    return d;
}

dialog_vorlage gehe_zu_zeile_dialog() {
    dialog_vorlage d{IDD_GEHE_ZU_ZEILE, "Springe zu Zeile", 170, 62, {}, ""};
    // The cancel button stands on the left, and "  OK  " on the right is the default button.
    d.elemente = {
        statisch("Zeile :", 10, 12, 40),
        element(steuer_art::eingabe, IDC_GEHE_ZEILE, "", 55, 10, 100, 12),
        knopf(IDC_GEHE_ABBRUCH, " Abbruch", 15, 38, 60),
        standardknopf(IDC_GEHE_OK, "  OK  ", 95, 38, 60),
    };
    return d;
}

}  // namespace

std::vector<dialog_vorlage> dialoge_textansicht() {
    return {marken_dialog(), gehe_zu_zeile_dialog()};
}

}  // namespace zebo::res
