// A bare headless frame (default procedure, no menu) with the window table
// built: what benchmarks and fuzz targets need to reach the text windows
// without starting the whole shell.
#pragma once

#include "plattform/kopflos/kopflos.h"
#include "plattform/plattform.h"
#include "shell/rahmen.h"
#include "shell/rahmen_zustand.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace zebo::test {

// False when the tables cannot be built.
inline bool richte_kopflosen_rahmen_ein(int fenster_zahl, int zeilen_laenge) {
    plattform::kopflos::installiere();
    rahmen_zuruecksetzen();
    plattform::fenster_klasse k;
    k.name = "ZEBO";
    k.art = plattform::fenster_art::rahmen;
    k.prozedur = plattform::standard_prozedur;
    plattform::registriere_klasse(k);
    plattform::registriere_klasse(text_fenster_klasse());
    const int pos = plattform::STANDARD_POS;
    setze_rahmen_fenster(
        plattform::erzeuge_fenster("ZEBO", "ZEBO V15", plattform::WS_STANDARD, {pos, pos, pos, pos}, 0));
    return baue_tabellen(fenster_zahl, zeilen_laenge) == 1;
}

}  // namespace zebo::test
