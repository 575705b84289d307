/*
 * Replaces the old base folder named inside the delivered files with the current one. For each
 * file group it reads the old folder from the first line of a reference file. When that differs,
 * it opens the search list "Suche.rsc" as a window, takes the replace settings from its lines, and
 * runs a replace over every file of the group's pattern through the shared search state. The run
 * refuses to start while any window is open. It stops at the first group whose replace ends early.
 */
#include "editing/pfad_anpassung.h"

#include <array>
#include <fstream>

#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "editing/suche_dateien.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

namespace {

// One group: the folder below the base folder, the pattern of the files to change, and the
// reference file whose first line names the old folder.
struct datei_gruppe {
    const char* ordner;
    const char* muster;
    const char* referenz;
};

// The first two groups share a folder but differ in pattern, and each has its own reference file.
constexpr std::array<datei_gruppe, 4> gruppen{{
    {"ZEBO_MSK", "*.msk", "AA.msk"},
    {"ZEBO_MSK", "*.ink", "AA.ink"},
    {"ZEBO_BSP", "*.zeb", "AA.zeb"},
    {"ALGORITHMEN_IN_C/ALGORITH_KONSOLE/EINGABE_DATEIEN", "*.zeb", "AA.zeb"},
}};

const char* const flacker_text =
    "Die einzelnen Dateien werden eine nach der anderen geladen\nDas geschieht mit so grosser Geschwindigkeit, "
    "dass auf\nIhrem Bildschirm nur ein Flackern zu sehen ist\n\nLassen Sie sich dadurch nicht irritieren !!";
const char* const nicht_noetig_text =
    "Eine Anpassung der Pfade zu den Kurz-, Masken-\nund Beispielprogrammen ist nicht notwendig\n\nDie Pfade sind korrekt";

// The text without the blanks (and, for a name, the leader dots) around it.
std::string ohne_raender(const std::string& s, const char* raender) {
    // Example: ohne_raender("  Name . . ", " .") yields "Name"; a string made only of edge
    // characters yields "".
    const auto a = s.find_first_not_of(raender);
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(raender);
    return s.substr(a, b - a + 1);
}

// The first line of a file, without CR and trailing blanks; false when it cannot be read.
bool erste_zeile(const std::string& pfad, std::string& zeile) {
    std::ifstream f(pfad, std::ios::binary);
    // Binary mode keeps a CR at the line's end, and the loop below strips it.
    if (!f || !std::getline(f, zeile)) return false;
    while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) zeile.pop_back();
    return true;
}

// The folder in the files' code page; empty when a character of it has no place there.
std::string in_code_seite(const std::string& utf8) {
    const bool ansi = einstellungen().ansi_modus;
    std::string t = utf8_nach_text(utf8, ansi);
    // The round trip is the check. If any character changes on the way to the code page and back,
    // the result is empty, and the caller reports it as not representable.
    return text_nach_utf8(t, ansi) == utf8 ? t : std::string();
}

// A path is taken letter by letter: a joker or separator character that it
// holds gives its role to a control byte no path holds.
void woertlich(such_muster& m) {
    // frei only rises, so each joker that is moved gets its own byte.
    unsigned char frei = 1;
    auto ersatz = [&](char& joker) {
        // Only a special character that occurs in the path is moved; the others keep their values.
        if (m.wort.find(joker) == std::string::npos) return;
        while (m.wort.find(static_cast<char>(frei)) != std::string::npos) ++frei;
        joker = static_cast<char>(frei++);
    };
    ersatz(m.joker_einzel);
    ersatz(m.joker_kette);
    ersatz(m.trennzeichen);
}

// Replaces `alt` by `neu` in every file of the group; false when the run stopped early.
bool passe_gruppe_an(const datei_gruppe& g, const std::string& alt, const std::string& neu) {
    SuchZustand& z = such_zustand();
    z.muster.wort = alt;
    woertlich(z.muster);
    // A pattern that bereite_vor rejects counts as a run that stopped early.
    if (bereite_vor(z.muster) != suchwort_fehler::keiner) return false;
    z.ersetzwort = neu;
    z.ersetzen = true;
    // The search state is shared: pfade_anpassen fills it from the search list before this call,
    // and this call sets only the word, the replacement and the folder as the place.
    z.wo = such_ort::verzeichnis;
    return lauf_ueber_dateien(dateien_des_ordners(basis_pfad(g.ordner), g.muster), false);
}

}  // namespace

void lies_such_vorgaben(const std::vector<std::string>& zeilen, SuchZustand& z) {
    // Defaults first, so a setting the list does not name keeps klein_gross false, zeichenfolge
    // true, no question, and a search from the text's start.
    z.muster = such_muster{};
    z.muster.klein_gross = false;
    z.muster.zeichenfolge = true;
    z.ohne_rueckfrage = true;
    z.bereich = IDC_SUCHE_AB_TEXTANFANG;
    for (const std::string& zeile : zeilen) {
        const auto doppelpunkt = zeile.find(':');
        if (doppelpunkt == std::string::npos) continue;
        // Leader dots are trimmed from the name: "Trennzeichen . . . : /" gives name
        // "Trennzeichen" and value "/".
        const std::string name = ohne_raender(zeile.substr(0, doppelpunkt), " \t.");
        const std::string wert = ohne_raender(zeile.substr(doppelpunkt + 1), " \t\r");
        // An empty value keeps the default; for the joker and separator settings only the value's
        // first character counts.
        if (wert.empty()) continue;
        if (name == "Joker fuer einzelnes Zeichen") z.muster.joker_einzel = wert[0];
        else if (name == "Joker fuer Zeichenkette") z.muster.joker_kette = wert[0];
        else if (name == "Trennzeichen") z.muster.trennzeichen = wert[0];
        else if (name == "klein / gross") z.muster.klein_gross = wert == "nicht unterscheiden";
        else if (name == "Was ersetzen") z.muster.zeichenfolge = wert != "Wort bzw. Variable";
        else if (name == "Rueckfrage") z.ohne_rueckfrage = wert != "mit Rueckfrage";
    }
}

void pfade_anpassen() {
    // The replace works on the files on disk, and it is refused while any window is open.
    if (tabelle().offene_fenster > 0) {
        warnung("Löschen Sie zuerst alle Fenster");
        return;
    }
    // An empty result means the folder holds a character the files' code page cannot express.
    const std::string neu = in_code_seite(basis_ordner());
    if (neu.empty()) {
        warnung("Der Name des Zebo-Verzeichnisses\n" + basis_ordner() +
                "\nenthält Zeichen, die in den Dateien nicht darstellbar sind\n\nKeine Datei wurde verändert");
        return;
    }
    warnung(flacker_text);
    bool angepasst = false;
    for (std::size_t g = 0; g < gruppen.size(); ++g) {
        const std::string referenz = basis_pfad(std::string(gruppen[g].ordner) + "/" + gruppen[g].referenz);
        std::string alt;
        // An unreadable reference file, or one with an empty first line, skips only its own group;
        // the other groups still run.
        if (!erste_zeile(referenz, alt) || alt.empty()) {
            warnung("Kann Datei nicht oeffnen:\n\n" + referenz + "\n  ");
            continue;
        }
        // The folder is compared exactly: two folders that differ in letter case are two folders.
        if (alt == neu) {
            // g + 2 is the next group's number counted from 1; no note follows the last group.
            if (g + 1 < gruppen.size())
                warnung("Files im naechsten Verzeichnis (" + std::to_string(g + 2) + ") anpassen\nKlicken Sie OK");
            continue;
        }
        // The search list is opened anew for each group that needs changes; if it fails to open,
        // the whole run ends without a final message.
        const int suchliste = oeffne_datei_fenster(basis_pfad("ZEBO_RSC/Suche.rsc"), lade_anlass::maske);
        if (suchliste < 0) return;
        std::vector<std::string> zeilen;
        for (std::int64_t i = 0; i <= letzte_zeile_von(suchliste); ++i) zeilen.push_back(zeile_als_text(suchliste, i));
        lies_such_vorgaben(zeilen, such_zustand());
        const bool ganz = passe_gruppe_an(gruppen[g], alt, neu);
        if (ist_offen(suchliste)) {
            // The changed flag is cleared so that the list window is closed as unchanged.
            tabelle().slots[suchliste].geaendert = 0;
            close_window(suchliste);
        }
        // An early stop leaves the later groups untouched and shows no final message.
        if (!ganz) return;
        angepasst = true;
    }
    // The "not needed" text also appears when every group was skipped because its reference file
    // could not be read.
    if (!angepasst)
        warnung(nicht_noetig_text);
    else
        warnung("FERTIG\nPfadname der Zebo-Programme auf Zebo-Verzeichnis\n" + basis_ordner() + "\nangepasst");
}

}  // namespace zebo::editieren
