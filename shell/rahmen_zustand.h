// The frame's state: one frame per program.
#pragma once

#include "plattform/plattform.h"

namespace zebo {

struct RahmenZustand {
    bool erste_groesse_erledigt = false;     // steps 10 to 13 have run
    bool erste_maximierung_erledigt = false; // the start dialog has been offered
    bool leiste_da = false;
    bool groessen_dialog_noetig = false;     // the settings line was missing
    bool fenster_versteckt = false;          // text windows hidden with the minimised frame
    bool start_dateien_geplant = false;      // the command line's files are on their way
    unsigned nachricht_commdlg_help = 0;
    unsigned nachricht_zebo_fertig = 0;
    int farb_tiefe = 0;
    plattform::plattform_version version;
    // Metrics of the last size message.
    int oem_zeichen_breite = 8, oem_zeilen_hoehe = 16;
    int sys_zeichen_breite = 8, sys_zeilen_hoehe = 16;
};

RahmenZustand& rahmen_zustand();

// Command dispatch of the frame (menu, accelerator, tool bar).
void rahmen_befehl(int befehl, int quelle);
// The exit confirmation (close message, command 64).
void beenden_bestaetigen();
// Paint: background, bitmap 250, the hints and the system's name.
void zeichne_rahmen(plattform::hwnd h);

}  // namespace zebo
