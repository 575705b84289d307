// Dialog templates of the button actions of program masks.
#include "resources/dialog_bausteine.h"
#include "resources/ids_knopf_aktionen.h"

namespace zebo::res {

namespace {

dialog_vorlage inkludierte_box_dialog() {
    // The empty strings become empty static lines that keep a blank row between the paragraphs.
    static const char* zeilen[] = {
        "Die Optionsbox ist jetzt in die Programm-Maske eingefügt.",
        "Ihre Angaben werden wirksam, wenn Sie das Programm rechnen.",
        "",
        "Die Eingabefelder der Box sind leer oder enthalten Eingaben,",
        "die sich auf die Zebo-Testdaten (Ordner TESTDAT) beziehen.",
        "Ändern Sie diese Eingaben für Ihre eigenen Daten.",
        "",
        "Mit dem Kreuz-Knopf schliessen Sie die Box wieder;",
        "dann gelten wieder die Voreinstellungen.",
    };
    dialog_vorlage d{IDD_INKLUDIERTE_BOX, "Eingabe bei inkludierter Box", 300, 160, {}, ""};
    // y starts at 8 and grows by 10 per line, so after the nine lines it is 98. The check boxes
    // then sit at 104 and 118, and the OK button at 138, all inside the height of 160.
    int y = 8;
    for (const char* z : zeilen) {
        d.elemente.push_back(statisch(z, 10, y, 280));
        y += 10;
    }
    // The two check boxes are built with element directly, as kind haken, each 280 wide and 12
    // high.
    d.elemente.push_back(element(steuer_art::haken, IDC_INKLUDIERTE_BOX_SITZUNG,
                                 "  diese Box erst wieder nach dem nächsten Zebo-Start zeigen", 10, y + 6, 280, 12));
    d.elemente.push_back(
        element(steuer_art::haken, IDC_INKLUDIERTE_BOX_NIE, "  diese Box nie mehr zeigen", 10, y + 20, 280, 12));
    d.elemente.push_back(standardknopf(IDC_INKLUDIERTE_BOX_OK, "OK", 120, y + 40, 60));
    return d;
}

}  // namespace

std::vector<dialog_vorlage> dialoge_knopf_aktionen() { return {inkludierte_box_dialog()}; }

}  // namespace zebo::res
