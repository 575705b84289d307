// Declarative templates from which the platform builds menus, accelerator
// tables and dialogs. The workbench's own templates live in resources/.
#pragma once

#include <string>
#include <vector>

namespace plattform {

// A menu item or popup. A popup has `kinder` and no command; a separator has
// neither text nor command. Texts may carry "\t" before the key hint; a top-level
// menu whose text begins with "\a" stands at the right end of the menu bar.
struct menue_eintrag {
    std::string text;
    int befehl = 0;
    std::vector<menue_eintrag> kinder;
    bool trenner = false;
};
struct menue_vorlage {
    int id = 0;
    std::vector<menue_eintrag> eintraege;  // the menu bar's popups
};

struct beschleuniger {
    int taste = 0;       // virtual key (TASTE_*), or the character for character entries
    int mods = 0;        // MOD_SHIFT | MOD_STRG | MOD_ALT
    int befehl = 0;
    bool zeichen = false;  // true: a character accelerator (control code), matched on N_ZEICHEN
};
struct beschleuniger_tabelle {
    int id = 0;
    std::vector<beschleuniger> eintraege;
};

enum class steuer_art {
    statisch,      // static text
    eingabe,       // single-line edit
    knopf,         // push button
    standardknopf, // default push button (Enter)
    haken,         // check box
    radio,         // radio button; a new group starts at `gruppe_anfang`
    liste,         // list box
    kombi,         // drop-down combo box (editable)
    schieber,      // slider
    gruppe,        // group box (frame with caption)
    bild           // picture from a bitmap resource (`text` = bitmap id)
};

// Positions in dialog units: x in quarters of the average character width,
// y in eighths of the character height, as classic dialog templates measure.
struct steuerelement {
    steuer_art art = steuer_art::statisch;
    int id = -1;
    std::string text;
    int x = 0, y = 0, b = 0, h = 0;
    bool gruppe_anfang = false;
    bool mehrzeilig = false;   // edit: multi-line
    bool nur_lesen = false;
};
struct dialog_vorlage {
    int id = 0;
    std::string titel;
    int b = 0, h = 0;  // dialog units
    std::vector<steuerelement> elemente;
    std::string schrift = "";  // empty = the system font
};

}  // namespace plattform
