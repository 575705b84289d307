/*
 * Acts on the "c" buttons of a mask and on double clicks on quoted names. An empty field is filled
 * through the platform file dialog in setze_namen_ein. A filled field or a double-clicked name
 * goes to gefuelltes_feld, which takes the quoted name, resolves a leading "./" against the base
 * folder and lets the user view, load or replace it. lade changes the extension for the direct
 * format and for names without one before it opens the file window. For a recoding button a filled
 * field only brings a hint to double-click the name.
 */
#include "masks/datei_knopf.h"

#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "masks/feldtext.h"
#include "masks/knopf.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::masken {

namespace {

const char* const dialog_titel = "Dateiname in Eingabefeld einsetzen";

// Gives the lower-case text after the last dot; empty when there is no dot or a '/' follows it, so
// "a.b/c" has none and "Daten.FRE" gives "fre".
std::string erweiterung(const std::string& pfad) {
    const std::size_t p = pfad.rfind('.');
    if (p == std::string::npos || pfad.find('/', p) != std::string::npos) return {};
    std::string e = pfad.substr(p + 1);
    for (char& c : e) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return e;
}

std::string mit_erweiterung(const std::string& pfad, const std::string& neu) {
    const std::string e = erweiterung(pfad);
    // Replaces or appends the extension: "x.dir" with "fre" becomes "x.fre", and "x" becomes
    // "x.fre".
    return (e.empty() ? pfad : pfad.substr(0, pfad.size() - e.size() - 1)) + "." + neu;
}

// A name the user chooses goes into the field: quoted, or for a recoding
// button as the statement that includes the file.
void setze_namen_ein(int id, std::int64_t zeile, int feld, bool umkodierung) {
    plattform::datei_dialog_wahl w;
    w.titel = dialog_titel;
    w.ordner = basis_pfad("PROGS");
    w.filter = {{"Alle Dateien (*.*)", "*.*"}};
    // A cancelled dialog or an empty name leaves the field as it is.
    if (!plattform::datei_dialog(rahmen_fenster(), w) || w.name.empty()) return;
    // The dialog's name comes as UTF-8 and is turned into the text's character set as ansi_modus
    // chooses.
    const std::string name = utf8_nach_text(w.name, einstellungen().ansi_modus);
    if (umkodierung)
        setze_feldtext(id, zeile, feld, "Inkludiere Datei 15 \"" + name, feldtext_modus::datei_fortsetzung);
    else
        setze_feldtext(id, zeile, feld, name, feldtext_modus::datei);
}

// Loads (or shows) the file; the direct format and names without extension ask first.
void lade(std::string pfad) {
    const std::string e = erweiterung(pfad);
    if (e == "dir") {
        if (frage("Datei besitzt das binaere Format DIREKT\nSie kann nicht geladen werden\n\nZebo versucht im gleichen "
                  "Verzeichnis\neine gleichnamige Datei mit der Endung \".fre\"\nzu finden\n\nEinverstanden ?") !=
            plattform::ID_JA)
            return;
        pfad = mit_erweiterung(pfad, "fre");
    } else if (e.empty()) {
        const int wahl = auswahl_box(" ---  Die Datei soll mit der Erweiterung  \".fre\"  geladen werden+ ---  Die "
                                     "Datei soll mit der Erweiterung  \".nam\"  geladen werden+ ---  abbrechen",
                                     ".fre", ".nam", "Abbruch");
        // Any other answer, such as "Abbruch" or closing the box, ends without loading.
        if (wahl != 1 && wahl != 2) return;
        pfad = mit_erweiterung(pfad, wahl == 1 ? "fre" : "nam");
    }
    oeffne_datei_fenster(pfad, lade_anlass::maske);
}

// A filled field (or a double-clicked name): view, load or put in another name.
void gefuelltes_feld(int id, std::int64_t zeile, int feld, const std::string& inhalt, bool umkodierung) {
    // "Eingabe" without any quote names no file but data at the mask's end, so there is nothing to
    // load.
    if (inhalt.find("Eingabe") != std::string::npos && inhalt.find('"') == std::string::npos) {
        warnung("\"Eingabe\" kann nicht geladen werden\n\n\"Eingabe\" heisst, dass sich die Daten am Ende der "
                "Programm-Maske befinden\nbzw. dort erwartet und vom Benutzer geschrieben werden sollten");
        return;
    }
    if (umkodierung) {
        warnung("Doppelklicken Sie auf den Dateinamen im Eingabefeld\ndie Datei wird dann geladen");
        return;
    }
    const std::size_t a = inhalt.find_first_of("\"'");
    // The name is what stands between the first quote of either kind and the next one; without a
    // quote the whole content counts. Example: Inkludiere "a.fre"; gives a.fre.
    std::string name = a == std::string::npos ? inhalt : inhalt.substr(a + 1);
    const std::size_t e = name.find_first_of("\"'");
    if (e != std::string::npos) name.resize(e);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    // A name starting with "./" or ".\" is put under basis_ordner().
    if (name.rfind(".\\", 0) == 0 || name.rfind("./", 0) == 0) name = basis_ordner() + "/" + name.substr(2);
    const std::string pfad = text_nach_utf8(name, einstellungen().ansi_modus);
    const std::string e2 = erweiterung(pfad);
    // Only an absolute path with an extension other than dir, fre and fix gets the box that offers
    // "Datei anschauen".
    const bool anschaubar = !pfad.empty() && pfad[0] == '/' && e2 != "dir" && e2 != "fre" && e2 != "fix";
    int wahl;
    if (anschaubar) {
        wahl = auswahl_box4("Wollen Sie die Datei nur anschauen ?+   oder+laden (und eventuell geändert speichern) ?+   "
                            "oder+wollen Sie in das Eingabefeld einen anderen Dateinamen einsetzen ?+ ",
                            "Datei anschauen", "Datei laden", "Namen einsetzen", "Abbruch");
    } else {
        const int drei = auswahl_box("Wollen Sie die Datei laden (und eventuell geändert speichern) ?+   oder+wollen "
                                     "Sie in das Eingabefeld einen anderen Dateinamen einsetzen ?+ + + ",
                                     "Datei laden", "Namen einsetzen", "Abbruch");
        // The three-button answers 1, 2 and 3 become 2, 3 and 4, and 0 stays 0, so the dispatch
        // below serves both boxes.
        wahl = drei == 0 ? 0 : drei + 1;  // numbered as in the box with four buttons
    }
    // Answers 1 and 2 both call lade; answer 3 puts in a name only where a field column is known,
    // so feld 0 from a double click outside brackets does nothing.
    if (wahl == 1 || wahl == 2) lade(pfad);
    else if (wahl == 3 && feld > 0) setze_namen_ein(id, zeile, feld, false);
}

}  // namespace

void datei_knopf(const knopf_stelle& s) {
    // Without a field column (0) the button does nothing.
    if (s.feld == 0) return;
    // The second number character '1' marks a recoding button.
    const bool umkodierung = s.z2 == '1';
    if (feld_ist_leer(s.text, s.spalte)) {
        // A recoding button goes to the dialog after the hint; other buttons go only if the user
        // answers yes.
        if (umkodierung) {
            warnung("Selektieren Sie jetzt über die Datei-Auswahlbox\neinen (bereits bestehenden) Dateinamen\nfuer "
                    "die Datei der Umkodierungsanweisungen");
        } else if (frage("Sie können in das leere Eingabefeld\neinen Dateinamen (mit vollem Pfad) schreiben\n\nOder "
                         "wollen Sie über die Datei-Auswahlbox\neinen (bereits bestehenden) Dateinamen einsetzen") !=
                   plattform::ID_JA) {
            return;
        }
        setze_namen_ein(s.id, s.zeile, s.feld, umkodierung);
        return;
    }
    gefuelltes_feld(s.id, s.zeile, s.feld, feld_text_von(s.text, s.spalte), umkodierung);
}

bool datei_doppelklick(int id) {
    const auto& t = tabelle();
    // Taken only in a locked mask outside data entry, with the caret on a line that exists.
    if (!t.schreibsperre || t.dateneingabe_modus || !ist_offen(id) || t.akt.crs_zeile > letzte_zeile_von(id))
        return false;
    const std::string text = zeile_als_text(id, t.akt.crs_zeile);
    const std::size_t bis = std::min<std::size_t>(static_cast<std::size_t>(std::max(t.akt.crs_spalte + 1, 0)), text.size());
    // bis is the caret column + 1, capped at the line length, and the quote looked for is the last
    // one at or before the caret column. Example: in x "ab" y with the caret at column 3, bis is 4
    // and the quote is at 2.
    const std::size_t quote = text.find_last_of("\"'", bis == 0 ? 0 : bis - 1);
    if (bis == 0 || quote == std::string::npos) return false;
    // The closing quote must be of the same kind as the opening one; in the example it is at 5, so
    // "ab" with its quotes is handed on.
    const std::size_t zu = text.find(text[quote], quote + 1);
    if (zu == std::string::npos) return false;
    // The field the name stands in, if any, for "Namen einsetzen".
    const std::size_t auf = text.rfind('[', quote);
    // The field starts in the column after the nearest '[' left of the quote; 0 when there is
    // none.
    const int feld = auf == std::string::npos ? 0 : static_cast<int>(auf) + 1;
    gefuelltes_feld(id, t.akt.crs_zeile, feld, text.substr(quote, zu - quote + 1), false);
    return true;
}

}  // namespace zebo::masken
