/*
 * Runs edit mode over the records of the loaded mask's data file. starte_bearbeiten reads the
 * file, writes a .bak copy, parses the records into zustand().saetze and opens the record dialog.
 * "Read" shows a record in the form through zeige_satz, while uebernimm_formular_in_satz copies
 * the form back. "Ende" can save every record and leaves edit mode. aktueller_satz is the shown
 * record counted from 1, or 0 when none is shown.
 */
#include "dataentry/bearbeiten.h"

#include <cerrno>
#include <cstdlib>

#include "dataentry/datendatei.h"
#include "dataentry/eingabe.h"
#include "dataentry/fenster_maske.h"
#include "dataentry/piep_meldung.h"
#include "dataentry/zustand.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "resources/ids_dateneingabe.h"
#include "resources/resourcen.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::dateneingabe {

namespace {

using namespace plattform;

std::string anzahl_text() {
    return "Die Datei enthaelt " + std::to_string(zustand().saetze.size()) + " Datensaetze.";
}

long als_zahl(const std::string& text) {
    errno = 0;
    char* ende = nullptr;
    const long long w = std::strtoll(text.c_str(), &ende, 10);
    if (ende == text.c_str() || errno != 0) return 0;
    // Clamped to ±1000000000; unreadable text gives 0, which geklemmte_satznummer turns into 1.
    return w < -1000000000LL ? -1000000000L : w > 1000000000LL ? 1000000000L : static_cast<long>(w);
}

void beende_bearbeiten() {
    EingabeZustand& z = zustand();
    z.bearbeiten = false;
    z.saetze.clear();
    // clear keeps the capacity, so shrink_to_fit is what releases the records' memory.
    z.saetze.shrink_to_fit();
    z.aktueller_satz = 0;
}

void loesche_satz(long nummer) {
    EingabeZustand& z = zustand();
    const int n = geklemmte_satznummer(nummer);
    if (n == 0) return;
    if (frage("Datensatz " + std::to_string(n) + " löschen?") != ID_JA) return;
    z.saetze.erase(z.saetze.begin() + (n - 1));
    // Keeps aktueller_satz on the same record: deleting 2 while 5 is shown makes it 4, and
    // deleting the shown 5 moves to 4.
    if (z.aktueller_satz >= n && z.aktueller_satz > 0) --z.aktueller_satz;
}

// "Ende": the question, the save, the form cleared; false keeps edit mode.
bool ende() {
    // Answering no saves nothing but still leaves edit mode; only a failed save keeps it.
    if (frage("Änderungen auf der Platte abspeichern?") == ID_JA && !speichere_alle_saetze()) return false;
    leere_felder();
    leere_wertepuffer();
    gehe_zu_feld(0);
    beende_bearbeiten();
    return true;
}

enum class wahl { lesen, loeschen, ende };

// The dialog itself: the button and the number in the field.
wahl frage_satz(long& nummer) {
    const dialog_vorlage* vorlage = res::dialog(IDD_EMK_LESE);
    if (!vorlage) return wahl::ende;
    const EingabeZustand& z = zustand();
    // Proposes the record after the current one, capped at the count and at least 1: current 0
    // gives 1, current 7 of 7 gives 7.
    const int vorschlag = std::min<int>(z.aktueller_satz + 1, std::max<int>(1, static_cast<int>(z.saetze.size())));
    wahl w = wahl::ende;
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            dlg_setze_text(dlg, IDC_EMK_SATZ_NR, std::to_string(vorschlag));
            dlg_fokus(dlg, IDC_EMK_SATZ_NR);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int id = lo_wort(wp);
        // Other controls leave the dialog open.
        if (id != IDC_EMK_LESEN && id != IDC_EMK_LOESCHEN && id != IDC_EMK_ENDE && id != ID_ABBRECHEN) return false;
        nummer = als_zahl(dlg_text(dlg, IDC_EMK_SATZ_NR));
        w = id == IDC_EMK_LESEN ? wahl::lesen : id == IDC_EMK_LOESCHEN ? wahl::loeschen : wahl::ende;
        dlg_ende(dlg, ID_OK);
        return true;
    };
    // Any other way of closing counts as "Ende".
    if (dialog_box(*vorlage, rahmen_fenster(), prozedur) != ID_OK) return wahl::ende;
    return w;
}

}  // namespace

// Returns 0 only when there are no records; numbers below 1 become 1 and numbers above the count
// become the count, each with a warning.
int geklemmte_satznummer(long nummer) {
    const long anzahl = static_cast<long>(zustand().saetze.size());
    if (anzahl == 0) {
        warnung(anzahl_text());
        return 0;
    }
    if (nummer < 1) {
        warnung("Datensatznummer 0 nicht erlaubt.\nWird 1 gesetzt!");
        return 1;
    }
    if (nummer > anzahl) {
        warnung("Datensatznummer " + std::to_string(nummer) + " zu groß.\nWird gleich " + std::to_string(anzahl) +
                " gesetzt!");
        return static_cast<int>(anzahl);
    }
    return static_cast<int>(nummer);
}

void zeige_satz(int n) {
    EingabeZustand& z = zustand();
    if (n < 1 || n > static_cast<int>(z.saetze.size())) return;
    const datensatz& s = z.saetze[static_cast<std::size_t>(n - 1)];
    bool abgeschnitten = false;
    for (std::size_t k = 0; k < z.felder.size(); ++k) {
        // Fields beyond the record's values are cleared. In ANSI mode the text is converted before
        // its width is checked.
        std::string w = k < s.size() ? wert_fuer_feld(s[k]) : std::string();
        if (einstellungen().ansi_modus) oem_nach_ansi(w);
        if (static_cast<int>(w.size()) > z.felder[k].breite) abgeschnitten = true;
        setze_feld_text(k, w);
    }
    z.aktueller_satz = n;
    leere_wertepuffer();
    gehe_zu_feld(0);
    if (abgeschnitten) piep_meldung("Datensatz " + std::to_string(n) + " zu lang!\nDatensatz wird abgeschitten.");
}

void uebernimm_formular_in_satz() {
    EingabeZustand& z = zustand();
    // Without a shown record there is nothing to copy back.
    if (z.aktueller_satz < 1 || z.aktueller_satz > static_cast<int>(z.saetze.size())) return;
    datensatz satz;
    for (std::size_t k = 0; k < z.felder.size(); ++k) {
        std::string w = feld_text(k);
        if (einstellungen().ansi_modus) ansi_nach_oem(w);
        // Field k belongs to variable k + 1.
        satz.push_back(wert_fuer_datei(z.maske.var(static_cast<int>(k) + 1), w));
    }
    z.saetze[static_cast<std::size_t>(z.aktueller_satz - 1)] = std::move(satz);
}

bool speichere_alle_saetze() {
    const EingabeZustand& z = zustand();
    std::string text;
    // The whole data file is rewritten from the records in memory.
    for (const datensatz& s : z.saetze) text += datensatz_text(s);
    if (schreibe_neu(z.maske.datendatei, text)) return true;
    piep_meldung("Beim Abspeichern der Daten traten Probleme auf.\nÜberprüfen Sie Ihre Daten!");
    return false;
}

void satz_dialog() {
    for (;;) {
        long nummer = 0;
        switch (frage_satz(nummer)) {
            // After a deletion the dialog comes back.
            case wahl::loeschen: loesche_satz(nummer); continue;
            case wahl::lesen: {
                const int n = geklemmte_satznummer(nummer);
                // With no records the warning is followed by the dialog again.
                if (n == 0) continue;
                zeige_satz(n);
                return;
            }
            case wahl::ende:
                if (ende()) return;
                continue;
        }
    }
}

void starte_bearbeiten() {
    EingabeZustand& z = zustand();
    if (!z.geladen) {
        warnung("Es ist keine Eingabemaske geladen.\n\nLaden Sie zuerst eine Eingabemaske.");
        return;
    }
    // Entry must be on first; when it cannot be switched on, nothing happens.
    if (!z.eingabe_an && !schalte_eingabe_ein()) return;
    // In edit mode already, the records are not read again.
    if (z.bearbeiten) {
        satz_dialog();
        return;
    }
    std::string inhalt;
    if (!lies_datei(z.maske.datendatei, inhalt)) {
        piep_meldung("Kann Datendatei " + z.maske.datendatei + "\nnicht oeffnen.");
        return;
    }
    // The backup is written before any change, and a failure stops here.
    const std::string bak = ersetze_erweiterung(z.maske.datendatei, "bak");
    if (!schreibe_neu(bak, inhalt)) {
        piep_meldung("Kann Bak-Datendatei " + bak + "\nnicht oeffnen.");
        return;
    }
    // Records beyond the reserve would be lost at "Ende": edit mode is refused then.
    std::vector<datensatz> saetze;
    // On failure edit mode is not entered and the records in memory stay as they were.
    if (!lies_datensaetze(inhalt, z.maske.variablen_zahl, z.maske.datensatz_zahl, saetze)) return;
    z.saetze = std::move(saetze);
    z.bearbeiten = true;
    z.aktueller_satz = 0;
    warnung(anzahl_text());
    satz_dialog();
}

}  // namespace zebo::dateneingabe
