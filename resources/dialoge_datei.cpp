// Dialog templates of the file commands.
#include "resources/befehle.h"
#include "resources/dialog_bausteine.h"
#include "resources/ids_datei.h"

namespace zebo::res {

namespace {

// Over-long lines were split while loading.
dialog_vorlage zeilen_zu_lang() {
    // The template starts with an empty element list that is filled next. Width 220 and height 92
    // hold the text column at x=10, which is 200 wide, and the button row at y=70.
    dialog_vorlage d{IDD_ZEILEN_ZU_LANG, "Zeilen zu lang", 220, 92, {}, ""};
    d.elemente = {
        statisch("In der zu ladenden Datei sind einige Zeilen zu lang", 10, 8, 200),
        statisch("Sie werden durch  \" @@@@@ \"  markiert.", 10, 22, 200),
        statisch("Weitere Informationen erhalten Sie, wenn Sie", 10, 40, 200),
        statisch("auf HILFE klicken", 10, 50, 200),
        standardknopf(IDC_ZEILEN_ZU_LANG_OK, "OK", 40, 70, 60),
        knopf(IDC_ZEILEN_ZU_LANG_HILFE, "Hilfe", 120, 70, 60),
    };
    return d;
}

}  // namespace

// Each call builds the over-long-lines notice anew and returns it as the only entry of the
// file-command list.
std::vector<dialog_vorlage> dialoge_datei() {
    return {zeilen_zu_lang()};
}

}  // namespace zebo::res
