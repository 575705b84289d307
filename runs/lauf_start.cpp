/*
 * Checks a pair of program and result files and starts the engine for them. starte_lauf rejects
 * equal names, runs darf_laufen and requires the shared blocks. It then records an offener_lauf
 * with a fresh number in the global LaufZustand, clears the shared word, opens the receiving side
 * and launches the engine with a command line built from lauf_felder. The run is recorded and the
 * last-run commands are enabled even when the process fails to start.
 */
#include "runs/lauf_start.h"

#include "plattform/os.h"
#include "resources/befehle.h"
#include "runs/befehlszeile.h"
#include "runs/lauf.h"
#include "runs/lauf_zustand.h"
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/geteilter_speicher.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"

namespace zebo {

namespace {

// Without a frame window nothing is enabled and nothing is reported.
void letzte_lauf_befehle_an() {
    const plattform::hwnd rahmen = rahmen_fenster();
    if (!rahmen) return;
    plattform::menue_aktivieren(rahmen, IDM_LADE_ERGEBNIS, true);
    plattform::menue_aktivieren(rahmen, IDM_LETZT_PROG, true);
    plattform::leiste_knopf_aktivieren(rahmen, IDM_KNOPF_LETZT_PROG, true);
}

// The base folder, the frame handle and the ANSI setting are read at call time, so each start uses
// the current values.
lauf_felder felder_fuer(const std::string& programm, const std::string& ergebnis, int art, int nummer) {
    lauf_felder f;
    f.basis = basis_ordner();
    f.programm = programm;
    f.ergebnis = ergebnis;
    f.rahmen = rahmen_fenster();
    f.art = art;
    f.ansi = einstellungen().ansi_modus;
    f.nummer = nummer;
    return f;
}

}  // namespace

bool darf_laufen(const std::string& programm, const std::string& ergebnis) {
    // The uniqueness check needs only the paths, so art and nummer are 0 here.
    lauf_felder f = felder_fuer(programm, ergebnis, 0, 0);
    if (felder_eindeutig(f) && !datei_in_laufendem_lauf(programm) && !datei_in_laufendem_lauf(ergebnis))
        return true;
    warnung(nicht_gerechnet_text);
    return false;
}

bool starte_lauf(const std::string& programm, const std::string& ergebnis, int art, bool algorithmus,
                 bool zeige_daten) {
    // Paths are compared as exact text, so two spellings of the same file pass this check.
    if (programm == ergebnis) {
        warnung(namen_gleich_text);
        return false;
    }
    if (!darf_laufen(programm, ergebnis)) return false;
    // The engine reads L from the shared block; without the blocks it cannot run.
    if (!lauf_speicher_bereit()) return false;
    LaufZustand& z = lauf_zustand();
    z.nach_datei_fragen = true;
    offener_lauf lauf;
    // Post-increment: the first run after lauf_zuruecksetzen gets 1, the next 2.
    lauf.nummer = z.naechste_nummer++;
    lauf.programm = programm;
    lauf.ergebnis = ergebnis;
    lauf.zeige_daten = zeige_daten;
    // The word is cleared before the receiver opens and before the process starts.
    setze_zebomem_wort(0);
    lauf_empfang_oeffnen();
    const std::string engine = engine_datei(algorithmus);
    const std::string zeile = befehlszeile(felder_fuer(programm, ergebnis, art, lauf.nummer));
    // A nonzero result of starte_prozess counts as started.
    lauf.gestartet = plattform::starte_prozess(engine, {zeile}) != 0;
    // A failed start is still recorded, but because gestartet is false, datei_in_laufendem_lauf
    // does not block its files.
    z.laeufe.push_back(lauf);
    letzte_lauf_befehle_an();
    if (!lauf.gestartet) task_warnung("Fehler beim Starten von\n" + engine);
    return lauf.gestartet;
}

}  // namespace zebo
