// Loading a file into a text window: opening (with the question for a missing
// file), the raw reading, the checks of the first line, the character mode.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "resources/ids_datei.h"
#include "resources/resourcen.h"
#include "dienste/basis.h"
#include "dienste/meldungen.h"
#include "dienste/menue_zustand.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/teile.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/datei.h"
#include "textwin/datei_intern.h"
#include "textwin/text_fenster.h"

namespace zebo {

namespace {

const char* const schablone = "ZEBO_RSC/NONAME.RSC";

// Windows whose load was cut short, by the window handle (a slot is reused by
// another window with another handle, so a stale entry never matches).
std::map<int, hwnd>& unvollstaendige() {
    static std::map<int, hwnd> fenster;
    return fenster;
}

bool existiert_nicht(const std::string& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) != 0 && errno == ENOENT;
}

// The file cannot be opened: the message that fits the caller; for a missing
// file the question whether the window is to be created from the template.
// Returns the descriptor of the template, or -1 with the load's result in `ergebnis`.
int behandle_nicht_offen(const std::string& pfad, lade_anlass anlass, int& ergebnis) {
    ergebnis = 0;
    if (anlass == lade_anlass::ergebnis_teil) {
        warnung("\nDatei fuer diesen Ergebnis-Ausschnitt existiert nicht mehr");
        return -1;
    }
    // Only a name that does not exist may become a new file: an unreadable
    // file or a folder would be overwritten by the template's text.
    if (anlass == lade_anlass::maske || !existiert_nicht(pfad)) {
        datei_intern::melde_nicht_lesbar(pfad);
        return -1;
    }
    if (task_frage("Kann Datei nicht oeffnen:\n\n" + pfad + "\n\nWollen Sie ein Fenster dieses Namens erzeugen ?") !=
        plattform::ID_JA) {
        ergebnis = laden_abgelehnt;
        return -1;
    }
    const int fd = datei_intern::oeffne_zum_lesen(basis_pfad(schablone));
    if (fd < 0) warnung("Finde nicht Schablone ..ZEBO_RSC\\NONAME.RSC");
    return fd;
}

bool ist_masken_art(int id) {
    return ist_art(id, TextKind::kurz_programm) || ist_art(id, TextKind::programm_maske) ||
           ist_art(id, TextKind::generiertes_programm);
}

// Steps after the raw reading: filters, fields, checks of the first line.
bool pruefe_text(int id, lade_anlass anlass) {
    auto& t = tabelle();
    bool vollstaendig = true;
    if (ist_art(id, TextKind::generiertes_programm)) datei_intern::filtere_generiertes_programm(id, 0);
    // A short program, program mask or generated program comes with its write
    // lock on, whoever loads it, and its fields are collected while it loads.
    if (ist_masken_art(id)) {
        t.slots[id].maskenmodus = 1;
        t.slots[id].haelt_maske = 1;
        if (id == t.aktives_fenster) {
            t.schreibsperre = true;
            maskenmodus_haken(true);
        }
        vollstaendig = datei_intern::sammle_maskenfelder(id);
    }
    if (ist_art(id, TextKind::dateneingabe_maske) && anlass != lade_anlass::dateneingabe)
        warnung("Eine Dateneingabemaske muss ueber das Menue ZEBO geladen werden\n\nSie wird jetzt als normale "
                "Textdatei geladen und kann dann nicht zur Dateneingabe verwendet werden");
    if (ist_art(id, TextKind::ergebnis)) t.slots[id].lauf_art = 1;
    return vollstaendig;
}

}  // namespace

namespace datei_intern {

// A descriptor for reading, or -1; a folder is not a file to read.
int oeffne_zum_lesen(const std::string& pfad) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void melde_nicht_lesbar(const std::string& pfad) { warnung("Kann Datei nicht oeffnen:\n\n" + pfad + "\n  "); }

}  // namespace datei_intern

void zeige_zeilen_zu_lang() {
    const plattform::dialog_vorlage* vorlage = res::dialog(IDD_ZEILEN_ZU_LANG);
    if (vorlage == nullptr) return;
    bool hilfe = false;
    plattform::dialog_box(*vorlage, rahmen_fenster(),
                          [&](hwnd dlg, unsigned msg, plattform::wparam wp, plattform::lparam) {
                              if (msg != plattform::N_BEFEHL) return false;
                              const int knopf = plattform::lo_wort(wp);
                              if (knopf == IDC_ZEILEN_ZU_LANG_HILFE) hilfe = true;
                              if (knopf == IDC_ZEILEN_ZU_LANG_OK || knopf == IDC_ZEILEN_ZU_LANG_HILFE)
                                  plattform::dlg_ende(dlg, knopf);
                              return true;
                          });
    if (hilfe) zeige_hilfe("EDMENU.HLP", 3, 4, 0);
}

bool laden_unvollstaendig(int id) {
    const auto it = unvollstaendige().find(id);
    return ist_offen(id) && it != unvollstaendige().end() && it->second == tabelle().slots[id].fenster_hwnd;
}

void setze_laden_unvollstaendig(int id, bool wert) {
    if (wert && ist_offen(id))
        unvollstaendige()[id] = tabelle().slots[id].fenster_hwnd;
    else
        unvollstaendige().erase(id);
}

void datei_zuruecksetzen() {
    unvollstaendige().clear();
    datei_intern::dialog_zuruecksetzen();
    datei_intern::drucker_zuruecksetzen();
}

int lade_datei(int id, std::string& pfad, const std::string& titel, bool fragen, lade_anlass anlass) {
    if (!ist_offen(id)) return 0;
    if (fragen && !datei_auswahl(rahmen_fenster(), pfad, titel, false, false)) return 0;
    if (pfad.empty()) return 0;
    int fd = datei_intern::oeffne_zum_lesen(pfad);
    if (fd < 0) {
        int ergebnis = 0;
        fd = behandle_nicht_offen(pfad, anlass, ergebnis);
        if (fd < 0) return ergebnis;
    }
    plattform::warte_cursor(true);
    const datei_intern::roh_ergebnis roh = datei_intern::lies_roh(id, fd);
    ::close(fd);
    const bool vollstaendig = pruefe_text(id, anlass) && !roh.unvollstaendig;
    datei_intern::zeichenmodus_nach_laden(id, pfad);
    if (ist_art(id, TextKind::generiertes_programm)) {
        datei_intern::raeume_generiertes_programm_auf(id);
        sperre_generiertes_programm(id);
    }
    setze_laden_unvollstaendig(id, !vollstaendig || roh.gesplittet);
    plattform::warte_cursor(false);
    teile::geladen(id);
    // The window may have been painted before its lines arrived; the scroll
    // bar's range, the caret and the position display follow the loaded text.
    plattform::invalidiere(tabelle().slots[id].fenster_hwnd);
    if (id == tabelle().aktives_fenster)
        setze_cursor(id, tabelle().akt.crs_zeile, tabelle().akt.crs_spalte, sicht::bleibt());
    if (roh.gesplittet && !suche_ueber_dateien_aktiv) zeige_zeilen_zu_lang();
    return 1;
}

int oeffne_datei_fenster(const std::string& pfad, lade_anlass anlass) {
    const int id = oeffne_fenster(pfad);
    if (id < 0) return -1;
    std::string name = pfad;
    if (lade_datei(id, name, "", false, anlass) != 1) {
        tabelle().slots[id].geaendert = 0;
        close_window(id);
        return -1;
    }
    return id;
}

int lade_datei_einfach(int id, const std::string& pfad) {
    std::string name = pfad;
    return lade_datei(id, name, "", false, lade_anlass::maske) == 1 ? 1 : 0;
}

}  // namespace zebo
