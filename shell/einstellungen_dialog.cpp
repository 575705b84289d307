// The settings dialog 460 "Einstellungen" (command 204): only while no text
// window exists. "Aktivieren" takes the values into effect, "Speichern" also
// writes the INI line; N and L take effect at the next start.
#include <algorithm>
#include <optional>
#include <string>

#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "resources/ids_einstellungen.h"
#include "resources/resourcen.h"
#include "dienste/einstellungen.h"
#include "shell/einstellungen_befehle.h"
#include "dienste/farben.h"
#include "shell/groessen_dialog.h"
#include "dienste/meldungen.h"
#include "textwin/hilfe_anzeige.h"
#include "shell/rahmen.h"
#include "textwin/fenster_tabelle.h"
#include "zeichensatz/ascii.h"

namespace zebo {

namespace {

using namespace plattform;

// Shown when the dialog is asked for while any text window is open.
const char* const nur_ohne_fenster_text =
    "Einstellungen können nur\nvorgenommen werden, wenn\nkein Fenster vorhanden ist";
// The windows are checked again on pressing "Aktivieren" or "Speichern", in case one was opened
// meanwhile; the dialog then stays open.
const char* const speichern_ohne_fenster_text =
    "Einstellungen koennen nur gespeichert werden\nwenn keine Fenstern vorhanden sind\nauch nicht minimierte Fenster";
const char* const groesse_fehlt_text = "Sie muessen noch die Schriftgroesse angeben";

// The values the dialog hands over on "Aktivieren" or "Speichern".
struct dialog_werte {
    // These defaults are never applied as they stand: uebernehme runs only after lies_dialog has
    // filled them.
    int fenster_zahl = 0, zeilen_laenge = 0, tab_weite = 0, kompress_tab_weite = 0;
    bool einfuegemodus = true, ansi = false, maske_sand = true;
    int farb_schema = 0, tab_effekt = 0, schrift_art = 0;
    std::string schrift_name;
    int schrift_groesse = 9, schrift_gewicht = 400;
};

// The button order matches farb_schema values 0 to 2, so the value is the index.
constexpr int schema_knoepfe[] = {IDC_EIN_WEISS, IDC_EIN_BLAU, IDC_EIN_SAND};
// The button order matches schrift_art values 0 to 3.
constexpr int schrift_knoepfe[] = {IDC_EIN_STANDARD, IDC_EIN_COURIER, IDC_EIN_LINEDRAW, IDC_EIN_ANDERE};

// The index of the ticked radio button of a group (0 when none is ticked).
template <std::size_t n>
int gewaehlt(hwnd dlg, const int (&knoepfe)[n]) {
    // The first ticked button wins; with none ticked the result is 0, the first kind or scheme.
    for (std::size_t k = 0; k < n; ++k)
        if (dlg_haken(dlg, knoepfe[k])) return static_cast<int>(k);
    return 0;
}

// Any weight below 700 shows as "Standard". For example 600 is read back as 400 when the dialog is
// confirmed.
std::string gewicht_text(int gewicht) { return gewicht >= 700 ? "fett" : "Standard"; }

// Spaces are trimmed and the text is lowercased. " Fett " gives 700, "550" gives 550, and "0" or
// "1200" gives no value.
std::optional<int> lies_gewicht(std::string t) {
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    t = klein(t);
    if (t == "standard") return 400;
    if (t == "fett") return 700;
    const auto zahl = lies_ganzzahl(t);
    if (zahl && *zahl >= 1 && *zahl <= 1000) return zahl;
    return std::nullopt;
}

std::optional<int> lies_schrift_groesse(hwnd dlg, int id) {
    const auto g = lies_ganzzahl(dlg_text(dlg, id));
    // A size outside min_schrift_groesse..max_schrift_groesse counts as missing, the same as a
    // non-number.
    if (g && *g >= min_schrift_groesse && *g <= max_schrift_groesse) return g;
    return std::nullopt;
}

// ------------------------------------------------------------ filling the fields

void fuelle_andere_schrift(hwnd dlg, const std::string& name, int punkte, int gewicht) {
    dlg_setze_text(dlg, IDC_EIN_SCHRIFT_NAME, name);
    dlg_setze_text(dlg, IDC_EIN_SCHRIFT_GROESSE, std::to_string(punkte));
    dlg_setze_text(dlg, IDC_EIN_SCHRIFT_GEWICHT, gewicht_text(gewicht));
}

// Choosing a font kind fills its fields from the current font; "andere
// Schrift" offers the platform's font dialog, preset with that font.
void schrift_art_gewaehlt(hwnd dlg, int knopf) {
    // Courier and LineDraw only get their size field filled from the current size. "andere" opens
    // the font dialog, and a cancelled font dialog refills the fields with the current font.
    const Einstellungen& e = einstellungen();
    const std::string groesse = std::to_string(e.schrift_groesse);
    if (knopf == IDC_EIN_COURIER) dlg_setze_text(dlg, IDC_EIN_COURIER_GROESSE, groesse);
    if (knopf == IDC_EIN_LINEDRAW) dlg_setze_text(dlg, IDC_EIN_LINEDRAW_GROESSE, groesse);
    if (knopf != IDC_EIN_ANDERE) return;
    schrift_dialog_wahl wahl;
    wahl.name = e.schrift;
    wahl.punkte = e.schrift_groesse;
    wahl.gewicht = e.schrift_gewicht;
    if (schrift_dialog(dlg, wahl)) fuelle_andere_schrift(dlg, wahl.name, wahl.punkte, wahl.gewicht);
    else fuelle_andere_schrift(dlg, e.schrift, e.schrift_groesse, e.schrift_gewicht);
}

// Out-of-range stored values are clamped: a farb_schema of 5 ticks the sand button. Only the size
// field of the stored font kind is filled.
void fuelle_dialog(hwnd dlg) {
    const Einstellungen& e = einstellungen();
    dlg_setze_text(dlg, IDC_EIN_FENSTER_ZAHL, std::to_string(e.fenster_zahl));
    dlg_setze_text(dlg, IDC_EIN_ZEILEN_LAENGE, std::to_string(e.zeilen_laenge));
    dlg_setze_text(dlg, IDC_EIN_TAB_WEITE, std::to_string(e.tab_weite));
    dlg_setze_text(dlg, IDC_EIN_KOMPRESS_WEITE, std::to_string(e.kompress_tab_weite));
    dlg_setze_haken(dlg, e.einfuegemodus ? IDC_EIN_EINFUEGEN : IDC_EIN_UEBERSCHREIBEN, true);
    dlg_setze_haken(dlg, schema_knoepfe[std::clamp(e.farb_schema, 0, 2)], true);
    dlg_setze_haken(dlg, e.tab_effekt == 1 ? IDC_EIN_CURSOR_TEXT : IDC_EIN_NUR_CURSOR, true);
    dlg_setze_haken(dlg, e.maske_sandfarben ? IDC_EIN_MASKE_SAND : IDC_EIN_MASKE_WEISS, true);
    dlg_setze_haken(dlg, e.ansi_modus ? IDC_EIN_ANSI : IDC_EIN_ASCII, true);
    const int art = std::clamp(e.schrift_art, 0, 3);
    dlg_setze_haken(dlg, schrift_knoepfe[art], true);
    const std::string groesse = std::to_string(e.schrift_groesse);
    if (art == 1) dlg_setze_text(dlg, IDC_EIN_COURIER_GROESSE, groesse);
    if (art == 2) dlg_setze_text(dlg, IDC_EIN_LINEDRAW_GROESSE, groesse);
    if (art == 3) fuelle_andere_schrift(dlg, e.schrift, e.schrift_groesse, e.schrift_gewicht);
}

// ------------------------------------------------------------ reading the fields

// N, L and both tab widths; a bad one keeps the dialog open with a beep.
bool lies_zahlen(hwnd dlg, dialog_werte& w) {
    const auto n = lies_ganzzahl(dlg_text(dlg, IDC_EIN_FENSTER_ZAHL));
    const auto l = lies_ganzzahl(dlg_text(dlg, IDC_EIN_ZEILEN_LAENGE));
    const auto tab = lies_ganzzahl(dlg_text(dlg, IDC_EIN_TAB_WEITE));
    const auto kompress = lies_ganzzahl(dlg_text(dlg, IDC_EIN_KOMPRESS_WEITE));
    // All four fields are parsed before any check, and only the first bad field is reported.
    int falsch = 0;
    // If N itself is in range, the fault must be L, so L gets the focus; otherwise N does. For
    // example N=8, L=0 gives L, and N=0 gives N whatever L is.
    if (!n || !l || !groesse_gueltig(*n, *l)) falsch = n && *n >= min_fenster_zahl && *n <= max_fenster_zahl
                                                          ? IDC_EIN_ZEILEN_LAENGE
                                                          : IDC_EIN_FENSTER_ZAHL;
    else if (!tab || !tab_weite_gueltig(*tab)) falsch = IDC_EIN_TAB_WEITE;
    else if (!kompress || !tab_weite_gueltig(*kompress)) falsch = IDC_EIN_KOMPRESS_WEITE;
    // On failure `w` is left unchanged and the dialog stays open with the focus on the bad field.
    if (falsch) {
        piep();
        dlg_fokus(dlg, falsch);
        return false;
    }
    w.fenster_zahl = *n;
    w.zeilen_laenge = *l;
    w.tab_weite = *tab;
    w.kompress_tab_weite = *kompress;
    return true;
}

// The font of the chosen kind; kinds 1 to 3 need a size, kind 3 a name and a weight.
bool lies_schrift(hwnd dlg, dialog_werte& w) {
    w.schrift_art = gewaehlt(dlg, schrift_knoepfe);
    // Kind 0 needs no fields; its font is set later by uebernehme_schrift.
    if (w.schrift_art == 0) return true;
    const int groessen_feld = w.schrift_art == 1   ? IDC_EIN_COURIER_GROESSE
                              : w.schrift_art == 2 ? IDC_EIN_LINEDRAW_GROESSE
                                                   : IDC_EIN_SCHRIFT_GROESSE;
    const auto groesse = lies_schrift_groesse(dlg, groessen_feld);
    if (!groesse) {
        warnung(groesse_fehlt_text);
        dlg_fokus(dlg, groessen_feld);
        return false;
    }
    w.schrift_groesse = *groesse;
    if (w.schrift_art != 3) return true;
    w.schrift_name = dlg_text(dlg, IDC_EIN_SCHRIFT_NAME);
    const auto gewicht = lies_gewicht(dlg_text(dlg, IDC_EIN_SCHRIFT_GEWICHT));
    const bool name_passt = !w.schrift_name.empty() && w.schrift_name.size() <= max_schrift_name;
    // The name is checked first, so with both name and weight bad the focus goes to the name.
    if (!name_passt || !gewicht) {
        piep();
        dlg_fokus(dlg, name_passt ? IDC_EIN_SCHRIFT_GEWICHT : IDC_EIN_SCHRIFT_NAME);
        return false;
    }
    w.schrift_gewicht = *gewicht;
    return true;
}

bool lies_dialog(hwnd dlg, dialog_werte& w) {
    // The radio buttons are read only when the numbers and the font passed. A failed font can
    // leave `w` partly filled, but each press reads everything again.
    if (!lies_zahlen(dlg, w) || !lies_schrift(dlg, w)) return false;
    // Insert mode holds unless "overwrite" is ticked; sand-coloured masks hold unless "white" is
    // ticked.
    w.einfuegemodus = !dlg_haken(dlg, IDC_EIN_UEBERSCHREIBEN);
    w.farb_schema = gewaehlt(dlg, schema_knoepfe);
    w.tab_effekt = dlg_haken(dlg, IDC_EIN_CURSOR_TEXT) ? 1 : 0;
    w.maske_sand = !dlg_haken(dlg, IDC_EIN_MASKE_WEISS);
    w.ansi = dlg_haken(dlg, IDC_EIN_ANSI);
    return true;
}

// ------------------------------------------------------------ after the dialog

void warne_kurze_zeile(int zeilen_laenge) {
    // Only a warning: a line length below the recommended one is still taken.
    if (zeilen_laenge >= empfohlene_zeilen_laenge) return;
    warnung("Die Laenge einer Zeile, d.h. die Zahl der Zeichen\npro Zeile darf - aber sollte nicht - kuerzer sein "
            "als\n\n              " +
            std::to_string(empfohlene_zeilen_laenge) +
            "\n\nWenn Sie keine Speicherplatzprobleme haben\ndann erhoehen Sie mindestens auf diese Zahl");
}

// Kinds 1 and 2 are bold from 12 points up; kind 0 records the stock font of the mode.
void uebernehme_schrift(const dialog_werte& w) {
    Einstellungen& e = einstellungen();
    e.schrift_art = w.schrift_art;
    switch (w.schrift_art) {
        case 1:
        case 2:
            e.schrift = w.schrift_art == 1 ? "Courier New" : "MS LineDraw";
            e.schrift_groesse = w.schrift_groesse;
            // For example 12 points gives 700 and 11 points gives 400.
            e.schrift_gewicht = w.schrift_groesse >= 12 ? 700 : 400;
            break;
        case 3:
            e.schrift = w.schrift_name;
            e.schrift_groesse = w.schrift_groesse;
            e.schrift_gewicht = w.schrift_gewicht;
            break;
        default:
            // uebernehme calls this after the mode switch, so ansi_modus is whatever that switch
            // left.
            e.schrift = e.ansi_modus ? "Courier" : "Terminal";
            e.schrift_groesse = 9;
            e.schrift_gewicht = 400;
            break;
    }
}

void uebernehme(const dialog_werte& w) {
    Einstellungen& e = einstellungen();
    // N and L are only stored; the window table is not resized here.
    e.fenster_zahl = w.fenster_zahl;  // take effect at the next start
    e.zeilen_laenge = w.zeilen_laenge;
    e.tab_weite = w.tab_weite;
    e.kompress_tab_weite = w.kompress_tab_weite;
    e.einfuegemodus = w.einfuegemodus;
    e.farb_schema = w.farb_schema;
    e.tab_effekt = w.tab_effekt;
    e.maske_sandfarben = w.maske_sand;
    tabelle().einfuegemodus = w.einfuegemodus;
    // The menu check marks are updated only when the frame exists.
    if (const hwnd rahmen = rahmen_fenster()) {
        menue_haken(rahmen, IDM_EINFUEGEMODUS, w.einfuegemodus);
        menue_haken(rahmen, IDM_UEBERSCHREIBEMODUS, !w.einfuegemodus);
    }
    farben::waehle_schema(w.farb_schema);
    // The true argument suppresses the question the mode switch would otherwise ask.
    if (w.ansi) schalte_auf_ansi(true);
    else schalte_auf_oem(true);
    uebernehme_schrift(w);
    // The start dialog is shown again, the remembered mask choices are forgotten.
    e.masken_wahl_1 = 0;
    e.start_dialog_aus = false;
    e.masken_wahl_2 = 0;
}

}  // namespace

// The lambda captures `werte` by reference, so the values from the last accepted press survive
// dialog_box. They are applied only for "Aktivieren" or "Speichern".
void einstellungs_dialog() {
    if (tabelle().offene_fenster > 0) {
        warnung(nur_ohne_fenster_text);
        return;
    }
    const dialog_vorlage* vorlage = res::dialog(IDD_EINSTELLUNGEN);
    if (!vorlage) return;
    dialog_werte werte;
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            fuelle_dialog(dlg);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        const int id = lo_wort(wp);
        switch (id) {
            case IDC_EIN_AKTIVIEREN:
            case IDC_EIN_SPEICHERN:
                // Returning true with the dialog open lets the user correct the field that has the
                // focus.
                if (!lies_dialog(dlg, werte)) return true;
                if (tabelle().offene_fenster > 0) {
                    warnung(speichern_ohne_fenster_text);
                    return true;
                }
                dlg_ende(dlg, id);
                return true;
            case IDC_EIN_ABBRUCH:
            // Closing the dialog in any way maps to the one cancel result, which the caller
            // ignores.
            case ID_ABBRECHEN: dlg_ende(dlg, IDC_EIN_ABBRUCH); return true;
            case IDC_EIN_HILFE: zeige_hilfe("ZEBO_ED.HLP", 30, 31, 0); return true;
            case IDC_EIN_SCHRIFT_HILFE: zeige_hilfe("ZEBO_ED.HLP", 24, 25, 0); return true;
            case IDC_EIN_COURIER:
            case IDC_EIN_LINEDRAW:
            case IDC_EIN_ANDERE: schrift_art_gewaehlt(dlg, id); return true;
            default: return false;
        }
    };
    const int ergebnis = dialog_box(*vorlage, rahmen_fenster(), prozedur);
    if (ergebnis != IDC_EIN_AKTIVIEREN && ergebnis != IDC_EIN_SPEICHERN) return;
    warne_kurze_zeile(werte.zeilen_laenge);
    uebernehme(werte);
    // vorhanden becomes true only if writing the INI line succeeded; "Aktivieren" never changes
    // it.
    if (ergebnis == IDC_EIN_SPEICHERN && schreibe_einstellungen()) einstellungen().vorhanden = true;
}

}  // namespace zebo
