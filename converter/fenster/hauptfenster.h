// The converter's main window "ZEBO-SCHNITTSTELLE" (class "CMDLG") with the
// menu "HauptMenu": one command per run. A conversion command or "Beenden"
// destroys the window, and destroying it writes the cancel mark into the
// shared block unless a conversion succeeded.
#pragma once

#include "converter/einstellungen.h"
#include "plattform/plattform.h"

namespace zebo::zebosps {

inline constexpr const char* text_kein_block = "Kein gemeinsamer Speicher vorhanden";
inline constexpr const char* fenster_titel = "ZEBO-SCHNITTSTELLE";
inline constexpr const char* fenster_zeile = "ZEBO-SCHNITTSTELLE fuer SPSS";

struct zebosps_zustand {
    konverter::konverter_einstellungen einstellungen;
    int fertig_flag = 0;       // 1: a conversion succeeded and wrote its program path
    bool ohne_rueckschreiben = false;  // the out-of-memory end: the block stays as it is
    int ende_code = 0;
    plattform::hwnd fenster = 0;
};

zebosps_zustand& zustand();

// Registers "CMDLG", creates the window maximised with empty file names.
// Returns the window, 0 when it could not be created.
plattform::hwnd starte_hauptfenster();

plattform::lresult hauptfenster_prozedur(plattform::hwnd h, unsigned msg, plattform::wparam wp,
                                         plattform::lparam lp);

// The window program: the window and its message loop; returns the exit code.
int zebosps_fenster_programm();

}  // namespace zebo::zebosps
