// The file dialog that serves every open and save of the program: the 13
// filters, the filter chosen by the dialog's title, the remembered default
// extension and the rules which names the dialog accepts.
#include <array>
#include <string>
#include <utility>

#include "dienste/meldungen.h"
#include "textwin/datei.h"
#include "textwin/datei_intern.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

// zeige_dialog rejects longer names rather than cutting them.
constexpr std::size_t max_pfad = 255;  // the name buffer holds 256 bytes

// Filter indices are 1-based positions in this list, so the numbers in vorauswahl and merke_filter
// depend on this order: 2 is "*.zeb", 5 "*.rtf", 13 "*.grf".
const std::array<plattform::datei_filter, 13>& filter_liste() {
    static const std::array<plattform::datei_filter, 13> liste{{
        {"Beliebig  (*.*)", "*.*"},
        {"Zebo.Prog (*.zeb)", "*.zeb"},
        {"Ergebnis  (*.erg)", "*.erg"},
        {"Textdatei (*.txt)", "*.txt"},
        {"Rich Text Format (*.rtf)", "*.rtf"},
        {"Metafile  (*.wmf;*.emf)", "*.wmf;*.emf"},
        {"C-Text    (*.c)", "*.c"},
        {"h-Datei   (*.h)", "*.h"},
        {"Msk.Prog  (*.msk)", "*.msk"},
        {"Dateneingabe  (*.emk)", "*.emk"},
        {"Daten     (*.fre)", "*.fre"},
        {"Daten     (*.fix)", "*.fix"},
        {"Zebo-Grafik   (*.grf)", "*.grf"},
    }};
    return liste;
}

constexpr int erster_filter = 1;
constexpr const char* alle_dateien = "*.*";

// Starts at the "*.*" filter and is reset to it by dialog_zuruecksetzen.
int& letzter_filter() {
    static int index = erster_filter;
    return index;
}

// Only the first 5 characters of the chosen pattern: "*.zeb" stays whole, "*.wmf;*.emf" becomes
// "*.wmf".
std::string& erweiterung() {
    static std::string muster = alle_dateien;
    return muster;
}

// The filter a title preselects; every other title gets the one chosen last.
int vorauswahl(const std::string& titel) {
    // Titles must match exactly; a title that differs by one character falls back to the filter
    // chosen last.
    static const std::pair<const char*, int> titel_filter[] = {
        {"Name für ZEBO Programm", 2},
        {"Text im rtf-Format speichern", 5},
        {"Textblock im rtf-Format speichern", 5},
        {"Text-Rechteck im rtf-Format speichern", 5},
        {"Grafik als Metafile speichern", 6},
        {"Grafik als Metafile laden", 6},
        {"Eingabemaske laden", 10},
        {"Name für Eingabemaske", 10},
        {"Grafik im Zebo-Format speichern", 13},
        {"Name für Datendatei", 11},
    };
    for (const auto& [text, index] : titel_filter)
        if (titel == text) return index;
    return letzter_filter();
}

std::string ordner_von(const std::string& pfad) {
    const auto schnitt = pfad.rfind('/');
    // Everything before the last '/'; "a/b.txt" gives "a", while a name without a slash or
    // directly under the root gives an empty folder.
    return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt);
}

void merke_filter(int index) {
    const auto& liste = filter_liste();
    // An index outside 1..13 leaves both the remembered filter and the extension unchanged.
    if (index < 1 || index > static_cast<int>(liste.size())) return;
    letzter_filter() = index;
    erweiterung() = liste[static_cast<std::size_t>(index - 1)].muster.substr(0, 5);
}

bool zeige_dialog(hwnd besitzer, std::string& puffer, const std::string& titel, bool speichern, bool hilfe,
                  const std::string& ordner, bool mit_name) {
    plattform::datei_dialog_wahl wahl;
    wahl.speichern = speichern;
    wahl.titel = titel;
    wahl.filter.assign(filter_liste().begin(), filter_liste().end());
    wahl.filter_index = vorauswahl(titel);
    // Only an open dialog for an existing file insists that the file exists.
    wahl.muss_existieren = !speichern && titel != "Datei neu anlegen";
    wahl.hilfe_knopf = hilfe;
    wahl.ordner = ordner;
    // A name is preset only when datei_auswahl was asked to start in that name's folder.
    if (mit_name) wahl.name = puffer;
    const bool gewaehlt = plattform::datei_dialog(besitzer, wahl);
    // Focus goes back to the owner only when it is one of the text windows.
    if (fenster_id(besitzer) >= 0) plattform::setze_fokus(besitzer);
    // Cleared before the result is checked, so after a cancel the earlier name is gone too.
    puffer.clear();
    if (!gewaehlt || wahl.name.empty()) return false;
    // Remembered before the length check, so a rejected over-long name still changes the filter
    // and extension.
    merke_filter(wahl.filter_index);
    if (wahl.name.size() > max_pfad) {  // never cut a name: a cut name is another file
        warnung("Kann Datei nicht oeffnen:\n\n" + wahl.name + "\n  ");
        return false;
    }
    puffer = wahl.name;
    return true;
}

}  // namespace

const std::string& standard_erweiterung() { return erweiterung(); }

// The same 5-character cut as merke_filter, but the remembered filter index stays as it is.
void setze_standard_erweiterung(const std::string& muster) { erweiterung() = muster.substr(0, 5); }

void datei_intern::dialog_zuruecksetzen() {
    letzter_filter() = erster_filter;
    erweiterung() = alle_dateien;
}

bool datei_auswahl(hwnd besitzer, std::string& puffer, const std::string& titel, bool speichern, bool hilfe,
                   bool im_ordner_des_namens) {
    // The folder is taken from puffer while the argument is evaluated, before zeige_dialog clears
    // it.
    return zeige_dialog(besitzer, puffer, titel, speichern, hilfe,
                        im_ordner_des_namens ? ordner_von(puffer) : std::string(), im_ordner_des_namens);
}

bool datei_auswahl_fuer_fenster(int id, std::string& puffer, const std::string& titel) {
    // For a window that is not open there is no start folder and no owner; the dialog is always a
    // save dialog without help button and without a preset name.
    const std::string ordner = ist_offen(id) ? ordner_von(tabelle().slots[id].dateiname) : std::string();
    const hwnd besitzer = ist_offen(id) ? tabelle().slots[id].fenster_hwnd : 0;
    return zeige_dialog(besitzer, puffer, titel, true, false, ordner, false);
}

}  // namespace zebo
