// Help buttons and graph buttons in the lines of a result, the mouse on a
// result window, and the file table of the help buttons.
#include <array>
#include <cctype>
#include <string_view>

#include "zeichensatz/zeichensatz.h"
#include "resources/befehle.h"
#include "runs/ergebnis.h"
#include "runs/lauf.h"
#include "runs/lauf_zustand.h"
#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "dienste/teile.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

using namespace plattform;

// Help buttons: "**" + "Hilfe"/"Hilfo" + three characters + "**" from column 49 or 59.
constexpr std::array<std::int32_t, 2> hilfe_knopf_spalten{49, 59};
// A help button is 12 characters wide, so one at column 59 covers 59 to 70 and one at 49 covers 49
// to 60. Both fit in this click range.
constexpr std::int32_t hilfe_klick_von = 49, hilfe_klick_bis = 70;
// Graph buttons: the shading marker at column 50, "1" or "2" at column 51.
constexpr std::int32_t grafik_marke_spalte = 50, grafik_klick_von = 49, grafik_klick_bis = 63;
// Counted in lauf_zustand().grafik_fenster. The count goes up in oeffne_grafik and down in
// grafik_fenster_geschlossen.
constexpr int max_grafik_fenster = 9;

// bis is the highest button number served by datei.
struct hilfe_bereich {
    int bis;
    const char* datei;
};
// The limits rise, and the first entry whose limit is at least n wins: 40 gives HILFE2.HLP, 41
// gives HILFE3.HLP, and 461 or more falls through to HILFE13.HLP.
constexpr std::array<hilfe_bereich, 11> hilfe_dateien{{{40, "HILFE2.HLP"},
                                                       {70, "HILFE3.HLP"},
                                                       {122, "HILFE4.HLP"},
                                                       {150, "HILFE5.HLP"},
                                                       {182, "HILFE6.HLP"},
                                                       {231, "HILFE7.HLP"},
                                                       {280, "HILFE8.HLP"},
                                                       {312, "HILFE9.HLP"},
                                                       {358, "HILFE10.HLP"},
                                                       {401, "HILFE11.HLP"},
                                                       {460, "HILFE12.HLP"}}};

// Three characters of digits and blanks as a number; -1 otherwise or without a digit.
int knopf_zahl(int id, std::int64_t i, std::int32_t k) {
    // Blanks are skipped wherever they stand, so " 7 " reads as 7 and "1 2" as 12. Three blanks or
    // any other character give -1, while "  0" gives the valid number 0.
    int wert = 0;
    bool ziffer = false;
    for (std::int32_t n = 0; n < 3; ++n) {
        const char c = zeichen_an(id, i, k + n);
        if (c == ' ') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        wert = wert * 10 + (c - '0');
        ziffer = true;
    }
    return ziffer ? wert : -1;
}

// Layout from k: "**" at k, the word at k+2 to k+6, the number at k+7 to k+9 and "**" at k+10.
int hilfe_knopf_ab(int id, std::int64_t i, std::int32_t k) {
    if (!text_an(id, i, k, "**") || !(text_an(id, i, k + 2, "Hilfe") || text_an(id, i, k + 2, "Hilfo")) ||
        !text_an(id, i, k + 10, "**"))
        return -1;
    return knopf_zahl(id, i, k + 7);
}

unsigned char schattier_zeichen() { return marker_fuer(einstellungen().ansi_modus).schattier_zeichen; }

bool ist_knopf_fenster(int id) {
    return ist_offen(id) && (ist_art(id, TextKind::ergebnis) || ist_art(id, TextKind::hilfe_programm));
}

// Every path returns true, so the click counts as handled even when a box is shown instead. The
// counter goes up only when grafik_oeffnen succeeds.
bool oeffne_grafik(int id, std::int64_t zeile) {
    LaufZustand& z = lauf_zustand();
    if (z.grafik_fenster >= max_grafik_fenster) {
        warnung("KeinGrafik-Fenster mehr frei");
        return true;
    }
    if (!teile::hat_grafik_oeffnen()) {
        warnung("Das Grafik-Fenster ist in dieser Version noch nicht vorhanden\n"
                "Die Grafik kann noch nicht angezeigt werden");
        return true;
    }
    if (teile::grafik_oeffnen(id, static_cast<int>(zeile))) ++z.grafik_fenster;
    return true;
}

}  // namespace

std::string hilfe_datei_fuer(int n) {
    for (const hilfe_bereich& b : hilfe_dateien)
        if (n <= b.bis) return b.datei;
    return "HILFE13.HLP";
}

// Column 49 is tried before column 59, so the first valid button found is taken.
int hilfe_knopf_nummer(int id, std::int64_t i) {
    if (i < 0 || i > letzte_zeile_von(id)) return -1;
    for (std::int32_t k : hilfe_knopf_spalten)
        if (int n = hilfe_knopf_ab(id, i, k); n >= 0) return n;
    return -1;
}

std::int64_t grafik_knopf_zeile(int id, std::int64_t i) {
    if (i < 0 || i > letzte_zeile_von(id)) return -1;
    if (static_cast<unsigned char>(zeichen_an(id, i, grafik_marke_spalte)) != schattier_zeichen()) return -1;
    const char teil = zeichen_an(id, i, grafik_marke_spalte + 1);
    if (teil == '1') return i;
    return teil == '2' && i > 0 ? i - 1 : -1;
}

bool klick_auf_knopf(int id, std::int64_t i, std::int32_t k) {
    if (!ist_knopf_fenster(id)) return false;
    // The help and graph ranges overlap at columns 49 to 63, and a help button on the line is
    // checked first.
    if (k >= hilfe_klick_von && k <= hilfe_klick_bis) {
        const int n = hilfe_knopf_nummer(id, i);
        if (n >= 0) {
            zeige_hilfe(hilfe_datei_fuer(n), n, n + 1, 2);
            return true;
        }
    }
    if (k >= grafik_klick_von && k <= grafik_klick_bis) {
        const std::int64_t knopf = grafik_knopf_zeile(id, i);
        if (knopf >= 0) return oeffne_grafik(id, knopf);
    }
    return false;
}

void grafik_fenster_geschlossen() {
    LaufZustand& z = lauf_zustand();
    // The count never drops below zero, even for closes with no counted opening.
    if (z.grafik_fenster > 0) --z.grafik_fenster;
}

bool ergebnis_klick(int id) {
    // Only the active window qualifies, because the caret read from tabelle().akt is the one of
    // the active window.
    if (id != tabelle().aktives_fenster) return false;
    // The caret stands before the clicked character.
    return klick_auf_knopf(id, tabelle().akt.crs_zeile, tabelle().akt.crs_spalte + 1);
}

}  // namespace zebo
