#include "editing/suche_dateien.h"

#include "dienste/basis.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "editing/ersetzen.h"
#include "editing/such_dialog.h"
#include "editing/such_zustand.h"
#include "editing/suche.h"
#include "editing/suche_vorpruefung.h"
#include "plattform/os.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"
#include "zeichensatz/ascii.h"

namespace zebo::editieren {

namespace {

using namespace plattform;

// The byte 0x81 (the OEM code of "ü") is part of the stored text.
const char* const verzeichnis_hinweis =
    "Wenn Sie diese Box weggeklickt haben, dann wird die Datei-Auswahlbox von Windows präsentiert\n\n"
    "Am unteren Rand dieser Box befindet sich\nein Hilfe-Knopf. Nach Klick auf diesen, erhalten\n"
    "Sie eine ausf\xC2\x81" "hrliche Hilfe, wie zu verfahren ist";
const char* const fertig_text = "FERTIG\nAlle Dateien des Verzeichnisses wurden durchsucht";
const char* const nicht_gefunden_text = "***** Suchwort nicht gefunden *****";
const char* const veraendert_text = "Datei wurde beim Laden veraendert: nicht ohne Ihre Wahl gespeichert";

// What becomes of a file after its search or replace.
enum class wahl { weiter, speichern, bak, abbruch, bleiben };

wahl als_wahl(int knopf) {
    switch (knopf) {
        case IDC_DATEI_SPEICHERN: return wahl::speichern;
        case IDC_DATEI_BAK: return wahl::bak;
        case IDC_DATEI_BLEIBEN: return wahl::bleiben;
        case IDC_DATEI_WEITER: return wahl::weiter;
        default: return wahl::abbruch;
    }
}

// Dialog 485 (replace) or 499 (search); `text` replaces the dialog's first line when not empty.
wahl frage_datei_ende(int id, bool ersetzen, const std::string& text) {
    const dialog_vorlage* vorlage = res::dialog(ersetzen ? IDD_ERSETZEN_BEENDET : IDD_SUCHE_BEENDET);
    if (!vorlage) return wahl::abbruch;
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            if (!text.empty()) dlg_setze_text(dlg, IDC_DATEI_TEXT, text);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int k = lo_wort(wp);
        if (k < IDC_DATEI_WEITER || k > IDC_DATEI_BLEIBEN) return false;
        dlg_ende(dlg, k);
        return true;
    };
    return als_wahl(dialog_box(*vorlage, tabelle().slots[id].fenster_hwnd, prozedur));
}

// Dialog 1250: the pattern of the folder run when "*.*" was chosen; empty for "Abbruch".
std::string frage_erweiterung() {
    const dialog_vorlage* vorlage = res::dialog(IDD_ERWEITERUNG);
    if (!vorlage) return "";
    std::string muster;
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            dlg_fokus(dlg, IDC_ERWEITERUNG_FELD);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int k = lo_wort(wp);
        if (k == IDC_ERWEITERUNG_OK) {
            muster = dlg_text(dlg, IDC_ERWEITERUNG_FELD);
            dlg_ende(dlg, ID_OK);
        } else if (k == IDC_ERWEITERUNG_ABBRUCH) {
            dlg_ende(dlg, ID_ABBRECHEN);
        } else {
            return false;
        }
        return true;
    };
    if (dialog_box(*vorlage, rahmen_fenster(), prozedur) != ID_OK) return "";
    return muster;
}

bool ist_alle_dateien(const std::string& muster) {
    return muster.empty() || muster == "*.*" || muster == "*";
}

// The pattern of the folder run: the file dialog's, or asked for as long as it is "*.*".
std::string muster_des_laufs() {
    std::string muster = standard_erweiterung();
    while (ist_alle_dateien(muster)) {
        muster = frage_erweiterung();
        if (muster.empty()) return "";
    }
    return muster;
}

std::string ordner_von(const std::string& pfad) {
    const auto schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? std::string(".") : pfad.substr(0, schnitt);
}

std::string waehle_datei() {
    std::string pfad;
    const bool ersetzen = such_zustand().ersetzen;
    datei_auswahl(rahmen_fenster(), pfad, ersetzen ? "Ersetzen in Datei" : "Suchen in Datei", false, true);
    return pfad;
}

enum class nach_datei { naechste, ende, bleiben };

// Closes window id of the run (a run over files asks nothing on closing).
void schliesse(int id) {
    tabelle().slots[id].geaendert = 0;
    close_window(id);
}

// Saves window id as the user chose; a failed save keeps the file open and
// ends the run there, so that no replacement is lost.
nach_datei speichere_und_schliesse(int id, wahl w) {
    std::string pfad = tabelle().slots[id].dateiname;
    const std::int64_t letzte = letzte_zeile_von(id);
    const int ok = w == wahl::bak
                       ? speichere_fenster_datei(id, tabelle().slots[id].fenster_hwnd, pfad, 0, letzte,
                                                 backup_name(pfad))
                       : speichere_fenster(id);
    if (!ok) return nach_datei::bleiben;
    schliesse(id);
    return nach_datei::naechste;
}

nach_datei handle(int id, wahl w) {
    switch (w) {
        case wahl::weiter: schliesse(id); return nach_datei::naechste;
        case wahl::speichern:
        case wahl::bak: return speichere_und_schliesse(id, w);
        case wahl::abbruch: schliesse(id); return nach_datei::ende;
        case wahl::bleiben: break;
    }
    return nach_datei::bleiben;
}

// Searches window id from its first line; the first match is shown.
nach_datei suche_datei(int id, bool verzeichnis) {
    const SuchZustand& z = such_zustand();
    const fund_ort f = finde_naechsten(id, 0, 0, z.letzte_suchzeile);
    if (f.zeile >= 0) nimm_fund(id, f, true);
    if (f.zeile < 0 && verzeichnis) {
        schliesse(id);
        return nach_datei::naechste;
    }
    return handle(id, frage_datei_ende(id, false, f.zeile < 0 ? nicht_gefunden_text : ""));
}

nach_datei ersetze_datei(int id, bool verzeichnis) {
    const SuchZustand& z = such_zustand();
    const ersetz_lauf lauf = ersetze_bereich(id, 0, 0);
    if (lauf.ende == ersetz_ende::angehalten) return nach_datei::bleiben;
    if (verzeichnis && lauf.ersetzt == 0 && lauf.ende == ersetz_ende::fertig) {
        schliesse(id);
        return nach_datei::naechste;
    }
    // A file that its load split or cut short is never saved without a question.
    const bool veraendert = laden_unvollstaendig(id);
    if (verzeichnis && z.ohne_rueckfrage && lauf.ende == ersetz_ende::fertig && !veraendert)
        return speichere_und_schliesse(id, wahl::speichern);
    invalidiere(tabelle().slots[id].fenster_hwnd);
    return handle(id, frage_datei_ende(id, true, veraendert ? veraendert_text : ""));
}

// One file of the run: loaded into a new window, searched or replaced.
nach_datei bearbeite(const std::string& pfad, bool verzeichnis) {
    const int id = oeffne_datei_fenster(pfad, lade_anlass::maske);
    if (id < 0) return nach_datei::ende;
    SuchZustand& z = such_zustand();
    z.such_fenster = id;
    z.mehrere_fenster = false;
    z.fund_zeile = -1;
    z.start_zeile = 0;
    z.letzte_suchzeile = letzte_zeile_von(id);
    setze_cursor(id, 0, -1, sicht::oberste_zeile(0));
    return z.ersetzen ? ersetze_datei(id, verzeichnis) : suche_datei(id, verzeichnis);
}

// The search list opened for want of a window goes again when it has the focus at the end.
void schliesse_suchliste() {
    const int id = tabelle().aktives_fenster;
    if (!ist_offen(id)) return;
    if (gleich_ohne_gross_klein(tabelle().slots[id].dateiname, basis_pfad("ZEBO_RSC/Suche.rsc"))) schliesse(id);
}

struct lauf_klammer {
    lauf_klammer() { suche_ueber_dateien_aktiv = true; }
    ~lauf_klammer() {
        suche_ueber_dateien_aktiv = false;
        such_zustand().wo = such_ort::fenster;
    }
};

void lauf_in_datei() {
    lauf_klammer klammer;
    for (std::string pfad = waehle_datei(); !pfad.empty(); pfad = waehle_datei())
        if (bearbeite(pfad, false) != nach_datei::naechste) return;
}

void lauf_im_verzeichnis() {
    warnung(verzeichnis_hinweis);
    const std::string erste = waehle_datei();
    if (erste.empty()) return;
    const std::string muster = muster_des_laufs();
    if (muster.empty()) return;
    lauf_ueber_dateien(dateien_des_ordners(ordner_von(erste), muster, erste), true);
}

}  // namespace

std::vector<std::string> dateien_des_ordners(const std::string& ordner, const std::string& muster,
                                             const std::string& erste) {
    std::vector<std::string> dateien;
    for (const std::string& name : plattform::suche_dateien(ordner, muster)) {
        const std::string pfad = ordner + "/" + name;
        if (pfad == erste)
            dateien.insert(dateien.begin(), pfad);
        else
            dateien.push_back(pfad);
    }
    return dateien;
}

bool lauf_ueber_dateien(const std::vector<std::string>& dateien, bool fertig_melden) {
    lauf_klammer klammer;
    vorpruefung vorab(such_zustand().muster);
    for (const std::string& pfad : dateien) {
        if (vorab.ohne_fund(pfad)) continue;  // it would be loaded, searched and closed without a question
        const nach_datei n = bearbeite(pfad, true);
        if (n == nach_datei::ende || n == nach_datei::bleiben) return false;
    }
    if (fertig_melden) warnung(fertig_text);
    return true;
}

bool dateien_befehl(int id, int befehl) {
    if (befehl == IDM_ERSETZEN_INTERN) {
        // The replace over a folder with the settings as they stand, without the dialog.
        SuchZustand& z = such_zustand();
        if (!z.gueltig || z.muster.alternativen.empty()) return true;
        z.ersetzen = true;
        z.wo = such_ort::verzeichnis;
        lauf_im_verzeichnis();
        schliesse_suchliste();
        fokus_zum_aktiven_fenster();
        return true;
    }
    if (befehl < IDM_SUCHEN_DATEI || befehl > IDM_ERSETZEN_VERZEICHNIS) return false;
    if (!such_dialog(id, befehl)) return true;
    SuchZustand& z = such_zustand();
    if (z.ersetzen && !leeres_ersetzwort_ok()) return true;
    if (z.wo == such_ort::verzeichnis)
        lauf_im_verzeichnis();
    else
        lauf_in_datei();
    schliesse_suchliste();
    fokus_zum_aktiven_fenster();
    return true;
}

}  // namespace zebo::editieren
