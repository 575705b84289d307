// The file commands of the "Datei" menu: new, load, the three saves, block
// save, insert from file, rename in the window, rename and delete on disk, and
// the question whether the change was saved.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "zeichensatz/zeichensatz.h"
#include "resources/befehle.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "textwin/datei.h"
#include "textwin/datei_intern.h"
#include "textwin/markierungen.h"

namespace zebo {

namespace {

constexpr std::size_t zeilen_breite = 40;  // a path in a question is broken into lines of 40

std::string in_zeilen(const std::string& pfad) {
    std::string text;
    for (std::size_t k = 0; k < pfad.size(); k += zeilen_breite) {
        if (k > 0) text += '\n';
        text += pfad.substr(k, zeilen_breite);
    }
    return text;
}

bool existiert(const std::string& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0;
}

hwnd fenster_von(int id) { return tabelle().slots[id].fenster_hwnd; }


// Saves the whole text of window id to its own file; the changed state is
// cleared only when that save succeeded. The name may have got the default extension.
int speichere_ganz(int id, const std::string& backup = "") {
    WindowSlot& s = tabelle().slots[id];
    std::string pfad = s.dateiname;
    if (!speichere_fenster_datei(id, fenster_von(id), pfad, 0, letzte_zeile_von(id), backup)) return 0;
    if (pfad != s.dateiname) {
        s.dateiname = pfad;
        plattform::setze_titel(s.fenster_hwnd, pfad);
    }
    s.geaendert = 0;
    return 1;
}

void speichern_ohne_backup(int id) {
    const std::string& pfad = tabelle().slots[id].dateiname;
    if (!suche_ueber_dateien_aktiv &&
        task_frage("Datei speichern\n\n" + in_zeilen(pfad) +
                   "\n\nFalls eine Datei dieses Namens\nschon vorhanden ist\ndann wird sie überschrieben") !=
            plattform::ID_JA)
        return;
    speichere_ganz(id);
}

void speichern_mit_backup(int id) {
    const std::string& pfad = tabelle().slots[id].dateiname;
    if (task_frage("Datei speichern:\n\n" + in_zeilen(pfad) + "\n\nWenn schon vorhanden\nmit Erweiterung BAK erhalten") ==
        plattform::ID_NEIN)
        return;
    speichere_ganz(id, backup_name(pfad));
}

// A save dialog; an existing file is overwritten only after the question. The
// question looks at the name the save will write, default extension included.
bool ziel_waehlen(int id, std::string& pfad, const std::string& titel) {
    if (!datei_auswahl_fuer_fenster(id, pfad, titel)) return false;
    if (!datei_intern::haenge_erweiterung_an(pfad)) return false;
    return !existiert(pfad) ||
           task_frage("Datei existiert schon\nSoll sie überschrieben werden") == plattform::ID_JA;
}

void speichern_unter(int id) {
    if (task_frage("Text speichern\n\nunter einem anderem Namen\nals dem Fensternamen") != plattform::ID_JA) return;
    std::string pfad;
    if (!ziel_waehlen(id, pfad, "Datei unter anderem Namen speichern")) return;
    speichere_fenster_datei(id, fenster_von(id), pfad, 0, letzte_zeile_von(id));
}

// The marked block of the active window into a file of its own.
void block_speichern(int id) {
    const block_marke b = markierungen().block;
    if (!gueltig(b)) {
        warnung("Kein Block vorhanden");
        return;
    }
    if (b.fenster != id) {
        warnung("Block ist in anderem Fenster:\n" + tabelle().slots[b.fenster].dateiname);
        return;
    }
    if (task_frage("Block speichern ?") != plattform::ID_JA) return;
    std::string pfad;
    if (!ziel_waehlen(id, pfad, "Block speichern")) return;
    speichere_fenster_datei(id, fenster_von(id), pfad, b.anfang, b.ende);
}

void umbenennen_im_fenster(int id) {
    std::string pfad;
    if (!datei_auswahl_fuer_fenster(id, pfad, "Datei in Fenster neuen Namen geben")) return;
    WindowSlot& s = tabelle().slots[id];
    s.dateiname = pfad;
    plattform::setze_titel(s.fenster_hwnd, pfad);
    s.geaendert = 1;
    warnung("Neuer Dateiname steht in Fenster-Titelleiste\n\n--- ist aber unter neuem Dateinamen noch nicht "
            "gespeichert");
}

void zeige_aenderungs_stand(int id) {
    if (tabelle().slots[id].geaendert == 1)
        warnung("Aenderung in aktivem Fenster noch nicht gespeichert");
    else
        warnung("Aenderung in aktivem Fenster wurde gespeichert\nOder keine Aenderung vorgenommen");
}

void einfuegen_aus_datei() {
    std::string pfad;
    if (!datei_auswahl(rahmen_fenster(), pfad, "Datei laden und nach Cursor einfuegen ", false, false)) return;
    fuege_datei_ein(pfad);
}

// A rename that never replaces an existing file.
bool benenne_um_ohne_ersetzen(const std::string& alt, const std::string& neu) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, alt.c_str(), AT_FDCWD, neu.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    if (existiert(neu)) return false;
    return ::rename(alt.c_str(), neu.c_str()) == 0;
}

void umbenennen_auf_platte() {
    warnung("Die Dateiauswahl-Box wird 2 Mal praesentiert\nGeben Sie beim 1.Mal den alten Pfad- und Dateiname "
            "an\nUnd beim 2. Mal den neuen");
    std::string alt;
    if (!datei_auswahl(rahmen_fenster(), alt, "Umbenennen: Alter Name", false, false)) return;
    if (!existiert(alt)) {
        warnung("Datei existiert nicht");
        return;
    }
    std::string neu;
    if (!datei_auswahl(rahmen_fenster(), neu, "Umbenennen: Neuer Name", true, false)) return;
    if (!benenne_um_ohne_ersetzen(alt, neu)) warnung("Kann Datei nicht umbenennen");
}

void loeschen_auf_platte() {
    std::string pfad;
    if (!datei_auswahl(rahmen_fenster(), pfad, "Datei loeschen", false, false)) return;
    if (task_frage("Wollen Sie wirklich die Datei loeschen:\n\n" + pfad) != plattform::ID_JA) return;
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || ::unlink(pfad.c_str()) != 0)
        warnung("Kann Datei nicht loeschen");
}

// A free slot is taken before the dialog: with every window in use there is
// no point in choosing a file.
void lade_in_neues_fenster(const std::string& titel) {
    if (finde_freien_slot() < 0) {
        task_warnung("Es ist kein Fenster mehr frei");
        return;
    }
    std::string pfad;
    if (!datei_auswahl(rahmen_fenster(), pfad, titel, false, false)) return;
    oeffne_datei_fenster(pfad);
}

}  // namespace

std::string backup_name(const std::string& pfad) {
    const auto schnitt = pfad.rfind('/');
    const auto punkt = pfad.rfind('.');
    const bool hat_endung = punkt != std::string::npos && (schnitt == std::string::npos || punkt > schnitt);
    return (hat_endung ? pfad.substr(0, punkt) : pfad) + ".BAK";
}

int datei_text_befehl(int id, int befehl) {
    if (!ist_offen(id)) return 0;
    switch (befehl) {
        case IDM_SPEICHERN: speichern_ohne_backup(id); return 1;
        case IDM_SPEICHERN_BACKUP: speichern_mit_backup(id); return 1;
        case IDM_SPEICHERN_UNTER: speichern_unter(id); return 1;
        case IDM_BLOCK_SPEICHERN_UNTER:
        case IDM_BLOCK_SPEICHERN_UNTER_2: block_speichern(id); return 1;
        case IDM_EINFUEGEN_AUS_DATEI: einfuegen_aus_datei(); return 1;
        case IDM_DATEI_UMBENENNEN: umbenennen_im_fenster(id); return 1;
        case IDM_AENDERUNG_GESPEICHERT: zeige_aenderungs_stand(id); return 1;
        default: return 0;
    }
}

void datei_rahmen_befehl(int befehl) {
    switch (befehl) {
        case IDM_NEUE_DATEI:
        case IDM_KNOPF_NEU: lade_in_neues_fenster("Datei neu anlegen"); break;
        case IDM_LADEN:
        case IDM_KNOPF_LADEN: lade_in_neues_fenster("Datei laden"); break;
        case IDM_DATEI_PLATTE_UMBENENNEN: umbenennen_auf_platte(); break;
        case IDM_DATEI_PLATTE_LOESCHEN: loeschen_auf_platte(); break;
        default: break;
    }
}

}  // namespace zebo
