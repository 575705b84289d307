// The catalog dialogs: lists filled from the catalog files of ZEBO_RSC, an
// "Info" button for the entry's help page, and the chosen program loaded.
#include "masks/kataloge.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "dienste/basis.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "masks/katalog_zeilen.h"
#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "resources/ids_auswahl.h"
#include "resources/resourcen.h"
#include "textwin/datei.h"
#include "textwin/hilfe_anzeige.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::masken {

namespace {

using namespace plattform;

// The last selection of each list, preselected the next time.
std::map<std::string, int>& gemerkt() {
    // Keyed by merk_name; a function-local static, so it lives for the whole run until
    // vergiss_katalog_auswahl clears it.
    static std::map<std::string, int> m;
    return m;
}

// One list dialog over catalog lines.
struct liste_dialog {
    // The template looked up in the resources; programm_liste overrides it.
    int dialog_id = IDD_KATALOG_LISTE;
    // An empty titel or laden keeps the template's own title or load-button text.
    std::string titel, laden;
    // Lists with the same key share one preselection; programm_liste puts the first section into
    // its key, so each section range keeps its own.
    std::string merk_name;
    std::vector<std::string> zeilen;
    // The line can be chosen; `nur` is the message for a line that cannot ("": a beep).
    std::function<bool(const std::string&)> waehlbar;
    // Only with a message set are refused lines turned away on a single click; without one, only
    // loading beeps.
    std::string nur;
    std::function<void(const std::string&)> info;  // nullptr: no "Info" button
};

// Runs the dialog; the index of the chosen line, or nothing.
std::optional<int> zeige_liste(const liste_dialog& d) {
    const dialog_vorlage* v = res::dialog(d.dialog_id);
    if (!v) return std::nullopt;
    // A copy, so the title and button changes do not touch the template stored in the resources.
    dialog_vorlage vorlage = *v;
    if (!d.titel.empty()) vorlage.titel = d.titel;
    for (auto& e : vorlage.elemente)
        if (e.id == IDC_KAT_LADEN && !d.laden.empty()) e.text = d.laden;
    // Creates the entry with -1 on first use; the reference stays valid because std::map never
    // moves its elements on insertion.
    int& merke = gemerkt().try_emplace(d.merk_name, -1).first->second;
    // The last selection that was not refused, restored when a refused line is clicked.
    int vorige = -1;
    std::optional<int> gewaehlt;
    // Load only for a selection in range that the list accepts; then the index is remembered and
    // the dialog ends with ID_OK. Otherwise it beeps and the dialog stays open.
    auto versuche = [&](hwnd dlg) {
        const int k = dlg_liste_auswahl(dlg, IDC_KAT_LISTE);
        if (k < 0 || k >= static_cast<int>(d.zeilen.size()) || !d.waehlbar(d.zeilen[static_cast<std::size_t>(k)])) {
            piep();
            return;
        }
        merke = k;
        gewaehlt = k;
        dlg_ende(dlg, ID_OK);
    };
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            // Lines are added in order, so a list index is also the index into d.zeilen; the OEM
            // bytes are turned into UTF-8 only for display.
            for (const std::string& z : d.zeilen) dlg_liste_hinzu(dlg, IDC_KAT_LISTE, oem_nach_utf8(z));
            // A remembered index beyond the current line count is ignored.
            if (merke >= 0 && merke < static_cast<int>(d.zeilen.size())) dlg_liste_waehle(dlg, IDC_KAT_LISTE, merke);
            // Read back from the list, so it is -1 when nothing got selected.
            vorige = dlg_liste_auswahl(dlg, IDC_KAT_LISTE);
            dlg_zeigen(dlg, IDC_KAT_INFO, static_cast<bool>(d.info));
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int id = lo_wort(wp), art = hi_wort(wp);
        if (id == IDC_KAT_LISTE && art == LBN_AUSWAHL) {
            const int k = dlg_liste_auswahl(dlg, IDC_KAT_LISTE);
            // With no earlier selection (vorige -1) the refused line stays selected; loading still
            // refuses it through versuche.
            if (k >= 0 && !d.nur.empty() && !d.waehlbar(d.zeilen[static_cast<std::size_t>(k)])) {
                warnung(d.nur);
                if (vorige >= 0) dlg_liste_waehle(dlg, IDC_KAT_LISTE, vorige);
            } else {
                vorige = k;
            }
        } else if ((id == IDC_KAT_LISTE && art == LBN_DOPPELKLICK) || id == IDC_KAT_LADEN) {
            versuche(dlg);
        } else if (id == IDC_KAT_INFO && d.info) {
            const int k = dlg_liste_auswahl(dlg, IDC_KAT_LISTE);
            // Info with nothing selected beeps; the comma operator still reports the command as
            // handled.
            if (k < 0) return piep(), true;
            d.info(d.zeilen[static_cast<std::size_t>(k)]);
        } else if (id == IDC_KAT_ABBRUCH) {
            dlg_ende(dlg, ID_ABBRECHEN);
        } else {
            // Commands not handled here go back as false.
            return false;
        }
        return true;
    };
    // Only an end with ID_OK counts, and versuche sets gewaehlt just before ending with it.
    if (dialog_box(vorlage, rahmen_fenster(), prozedur) != ID_OK) return std::nullopt;
    return gewaehlt;
}

// No choice gives false, as does a line the path function turns into nothing; the index comes from
// zeige_liste and so lies within zeilen.
bool lade_auswahl(const std::vector<std::string>& zeilen, std::optional<int> k,
                  const std::function<std::optional<std::string>(const std::string&)>& pfad) {
    if (!k) return false;
    const std::optional<std::string> p = pfad(zeilen[static_cast<std::size_t>(*k)]);
    return p && lade_katalog_programm(*p);
}

}  // namespace

bool zeige_katalog_hilfe(int nummer, const std::string& keine) {
    const hilfe_seite s = hilfe_seite_von(nummer);
    // Help number 0 maps to an empty file name and gets the caller's message instead of a page.
    if (s.datei.empty()) {
        warnung(keine);
        return false;
    }
    zeige_hilfe(s.datei, s.seite, s.seite + 1, 0);
    return true;
}

// Opens the path resolved against the base folder; any non-negative result of oeffne_datei_fenster
// counts as open.
bool lade_katalog_programm(const std::string& relativ) { return oeffne_datei_fenster(basis_pfad(relativ)) >= 0; }

bool programm_liste(int von, int bis) {
    const std::optional<std::vector<std::string>> zeilen = lies_katalog("Vfh_kurz.RSC", von, bis);
    if (!zeilen) return false;
    liste_dialog d;
    d.dialog_id = IDD_KATALOG_PROGRAMME;
    d.merk_name = "Vfh_kurz" + std::to_string(von);
    d.zeilen = *zeilen;
    // Only "Prog" and "Algo" lines are selectable, and only they give a path below.
    d.waehlbar = [](const std::string& z) { return programm_zeile(z).has_value(); };
    d.nur = "Nur Zeile, die mit Prog_ _ beginnt, anklicken";
    d.info = [](const std::string& z) {
        zeige_katalog_hilfe(programm_zeile(z)->hilfe, "Keine Info zu diesem Programm vorhanden");
    };
    return lade_auswahl(d.zeilen, zeige_liste(d),
                        [](const std::string& z) -> std::optional<std::string> { return programm_zeile(z)->pfad; });
}

bool verfahrens_katalog() {
    // The procedure list: sections 1 to 99 of "VERFAHR.RSC". With no message set, heading lines
    // can be clicked but not loaded.
    const std::optional<std::vector<std::string>> zeilen = lies_katalog("VERFAHR.RSC", 1, 99);
    if (!zeilen) return false;
    liste_dialog d;
    d.merk_name = "VERFAHR";
    d.zeilen = *zeilen;
    d.waehlbar = [](const std::string& z) { return verfahrens_abschnitte(z).has_value(); };
    const std::optional<int> k = zeige_liste(d);
    if (!k) return false;
    // The chosen line passed waehlbar, so its sections are present. E.g. "46;47;" at column 50
    // opens programm_liste(46, 47).
    const abschnitte a = *verfahrens_abschnitte(d.zeilen[static_cast<std::size_t>(*k)]);
    return programm_liste(a.von, a.bis);
}

bool koeffizienten_katalog() {
    const std::optional<std::vector<std::string>> zeilen = lies_katalog("KOEFFIZ.RSC", 1, 99);
    if (!zeilen) return false;
    const dialog_vorlage* vorlage = res::dialog(IDD_KATALOG_KOEFFIZIENTEN);
    if (!vorlage) return false;
    // The programs of the coefficient last chosen on the left, as shown in the right list.
    std::vector<std::pair<std::string, int>> programme;
    std::optional<std::string> pfad;
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            for (const std::string& z : *zeilen) {
                // Only the first 50 columns are shown, trailing blanks cut; for an all-blank text
                // find_last_not_of gives npos, and npos + 1 wraps to 0, so an empty entry is
                // shown.
                const std::string text = z.substr(0, 50);
                dlg_liste_hinzu(dlg, IDC_KAT_LISTE, oem_nach_utf8(text.substr(0, text.find_last_not_of(' ') + 1)));
            }
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int id = lo_wort(wp), art = hi_wort(wp);
        // The right list's selection, read before each command.
        const int p = dlg_liste_auswahl(dlg, IDC_KAT_LISTE2);
        if (id == IDC_KAT_LISTE && art == LBN_AUSWAHL) {
            const int k = dlg_liste_auswahl(dlg, IDC_KAT_LISTE);
            if (k < 0) return true;
            const koeffizient c = koeffizient_zeile((*zeilen)[static_cast<std::size_t>(k)]);
            // A heading or faulty line leaves the right list and programme as they were.
            if (!c.meldung.empty()) return warnung(c.meldung), true;
            programme = c.programme;
            dlg_liste_leeren(dlg, IDC_KAT_LISTE2);
            for (const auto& [name, hilfe] : programme)
                dlg_liste_hinzu(dlg, IDC_KAT_LISTE2, name + (hilfe > 0 ? " *" : ""));
        } else if ((id == IDC_KAT_LISTE2 && art == LBN_DOPPELKLICK) || id == IDC_KAT_LADEN) {
            // Loading needs a program chosen in the right list; the dialog then ends with its path
            // set.
            if (p < 0) return warnung("Sie müssen zuerst im rechten Fenster ein Prog selektieren"), true;
            pfad = koeffizient_programm_pfad(programme[static_cast<std::size_t>(p)].first);
            dlg_ende(dlg, ID_OK);
        } else if (id == IDC_KAT_INFO) {
            if (p < 0) return warnung("Sie müssen zuerst im rechten Fenster ein Prog selektieren"), true;
            zeige_katalog_hilfe(programme[static_cast<std::size_t>(p)].second, "Kein Info zu diesem Prog");
        } else if (id == IDC_KAT_ABBRUCH) {
            dlg_ende(dlg, ID_ABBRECHEN);
        } else {
            return false;
        }
        return true;
    };
    // Both the OK end and a path are needed before anything is loaded.
    if (dialog_box(*vorlage, rahmen_fenster(), prozedur) != ID_OK || !pfad) return false;
    return lade_katalog_programm(*pfad);
}

bool alle_programme() {
    // Sections 0 to 999, so the lines before the first section header are listed too.
    const std::optional<std::vector<std::string>> zeilen = lies_katalog("ALLEPRGS.RSC", 0, 999);
    if (!zeilen) return false;
    liste_dialog d;
    d.titel = "Liste aller in Zebo enthaltener Programme";
    d.laden = "Lade selektiertes Programm";
    d.merk_name = "ALLEPRGS";
    d.zeilen = *zeilen;
    d.waehlbar = [](const std::string& z) { return alle_programme_zeile(z).has_value(); };
    d.info = [](const std::string& z) {
        zeige_katalog_hilfe(alle_programme_zeile(z)->hilfe, "Keine Info zu diesem Programm vorhanden");
    };
    return lade_auswahl(d.zeilen, zeige_liste(d),
                        [](const std::string& z) -> std::optional<std::string> { return alle_programme_zeile(z)->pfad; });
}

namespace {

// A catalog of programs or files: its lines in the list dialog, and the
// chosen line's file (in `ordner`, with `endung`) loaded.
struct katalog_daten {
    // Pointers into the string literals of the static tables below.
    const char *datei, *titel, *laden, *ordner, *endung;
};

bool zeige_katalog(const katalog_daten& a) {
    const std::optional<std::vector<std::string>> zeilen = lies_katalog(a.datei, 0, 999);
    if (!zeilen) return false;
    liste_dialog d;
    d.titel = a.titel;
    d.laden = a.laden;
    // The catalog's file name keys its remembered selection.
    d.merk_name = a.datei;
    d.zeilen = *zeilen;
    // The test uses empty folder and ending; the real ones are used only for the path below.
    d.waehlbar = [](const std::string& z) { return auswahl_zeile(z, "", "").has_value(); };
    d.nur = "Nur Zeile mit Programm-Name anklicken";
    return lade_auswahl(d.zeilen, zeige_liste(d),
                        [&a](const std::string& z) { return auswahl_zeile(z, a.ordner, a.endung); });
}

}  // namespace

bool auswahl_katalog(auswahl_art art) {
    // Built on first call; it holds an entry for each of the three auswahl_art values, so at()
    // finds any of them.
    static const std::map<auswahl_art, katalog_daten> daten{
        {auswahl_art::maske,
         {"AUSWAHL.RSC", "Fuer welches Verfahren wollen Sie eine Programm-Maske haben ?", "Lade Maske", "ZEBO_MSK",
          ".Msk"}},
        {auswahl_art::kurzprogramm,
         {"KRZWAHL.RSC", "Fuer welches Verfahren wollen Sie ein Kurzprogramm haben ?", "Lade Kurzprog", "ZEBO_MSK",
          ".Msk"}},
        {auswahl_art::tafelwerte,
         {"TFLWAHL.RSC", "                       Statistische Tafelwerte", "Lade Tafelprog", "ZEBO_MSK", ".Msk"}},
    };
    return zeige_katalog(daten.at(art));
}

bool beispiel_liste(beispiel_art art) {
    static const std::map<beispiel_art, katalog_daten> daten{
        {beispiel_art::beispiele,
         {"BSPWAHL.RSC", "Beispielprogramme (Klicken Sie auf den Programm-Namen)", "Lade selektiertes Beispielprogramm",
          "ZEBO_BSP", ".ZEB"}},
        {beispiel_art::algorithmen,
         {"ALGWAHL.RSC", "Statistische Algorithmen (Klicken Sie auf den Dateinamen)", "Lade selektierte Datei",
          "ZEBO_MSK", ".txt"}},
        {beispiel_art::grafik,
         {"GRAFWAHL.RSC", "Grafikprogramme (Klicken Sie auf den Programm-Namen)", "Lade selektiertes Grafikprogramm",
          "ZEBO_BSP", ".ZEB"}},
    };
    return zeige_katalog(daten.at(art));
}

// Menu items and toolbar buttons share targets; every handled command reports true whether or not
// the dialog loaded anything.
bool katalog_befehl(int befehl) {
    switch (befehl) {
        case IDM_ALLE_PROGRAMME:
        case IDM_KNOPF_ALLE_PROGS: alle_programme(); return true;
        case IDM_PROGRAMM_MASKE: auswahl_katalog(auswahl_art::maske); return true;
        case IDM_MUSTER_PROGRAMM: auswahl_katalog(auswahl_art::kurzprogramm); return true;
        // The short-program button lists sections 46 to 47 of "Vfh_kurz.RSC"; the data-mining
        // commands list 48 to 49.
        case IDM_KNOPF_KURZ: programm_liste(46, 47); return true;
        case IDM_BEISPIEL_PROGRAMM: beispiel_liste(beispiel_art::beispiele); return true;
        case IDM_ALGORITHMEN: beispiel_liste(beispiel_art::algorithmen); return true;
        case IDM_VERFAHREN:
        case IDM_KNOPF_VERFAHREN: verfahrens_katalog(); return true;
        case IDM_KOEFFIZIENTEN: koeffizienten_katalog(); return true;
        case IDM_TAFELWERTE:
        case IDM_KNOPF_TAFELWERT: auswahl_katalog(auswahl_art::tafelwerte); return true;
        case IDM_DATA_MINING:
        case IDM_KNOPF_DATA_MINING: programm_liste(48, 49); return true;
        default: return false;
    }
}

// Clears the preselection of every list at once.
void vergiss_katalog_auswahl() { gemerkt().clear(); }

}  // namespace zebo::masken
