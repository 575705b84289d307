/*
 * Word wrap keeps its state in format_werte. The dialog reads and writes rechter_rand, umbruch_an
 * and dehnen, and afterwards the menu and the margin are brought in line with them.
 * umbruch_beim_tippen runs after a typed character in the active window. Once the caret reaches
 * the margin, it splits the caret's line at the last break point and can stretch the upper part to
 * the margin with gedehnt.
 */
#include "editing/umbruch.h"

#include <string_view>

#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "editing/dehnen.h"
#include "editing/format_werte.h"
#include "editing/zeilen_ersetzen.h"
#include "editing/zeilen_sperre.h"
#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "resources/ids_formatieren.h"
#include "resources/resourcen.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/text_fenster.h"

namespace zebo::editieren {

using namespace plattform;

namespace {

// Takes the dialog's values; false (beep, the dialog stays) for a margin below 1.
bool lies_umbruch_dialog(hwnd dlg) {
    int rand = 0;
    if (!lies_positive_zahl(dlg_text(dlg, IDC_UMBRUCH_RAND), rand)) {
        piep();
        dlg_fokus(dlg, IDC_UMBRUCH_RAND);
        return false;
    }
    FormatWerte& f = format_werte();
    f.rechter_rand = rand;
    f.umbruch_an = dlg_haken(dlg, IDC_UMBRUCH_AN);
    f.dehnen = dlg_haken(dlg, IDC_UMBRUCH_DEHNEN);
    return true;
}

// Where the line at the caret breaks: after the last break character left of
// it that leaves text on the line; -1 when there is none.
std::int32_t umbruch_stelle(std::string_view text, std::int32_t caret, bool dehnen) {
    bool text_davor = false;
    std::int32_t stelle = -1;
    for (std::int32_t k = 0; k <= caret && k < static_cast<std::int32_t>(text.size()); ++k) {
        const auto c = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
        const bool bricht = ist_umbruch_zeichen(c, dehnen, true);
        // A blank breaks only after some non-blank, so leading indentation is never a break point.
        // In "  ab cd" with the caret at 6, the blanks at 0 and 1 are skipped and the blank at 4
        // wins.
        if (bricht && (text_davor || c != ' ')) stelle = k;
        if (c != ' ') text_davor = true;
    }
    return stelle;
}

}  // namespace

void rand_pruefen(const std::string& wofuer) {
    const int l = tabelle().zeilen_laenge;
    FormatWerte& f = format_werte();
    // A margin equal to the line length passes; only a larger one is cut to L - 1.
    if (f.rechter_rand <= l) return;
    f.rechter_rand = l - 1;
    warnung("Rechter Rand fuer " + wofuer +
            "\nkann nicht groesser sein\nals Zeilenlaenge des Editors\n\nauf Zeilenlaenge-1 gesetzt");
}

void umbruch_menue_zeigen() {
    const hwnd r = rahmen_fenster();
    if (!r) return;
    menue_haken(r, IDM_WORTUMBRUCH, format_werte().umbruch_an);
    menue_aktivieren(r, IDM_FORMATIEREN, format_werte().umbruch_an);
}

void wortumbruch_dialog(int id) {
    if (tabelle().schreibsperre) {
        warnung("Wortumbruch im Maskenmodus nicht moeglich");
        return;
    }
    const dialog_vorlage* vorlage = res::dialog(IDD_WORTUMBRUCH);
    if (!vorlage || !ist_offen(id)) return;
    auto prozedur = [](hwnd dlg, unsigned msg, wparam wp, lparam) {
        const FormatWerte& f = format_werte();
        if (msg == N_INIT_DIALOG) {
            dlg_setze_haken(dlg, IDC_UMBRUCH_AN, f.umbruch_an);
            dlg_setze_text(dlg, IDC_UMBRUCH_RAND, std::to_string(f.rechter_rand));
            dlg_setze_haken(dlg, IDC_UMBRUCH_DEHNEN, f.dehnen);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        switch (lo_wort(wp)) {
            case IDC_UMBRUCH_OK:
                if (lies_umbruch_dialog(dlg)) dlg_ende(dlg, ID_OK);
                return true;
            case IDC_UMBRUCH_ABBRUCH: dlg_ende(dlg, ID_ABBRECHEN); return true;
            case IDC_UMBRUCH_HILFE: zeige_hilfe("ZEBO_ED.HLP", 10, 11, 0); return true;
            default: return false;
        }
    };
    if (dialog_box(*vorlage, rahmen_fenster(), prozedur) != ID_OK) return;
    // With wrap switched off, the format range is reset as well.
    if (!format_werte().umbruch_an) format_werte().bereich = format_bereich::keiner;
    umbruch_menue_zeigen();
    rand_pruefen("Wortumbruch");
}

void umbruch_beim_tippen(int id) {
    const FormatWerte& f = format_werte();
    AktuelleWerte& a = tabelle().akt;
    if (!f.umbruch_an || zeilen_gesperrt() || id != tabelle().aktives_fenster) return;
    const std::int32_t caret = a.crs_spalte;  // the character just typed
    // The caret column is 0-based, so with margin 60 the wrap starts with a character typed at
    // column 60.
    if (caret < f.rechter_rand) return;
    const std::int64_t z = a.crs_zeile;
    const std::string text = zeile_als_text(id, z);
    const std::int32_t stelle = umbruch_stelle(text, caret, f.dehnen);
    // Everything right of the break goes down; without a break the caret's line stays whole.
    const std::size_t ab = static_cast<std::size_t>(stelle < 0 ? caret + 1 : stelle + 1);
    std::string oben = text.substr(0, stelle >= 0 && text[static_cast<std::size_t>(stelle)] == ' ' ? ab - 1 : ab);
    const std::string unten = ab < text.size() ? text.substr(ab) : std::string();
    // The new line is inserted before anything is written; when that fails, the text stays as it
    // was.
    if (!fuege_zeilen_ein(id, z + 1, 1)) return;
    oben.resize(oben.find_last_not_of(' ') == std::string::npos ? 0 : oben.find_last_not_of(' ') + 1);
    // The trailing blanks are cut first so that gedehnt stretches only the words.
    if (f.dehnen) oben = gedehnt(oben, f.rechter_rand, naechste_dehn_seite());
    schreibe_zeile(id, z, oben);
    schreibe_zeile(id, z + 1, unten);
    tabelle().slots[id].geaendert = 1;
    zeilen_maler(id, z, a.letzte_sichtbare_zeile);
    // In the example the caret lands at 10 - 6 = 4, on the "d" just typed; without a break it
    // lands at -1 on the new line.
    setze_cursor(id, z + 1, caret - static_cast<std::int32_t>(ab), sicht::folgt(true));
}

}  // namespace zebo::editieren
