// Frame commands whose work belongs to subsystems that are not built yet.
// The frame routes each of them to one function per owner; the owner plugs
// its handler in with setze_teil_handler (until then the command does nothing).
#pragma once

#include <functional>

#include "plattform/plattform.h"

namespace zebo {

enum class teil {
    datei,         // file commands: 52/227, 50/228, 60, 61
    lauf,          // runs and results: 20/217, 19, 30/218, 21, 36, 226
    katalog,       // procedure and coefficient catalogs: 1398/219, 26, 22/220, 29, 39, 27/222, 28, 35/221, 38/225
    grafik,        // graphics chooser: 224
    konverter,     // SPSS/Excel converter: 212, 213
    einstellungen, // settings: 204, 169, 48, 49
    dateneingabe,  // data-entry masks: 1107, 1108, 1109
};

using befehls_handler = std::function<void(int befehl)>;
void setze_teil_handler(teil t, befehls_handler h);

void datei_befehl(int befehl);
void lauf_befehl(int befehl);
void katalog_befehl(int befehl);
void grafik_befehl(int befehl);
void konverter_befehl(int befehl);
void einstellungs_befehl(int befehl);
void dateneingabe_befehl(int befehl);

// The engine's "ZeboFertig" message (runs).
using fertig_handler = std::function<void(plattform::wparam, plattform::lparam)>;
void setze_fertig_handler(fertig_handler h);
void lauf_fertig(plattform::wparam wp, plattform::lparam lp);

}  // namespace zebo
