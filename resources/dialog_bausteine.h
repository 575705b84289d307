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

inline steuerelement gruppen_rahmen(std::string text, int x, int y, int b, int h, int id = -1) {
    return element(steuer_art::gruppe, id, std::move(text), x, y, b, h);
}

// A radio button; `erster` starts a new group.
inline steuerelement radio(int id, std::string text, int x, int y, int b, bool erster = false) {
    steuerelement e = element(steuer_art::radio, id, std::move(text), x, y, b, 10);
    e.gruppe_anfang = erster;
    return e;
}

// A single-line edit field.
inline steuerelement eingabe_feld(int id, int x, int y, int b) { return element(steuer_art::eingabe, id, "", x, y, b, 12); }

std::vector<dialog_vorlage> dialoge_textansicht();    // marks 349, go to line 390
std::vector<dialog_vorlage> dialoge_einstellungen();  // settings 460
std::vector<dialog_vorlage> dialoge_datei();          // file commands (700 ...)
std::vector<dialog_vorlage> dialoge_lauf();           // runs and results (610, 585 ...)
std::vector<dialog_vorlage> dialoge_export();         // printing and exports (924)
std::vector<dialog_vorlage> dialoge_formatieren();    // formatting (555, 570, 914, 452, 447)
std::vector<dialog_vorlage> dialoge_dateneingabe();   // data-entry masks (2610 ...)
std::vector<dialog_vorlage> dialoge_suche();          // search and replace (400, 680, 485, 499, 1250)
std::vector<dialog_vorlage> dialoge_knopf_aktionen();  // button actions of masks (1470)
std::vector<dialog_vorlage> dialoge_auswahl();        // variables, recoding, catalogs (900 ...)

}  // namespace zebo::res
