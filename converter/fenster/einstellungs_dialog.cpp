/*
 * Runs the modal settings dialog for SPSS or Excel on a working copy of the caller's settings.
 * Initialisation goes to beginne and button clicks to befehl. File choices update the copy and the
 * shown names. Only uebernimm, on OK with valid numbers and file names, copies the draft back.
 * Each radio group reaches its integer field through a member pointer, so one loop reads and
 * writes all groups.
 */
#include "converter/fenster/einstellungs_dialog.h"

#include <string>

#include "converter/dateinamen.h"
#include "converter/fenster/datei_wahl.h"
#include "converter/fenster/fenster_umgebung.h"
#include "converter/fenster/hilfe_dialog.h"
#include "converter/fenster/ids_zebosps.h"
#include "converter/fenster/ressourcen.h"
#include "converter/schnittstellen.h"

namespace zebo::zebosps {

using namespace plattform;
using konverter::konverter_einstellungen;

namespace {

enum class art { spss, excel };

// A radio group: its buttons in order and the value each one stands for.
struct radio_gruppe {
    int konverter_einstellungen::*feld;
    std::vector<std::pair<int, int>> knoepfe;  // control id, value
    int anfang;                                // the button checked when the dialog opens
};

// The two shared groups come first, then the kind-specific ones. In the Excel dialog namensquelle
// holds 1 or 2 for whether the first line carries names.
std::vector<radio_gruppe> gruppen(art a) {
    std::vector<radio_gruppe> g{
        {&konverter_einstellungen::anpassung,
         {{IDC_ABSCHNEIDEN, 1}, {IDC_RUECKFRAGE, 2}, {IDC_UEBERNEHMEN, 3}},
         IDC_ABSCHNEIDEN},
        {&konverter_einstellungen::datenausgabe,
         {{IDC_AUSGABE_NEIN, 0}, {IDC_AUSGABE_DIREKT_FREI, 1}, {IDC_AUSGABE_FREI, 2}, {IDC_AUSGABE_FIX, 3}},
         IDC_AUSGABE_DIREKT_FREI},
    };
    if (a == art::spss) {
        g.push_back({&konverter_einstellungen::namensquelle, {{IDC_LABELS, 1}, {IDC_NAMEN, 2}}, IDC_NAMEN});
        g.push_back(
            {&konverter_einstellungen::spss_version, {{IDC_VERSION_11, 1}, {IDC_VERSION_12, 2}}, IDC_VERSION_11});
    } else {
        g.push_back({&konverter_einstellungen::namensquelle,
                     {{IDC_ERSTE_ZEILE_JA, 1}, {IDC_ERSTE_ZEILE_NEIN, 2}},
                     IDC_ERSTE_ZEILE_NEIN});
    }
    return g;
}

class einstellungs_dialog {
public:
    // entwurf_ starts as a copy of e; ziel_ keeps the reference, so Cancel leaves e untouched.
    einstellungs_dialog(art a, konverter_einstellungen& e) : art_(a), ziel_(e), entwurf_(e), gruppen_(gruppen(a)) {}

    int zeige(hwnd besitzer) {
        const int id = art_ == art::spss ? IDD_SPSS : IDD_EXCEL;
        const int ergebnis = dialog_box(*vorlage(id), besitzer, [this](hwnd dlg, unsigned msg, wparam wp, lparam) {
            if (msg == N_INIT_DIALOG) {
                beginne(dlg);
                return true;
            }
            // Only button clicks are handled; any other message returns false and goes to the
            // default handling.
            if (msg == N_BEFEHL && hi_wort(wp) == BN_GEKLICKT) return befehl(dlg, lo_wort(wp));
            return false;
        });
        return ergebnis == IDC_OK ? 1 : 0;
    }

private:
    void beginne(hwnd dlg) {
        dlg_setze_text(dlg, IDC_VARIABLENZAHL, std::to_string(entwurf_.variablenzahl));
        dlg_setze_text(dlg, IDC_NAMENSLAENGE, std::to_string(entwurf_.namenslaenge));
        // Buttons are checked from each group's fixed anfang, not from the stored value, so every
        // opening starts from the same choice.
        for (const radio_gruppe& g : gruppen_)
            for (const auto& [knopf, wert] : g.knoepfe) dlg_setze_haken(dlg, knopf, knopf == g.anfang);
        zeige_namen(dlg);
    }

    void zeige_namen(hwnd dlg) {
        dlg_setze_text(dlg, IDC_NAME_EINGABE, name_anzeige(entwurf_.eingabedatei));
        if (art_ == art::spss) dlg_setze_text(dlg, IDC_NAME_DATEN, name_anzeige(entwurf_.datendatei));
    }

    bool befehl(hwnd dlg, int id) {
        switch (id) {
            case IDC_DICTIONARY: waehle(dlg, "Namen des SPSS-Dictonary angeben", false); return true;
            case IDC_DATENDATEI: waehle(dlg, "Namen der Datendatei angeben", true); return true;
            case IDC_EXCEL_DATEI: waehle(dlg, "Namen der EXCEL-Txt-Datei angeben", true); return true;
            case IDC_HILFE_KNOPF:
                // The section is stored only in the draft, so it reaches the caller only if OK
                // follows.
                entwurf_.hilfe_abschnitt = art_ == art::spss ? 1 : 2;
                zeige_hilfe(dlg, entwurf_.hilfe_abschnitt);
                return true;
            case IDC_OK: uebernimm(dlg); return true;
            case IDC_ABBRECHEN: dlg_ende(dlg, IDC_ABBRECHEN); return true;
            default: return false;
        }
    }

    // A file choice. A cancelled choice changes nothing; a name that does not
    // fit the record, or whose program name would not, is refused. With
    // `programm_von_hier` the program is named after the chosen file.
    void waehle(hwnd dlg, const std::string& titel, bool programm_von_hier) {
        const std::string pfad = waehle_datei(dlg, titel);
        if (pfad.empty()) return;
        const auto programm = konverter::programm_name(pfad);
        // A missing program name matters only when the program is named after this file. The
        // dictionary choice passes false, so it checks only the path length.
        if (!konverter::pfad_passt(pfad) || (programm_von_hier && !programm)) {
            meldungs_box(dlg, konverter::text_name_zu_lang, konverter::titel_fehler, MB_OK | MB_AUSRUFE);
            return;
        }
        // In the SPSS dialog the data file names the program. In the Excel dialog the single text
        // file is both the input and the program source.
        const bool daten = art_ == art::spss && programm_von_hier;
        (daten ? entwurf_.datendatei : entwurf_.eingabedatei) = pfad;
        if (programm_von_hier) entwurf_.programmdatei = *programm;
        zeige_namen(dlg);
    }

    // "Ok": numbers below 1 and missing file names keep the dialog open.
    void uebernimm(hwnd dlg) {
        // Both fields are read before any check, and the draft stays unwritten until all checks
        // pass. A refused OK therefore leaves it as it was.
        const auto zahl = konverter::lies_zahlenfeld(dlg_text(dlg, IDC_VARIABLENZAHL));
        const auto laenge = konverter::lies_zahlenfeld(dlg_text(dlg, IDC_NAMENSLAENGE));
        const bool namen_fehlen =
            entwurf_.eingabedatei.empty() || (art_ == art::spss && entwurf_.datendatei.empty());
        if (!zahl || !laenge || namen_fehlen) {
            piep();
            return;
        }
        entwurf_.variablenzahl = *zahl;
        entwurf_.namenslaenge = *laenge;
        for (const radio_gruppe& g : gruppen_)
            for (const auto& [knopf, wert] : g.knoepfe)
                if (dlg_haken(dlg, knopf)) entwurf_.*g.feld = wert;
        // The whole draft replaces the target at once, including file names chosen earlier in this
        // dialog session.
        ziel_ = entwurf_;
        dlg_ende(dlg, IDC_OK);
    }

    art art_;
    konverter_einstellungen& ziel_;
    konverter_einstellungen entwurf_;
    std::vector<radio_gruppe> gruppen_;
};

}  // namespace

int spss_einstellungen(hwnd besitzer, konverter_einstellungen& e) {
    return einstellungs_dialog(art::spss, e).zeige(besitzer);
}

int excel_einstellungen(hwnd besitzer, konverter_einstellungen& e) {
    return einstellungs_dialog(art::excel, e).zeige(besitzer);
}

}  // namespace zebo::zebosps
