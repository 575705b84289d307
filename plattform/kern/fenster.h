// The core's record of one window. The core owns it; a backend reads it when
// it builds the native window and may keep its own state beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plattform/plattform.h"

namespace plattform {

struct fenster_daten {
    hwnd handle = 0;
    std::string klasse;
    fenster_prozedur prozedur;
    std::vector<std::int64_t> woerter;  // at least one word
    hwnd besitzer = 0;
    std::string titel;
    unsigned stil = 0;          // fenster_stil flags
    unsigned klassen_stil = 0;  // klassen_stil flags of the class
    fenster_art art = fenster_art::text_kind;
    int menue = 0;              // menu resource id of the class
    int icon = 0;
    rechteck lage;              // the rectangle asked for at creation
    bool wird_zerstoert = false;
};

}  // namespace plattform
