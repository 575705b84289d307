// The run state of the frame: the program path of the last run (shared with
// the file saver through standard_programm_pfad), the runs whose result has
// not been loaded yet, and the switches of the calculator and the data display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zebo {

// One run between its start and the load of its result.
struct offener_lauf {
    int nummer = 0;           // field 7 of the command line; the engine echoes it
    std::string programm;
    std::string ergebnis;
    bool gestartet = false;   // the engine process was started
    int code = 0;             // completion code received, 0 = none yet
    bool zeige_daten = false; // a "Zeige Daten" run
};

struct LaufZustand {
    std::vector<offener_lauf> laeufe;  // pending runs, oldest first
    bool nach_datei_fragen = true;     // command 19 asks for the program file
    bool kalkulator = false;           // the calculator window exists
    int kalkulator_fenster = -1;
    bool daten_anzeige = false;        // a "Zeige Daten" run is prepared
    int daten_nummer = -1;             // -1 none, 255 all variables
    int letzter_code = 0;              // of the last "ZeboFertig"
    int naechste_nummer = 1;
    int grafik_fenster = 0;            // graphics windows opened from text windows
    long long empfang_fuer = 0;        // the frame handle whose messages we receive
};

LaufZustand& lauf_zustand();
// Forgets every run (tests, the program's end).
void lauf_zuruecksetzen();

// The pending flag: a run waits for its result to be loaded.
bool lauf_offen();
// The run with that number, or the most recent one for 0 or an unknown
// number; nullptr when no run is pending.
offener_lauf* finde_lauf(int nummer);
// Only the run with exactly that number; nullptr when there is none.
offener_lauf* finde_lauf_genau(int nummer);
void entferne_lauf(int nummer);
// A started run whose engine has not reported yet uses this file.
bool datei_in_laufendem_lauf(const std::string& pfad);

// The result path of the current (most recent) run; empty when none.
std::string aktueller_ergebnis_pfad();

}  // namespace zebo
