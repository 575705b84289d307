// Building blocks for dialog templates, and the template lists of the
// subsystems (one file each: dialoge_<teil>.cpp).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plattform/vorlagen.h"

namespace zebo::res {

using plattform::dialog_vorlage;
using plattform::steuer_art;
using plattform::steuerelement;

inline steuerelement element(steuer_art art, int id, std::string text, int x, int y, int b, int h) {
    steuerelement e;
    e.art = art;
    e.id = id;
    e.text = std::move(text);
    e.x = x;
    e.y = y;
    e.b = b;
    e.h = h;
    return e;
}

inline steuerelement statisch(std::string text, int x, int y, int b, int id = -1) {
    return element(steuer_art::statisch, id, std::move(text), x, y, b, 10);
}

inline steuerelement knopf(int id, std::string text, int x, int y, int b) {
    return element(steuer_art::knopf, id, std::move(text), x, y, b, 14);
}

inline steuerelement standardknopf(int id, std::string text, int x, int y, int b) {
    return element(steuer_art::standardknopf, id, std::move(text), x, y, b, 14);
}


std::vector<dialog_vorlage> dialoge_textansicht();    // marks 349, go to line 390
std::vector<dialog_vorlage> dialoge_einstellungen();  // settings 460
std::vector<dialog_vorlage> dialoge_datei();          // file commands (700 ...)
std::vector<dialog_vorlage> dialoge_lauf();           // runs and results (610, 585 ...)
std::vector<dialog_vorlage> dialoge_auswahl();        // variables, recoding, catalogs (900 ...)

}  // namespace zebo::res
