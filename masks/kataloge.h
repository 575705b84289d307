// The program catalogs of the frame: by procedure, by coefficient, the list of
// all programs, the selections of masks, short programs and table programs,
// and the example and algorithm lists. Each loads the chosen program into a
// new text window.
#pragma once

#include <string>

namespace zebo::masken {

enum class auswahl_art { maske, kurzprogramm, tafelwerte };
enum class beispiel_art { beispiele, algorithmen, grafik };

bool verfahrens_katalog();
// The program list of sections von..bis of "Vfh_kurz.RSC".
bool programm_liste(int von, int bis);
bool koeffizienten_katalog();
bool alle_programme();
bool auswahl_katalog(auswahl_art art);
bool beispiel_liste(beispiel_art art);

// Shows the page of a help number (see hilfe_seite_von); false after its
// message when there is none.
bool zeige_katalog_hilfe(int nummer, const std::string& keine);
// Loads a catalog's program (path relative to the base folder) into a new
// text window; true when it is open.
bool lade_katalog_programm(const std::string& relativ);

// The frame commands of the catalogs; false for any other command.
bool katalog_befehl(int befehl);
// Forgets the remembered selections (a fresh start).
void vergiss_katalog_auswahl();

}  // namespace zebo::masken
