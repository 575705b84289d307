/*
 * Builds, inserts and removes page-break mark lines in a text window. seitenumbruch_marke builds
 * the mark from the current mode's shading character, a dash and the horizontal box line, cut to
 * the line length. ist_seitenumbruch_marke recognises a mark by its length and first two
 * characters. seitenumbruch_bis_ende asks for the page length and numbering, removes older marks
 * from the cursor line on, then inserts a mark after each page. Every change ends in
 * geaendert_malen, which flags the window as changed and repaints from the first touched line.
 */
#include "editing/seitenumbruch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "editing/format_werte.h"
#include "editing/zeilen_ersetzen.h"
#include "plattform/plattform.h"
#include "resources/ids_formatieren.h"
#include "resources/resourcen.h"
#include "textwin/bearbeitung.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

using namespace plattform;

namespace {

// Length of the mark before it is cut to the window's line length.
constexpr std::size_t marken_laenge = 76;
// The page-number text starts at this column; ist_seitenzahl_zeile checks for "Seite " at the same
// column.
constexpr int seitenzahl_spalte = 34;
constexpr unsigned char oem_waagrecht = 0xC4;  // the OEM horizontal box line

// For page 3 this gives 34 spaces and then "Seite 3", 41 characters in all.
std::string seitenzahl_zeile(int seite) {
    return std::string(seitenzahl_spalte, ' ') + "Seite " + std::to_string(seite);
}

// The page-number line that belongs to a mark stands right above it.
bool ist_seitenzahl_zeile(int id, std::int64_t i) {
    return i >= 0 && letztpos_von(id, i) + 1 > 40 && text_an(id, i, seitenzahl_spalte, "Seite ");
}

// Inserting or removing lines shifts everything below, so the repaint runs from `ab` through the
// last visible line.
void geaendert_malen(int id, std::int64_t ab) {
    tabelle().slots[id].geaendert = 1;
    zeilen_maler(id, ab, tabelle().akt.letzte_sichtbare_zeile);
}

// The values reach the shared format_werte only after the length is accepted, so a refused entry
// leaves the old settings in place.
bool lies_seiten_dialog(hwnd dlg) {
    int laenge = 0;
    if (!lies_positive_zahl(dlg_text(dlg, IDC_SEITE_LAENGE), laenge)) {
        piep();  // a page needs at least one line
        dlg_fokus(dlg, IDC_SEITE_LAENGE);
        return false;
    }
    format_werte().seitenlaenge = laenge;
    format_werte().seitenzahl_an = dlg_haken(dlg, IDC_SEITE_ZAHL);
    return true;
}

bool seiten_dialog() {
    const dialog_vorlage* vorlage = res::dialog(IDD_SEITENUMBRUCH);
    if (!vorlage) return false;
    auto prozedur = [](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            dlg_setze_text(dlg, IDC_SEITE_LAENGE, std::to_string(format_werte().seitenlaenge));
            dlg_setze_haken(dlg, IDC_SEITE_ZAHL, format_werte().seitenzahl_an);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        // OK closes the dialog only when lies_seiten_dialog accepts the fields; otherwise the
        // dialog stays open with the focus on the length field.
        if (lo_wort(wp) == IDC_SEITE_OK) {
            if (lies_seiten_dialog(dlg)) dlg_ende(dlg, ID_OK);
            return true;
        }
        if (lo_wort(wp) == IDC_SEITE_ABBRUCH) {
            dlg_ende(dlg, ID_ABBRECHEN);
            return true;
        }
        return false;
    };
    return dialog_box(*vorlage, rahmen_fenster(), prozedur) == ID_OK;
}

}  // namespace

std::string seitenumbruch_marke() {
    const bool ansi = einstellungen().ansi_modus;
    std::string m(1, static_cast<char>(marker_fuer(ansi).schattier_zeichen));
    m += '-';
    // ANSI has no box line: the code page's best fit for it.
    m.append(marken_laenge - 2, static_cast<char>(ansi ? oem_nach_ansi_zeichen(oem_waagrecht) : oem_waagrecht));
    // The cut length is the line length minus one, at least 1. With zeilen_laenge 60 the
    // 76-character mark becomes 59; with 1 or less only the shading character is left.
    const auto l = static_cast<std::size_t>(std::max(1, tabelle().zeilen_laenge - 1));
    m.resize(std::min(m.size(), l));
    return m;
}

bool ist_seitenumbruch_marke(int id, std::int64_t i) {
    const std::string m = seitenumbruch_marke();
    // Only the length and the first two characters are compared. The mark is rebuilt on each call,
    // so recognition follows the current ANSI mode and line length.
    return letztpos_von(id, i) + 1 == static_cast<std::int32_t>(m.size()) && text_an(id, i, 0, m.substr(0, 2));
}

void seitenumbrueche_loeschen(int id, std::int64_t ab) {
    const bearbeitungs_klammer klammer(id);
    // Walking from the last line upward keeps the indices of lines not yet visited valid while
    // lines are removed.
    for (std::int64_t i = letzte_zeile_von(id); i >= std::max<std::int64_t>(ab, 0); --i) {
        if (!ist_seitenumbruch_marke(id, i)) continue;
        // The page-number line above a mark goes with it only when that line lies at or after
        // `ab`.
        const bool mit_zahl = i - 1 >= ab && ist_seitenzahl_zeile(id, i - 1);
        entferne_zeilen(id, mit_zahl ? i - 1 : i, i);
        // The extra decrement skips the page-number line just removed together with the mark.
        if (mit_zahl) --i;
    }
    geaendert_malen(id, ab);
}

void seitenumbruch_setzen(int id) {
    const std::int64_t z = tabelle().akt.crs_zeile;
    // Nothing changes when the cursor stands past the last line or the insertion fails.
    if (z > letzte_zeile_von(id) || !fuege_zeilen_ein(id, z + 1, 1)) return;
    schreibe_zeile(id, z + 1, seitenumbruch_marke());
    geaendert_malen(id, z + 1);
}

void seitenumbruch_bis_ende(int id) {
    if (!seiten_dialog()) return;
    const FormatWerte& f = format_werte();
    const std::int64_t anfang = tabelle().akt.crs_zeile;
    if (anfang + f.seitenlaenge - 1 >= letzte_zeile_von(id)) {
        warnung("Zeilenabstand für Seitenumbruch zu gross");
        return;
    }
    const bearbeitungs_klammer klammer(id);
    // Older marks from the cursor line on go first, so the pages are counted on text free of
    // marks.
    seitenumbrueche_loeschen(id, anfang);
    // The marks follow lines counted before any insertion; from the bottom up
    // the counted positions stay where they are.
    std::vector<std::int64_t> nach;
    for (std::int64_t i = anfang + f.seitenlaenge - 1; i < letzte_zeile_von(id); i += f.seitenlaenge) nach.push_back(i);
    const std::string marke = seitenumbruch_marke();
    // `k` runs from the last entry down to 0; the mark after nach[k] closes page k + 1.
    for (std::size_t k = nach.size(); k-- > 0;) {
        const std::int64_t i = nach[k];
        std::vector<std::string> neu{marke};
        // With numbering, three lines go in: an empty line, the page-number line and the mark.
        if (f.seitenzahl_an) neu = {std::string(), seitenzahl_zeile(static_cast<int>(k) + 1), marke};
        // A failed insertion stops the loop; the marks already placed further down stay.
        if (!fuege_zeilen_ein(id, i + 1, static_cast<std::int64_t>(neu.size()))) break;
        for (std::size_t n = 0; n < neu.size(); ++n) schreibe_zeile(id, i + 1 + static_cast<std::int64_t>(n), neu[n]);
    }
    geaendert_malen(id, anfang);
}

}  // namespace zebo::editieren
