// The help display: the piece of a help file in ZEBO_RSC between two section
// headers, in the help dialog (modes 0 and 1) or in a text window (mode 2).
#include <string>
#include <vector>

#include "zeichensatz/zeichensatz.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "dienste/basis.h"
#include "dienste/einstellungen.h"
#include "dienste/hilfe_datei.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/menue_zustand.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace zebo {

namespace {

const char* const hilfetext_gegeben =
    "Der Hilfetext wird in ein Fenster gegeben\nSie können dieses ausdrucken über das Menü\n\n"
    "            Datei / Drucken\n\nSie können den Hilfetext auch speichern\nüber das Menü\n\n"
    "            Datei / Speichern unter dem Namen";

std::string rsc_pfad(const std::string& datei) { return basis_pfad("ZEBO_RSC/" + datei); }

// Opens a file in a new text window; the id, or -1 (nothing stays open).
int oeffne_datei_im_fenster(const std::string& pfad) {
    if (!tabelle().gebaut) return -1;
    return oeffne_datei_fenster(pfad, lade_anlass::maske);
}

// Closes a window this display opened itself, without any question.
void schliesse_eigenes_fenster(int id) {
    if (!ist_offen(id)) return;
    tabelle().slots[id].geaendert = 0;
    close_window(id);
}

std::vector<std::string> fenster_zeilen(int id) {
    std::vector<std::string> zeilen;
    const std::int32_t letzte = letzte_zeile_von(id);
    for (std::int32_t i = 0; i <= letzte; ++i) zeilen.push_back(zeile_als_text(id, i));
    return zeilen;
}

// "Drucken - Speichern": the piece goes to PROGS/Hilfetext.txt and into a window.
void hilfetext_in_fenster(const std::vector<std::string>& stueck) {
    const std::string ziel = basis_pfad("PROGS/Hilfetext.txt");
    if (!schreibe_textzeilen(ziel, stueck)) {
        warnung("Datei kann nicht gespeichert werden\nVielleicht kein Platz mehr auf Speichermedium");
        return;
    }
    warnung(hilfetext_gegeben);
    oeffne_datei_im_fenster(ziel);
}

// Modes 0 and 1: dialog 435 lists the piece.
void hilfe_dialog(const std::vector<std::string>& stueck) {
    const plattform::dialog_vorlage* vorlage = res::dialog(IDD_HILFE_LISTE);
    if (!vorlage) return;
    auto prozedur = [&](plattform::hwnd dlg, unsigned msg, plattform::wparam wp, plattform::lparam) {
        if (msg == plattform::N_INIT_DIALOG) {
            plattform::dlg_liste_leeren(dlg, IDC_HILFE_LISTE);
            for (const auto& z : stueck) plattform::dlg_liste_hinzu(dlg, IDC_HILFE_LISTE, oem_nach_utf8(z));
            return true;
        }
        if (msg != plattform::N_BEFEHL) return false;
        const int id = plattform::lo_wort(wp);
        if (id == IDC_HILFE_FERTIG || id == IDC_HILFE_DRUCKEN) {
            plattform::dlg_ende(dlg, id);
            return true;
        }
        return false;
    };
    if (plattform::dialog_box(*vorlage, rahmen_fenster(), prozedur) == IDC_HILFE_DRUCKEN)
        hilfetext_in_fenster(stueck);
}

// Mode 2: the piece, with the preface in front, becomes "PROGS/ZeboHilfe.hlp"
// and is shown in a help window. Only the window opened here is ever closed,
// and nothing goes on when it cannot be opened (all slots in use).
void hilfe_im_fenster(const std::string& pfad, int erster, int zweiter) {
    const int id = oeffne_datei_im_fenster(pfad);
    if (id < 0) return;
    const auto stueck = finde_hilfe_stueck(fenster_zeilen(id), erster, zweiter);
    if (!stueck) {
        schliesse_eigenes_fenster(id);
        warnung(abschnitt_fehlt_text(pfad, erster, zweiter));
        return;
    }
    const std::string vorspann_pfad = rsc_pfad("Vorspann.hlp");
    const auto vorspann = lies_textzeilen(vorspann_pfad);
    if (!vorspann) warnung("Finde nicht Datei\n" + vorspann_pfad);
    std::vector<std::string> vorspann_zeilen = vorspann ? *vorspann : std::vector<std::string>{};
    // The delivered preface is OEM text: in ANSI mode it must read like the piece behind it.
    if (einstellungen().ansi_modus)
        for (std::string& z : vorspann_zeilen) oem_nach_ansi(z);

    // The preface goes in front of the piece; a piece at line 0 gets it at the
    // top of the text and the cursor stays on line 0 (never on line -1).
    const auto anzahl = static_cast<std::int64_t>(vorspann_zeilen.size());
    if (anzahl > 0 && !fuege_zeilen_ein(id, stueck->anfang, anzahl)) {
        schliesse_eigenes_fenster(id);
        return;
    }
    for (std::int64_t i = 0; i < anzahl; ++i)
        schreibe_an(id, stueck->anfang + i, 0, vorspann_zeilen[static_cast<std::size_t>(i)]);
    setze_cursor(id, stueck->anfang > 0 ? stueck->anfang - 1 : 0, -1, sicht::bleibt());

    const std::string ziel = basis_pfad("PROGS/ZeboHilfe.hlp");
    std::string ziel_name = ziel;
    const int geschrieben =
        speichere_fenster_datei(id, rahmen_fenster(), ziel_name, stueck->anfang, stueck->ende - 1 + anzahl);
    schliesse_eigenes_fenster(id);
    if (!geschrieben) return;

    const int hilfe_id = oeffne_datei_im_fenster(ziel);
    if (hilfe_id < 0) return;
    tabelle().slots[hilfe_id].lauf_art = 1;
    lauf_befehl_aktivieren(false);
}

void wende_anordnung_wieder_an() {
    const int oben = anordnung_oben();
    if (oben == IDM_NEBENEINANDER || oben == IDM_UNTEREINANDER)
        plattform::sende(rahmen_fenster(), plattform::N_BEFEHL, plattform::befehl_wparam(oben, plattform::Q_MENUE));
}

}  // namespace

void zeige_hilfe(const std::string& datei, int erster, int zweiter, int modus) {
    const std::string pfad = rsc_pfad(datei);
    const auto zeilen = lies_textzeilen(pfad);
    if (!zeilen) {
        warnung("Finde nicht Datei\n" + pfad);
        return;
    }
    const auto stueck = finde_hilfe_stueck(*zeilen, erster, zweiter);
    if (!stueck) {
        warnung(abschnitt_fehlt_text(pfad, erster, zweiter));
        return;
    }
    if (modus == 2) {
        hilfe_im_fenster(pfad, erster, zweiter);
        return;
    }
    hilfe_dialog(std::vector<std::string>(zeilen->begin() + stueck->anfang, zeilen->begin() + stueck->ende));
    if (modus == 1) wende_anordnung_wieder_an();
}

void hilfe_zum_dialog() {
    if (!suche_ueber_dateien_aktiv) zeige_hilfe("ZEBO_ED.HLP", 2, 3, 0);
    else if (ersetzen_ueber_dateien) zeige_hilfe("ZEBO_ED.HLP", 20, 17, 0);
    else zeige_hilfe("ZEBO_ED.HLP", 17, 19, 0);
}

}  // namespace zebo
