// Loading a result (command 21 and the completion of a run): a new window
// with the result file, the prepared lines 4 and 5, the boxes, the cursor on
// the first error, and the save back of a complete result.
#include <string_view>

#include "plattform/os.h"
#include "resources/befehle.h"
#include "runs/ergebnis.h"
#include "runs/lauf.h"
#include "runs/lauf_zustand.h"
#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "dienste/menue_zustand.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"

namespace zebo {

namespace {

using namespace plattform;

constexpr std::string_view sprung_ergebnis = "Klick: Sprung zu Ergebnis  -----";
constexpr std::string_view sprung_fehler = "Klick: Sprung zu [Fehlermeldung]";
// sprung_ergebnis_lang and sprung_warnungen are both 45 characters long, so the code-110 overwrite
// also swaps the prefix exactly.
constexpr std::string_view sprung_ergebnis_lang = "Klick: Sprung zu Ergebnis  ------------------";
constexpr std::string_view sprung_warnungen = "Klick: Sprung zu Ergebnis und Warnmeldungen  ";
// Columns 18 to 30 are the 13 letters of "Fehlermeldung" inside the brackets of sprung_fehler: "["
// stands at column 17 and "]" at 31.
constexpr std::int32_t fehlermeldung_von = 18, fehlermeldung_bis = 30;
constexpr std::int32_t doppelklick_stueck_von = 15;

const std::string weiter_zeile =
    "danach weiter mit F6 oder Mausklick rechts" + std::string(18, ' ') + "_||_";

constexpr const char* warnungen_text =
    "Es wurden Warnungen gemeldet\nMit F6 oder Klick mit rechter Maustaste\nkönnen Sie zu diesen Warnungen "
    "springen\n\n                                                           Klick auf ok\n"
    "                                                                     |\n"
    "                                                                     |";
constexpr const char* fehler_text =
    "Es sind Fehler aufgetreten\nMit F6 oder Klick mit rechter Maustaste\nkönnen Sie zu diesen Fehlern "
    "springen\n\n                                                           Klick auf ok\n"
    "                                                                     |\n"
    "                                                                     |";
constexpr const char* geladen_text =
    "Ergebnis ist geladen\n\n                    Klick auf ok\n                              |\n"
    "                              |";

// Line i exists in window id and begins with `text`.
bool beginnt_mit(int id, std::int64_t i, std::string_view text) {
    // The range check comes first, so a line outside the text counts as not matching and is never
    // read.
    return i >= 0 && i <= letzte_zeile_von(id) && text_an(id, i, 0, text);
}

bool enthaelt(int id, std::int64_t i, std::string_view text) {
    return zeile_als_text(id, i).find(text) != std::string::npos;
}

// Emptying the line first (last position -1) drops any old text longer than the new one; a plain
// schreibe_an would leave that tail standing.
void ersetze_zeile(int id, std::int64_t i, const std::string& text) {
    setze_letztpos(id, i, -1);
    schreibe_an(id, i, 0, text);
}

// An empty range (bis < von) keeps the previous mark. Otherwise this mark replaces whatever piece
// was marked before, in any window.
void markiere_stueck(int id, std::int64_t i, std::int32_t von, std::int32_t bis) {
    if (bis < von) return;
    markiertes_zeilen_stueck() = {id, static_cast<std::int32_t>(i), von, bis};
}

// The last line holding "Mit Doppelklick"; the line three above it is the piece.
void markiere_doppelklick_stueck(int id) {
    // The scan runs from the bottom, so only the last "Mit Doppelklick" line counts. When fewer
    // than three lines stand above it, nothing is marked. A piece line that ends before column 15
    // gives bis < von, so it is not marked either.
    for (std::int64_t i = letzte_zeile_von(id); i >= 0; --i) {
        if (!enthaelt(id, i, "Mit Doppelklick")) continue;
        if (i - 3 >= 0) markiere_stueck(id, i - 3, doppelklick_stueck_von, letztpos_von(id, i - 3));
        return;
    }
}

// Defaults as used by nach_ergebnis_laden: the "loaded" box is allowed, with no save back and no
// data jump.
struct ladung {
    bool doppelt = false;
    bool zurueck_speichern = false;
    bool zeige_daten = false;
    bool geladen_box = true;
};

// Completion codes 110/111 show the warnings box and 120/121 the errors box, and only then does
// the jump start from the top, without an end box. Any other code returns false, so the caller
// shows the "loaded" box and moves to the first line.
bool springe_zum_ersten_fehler(int id, int code) {
    if (code == 110 || code == 111) besitzer_warnung(rahmen_fenster(), warnungen_text);
    else if (code == 120 || code == 121) besitzer_warnung(rahmen_fenster(), fehler_text);
    else return false;
    springe_zu_fehler(id, true, false);
    return true;
}

// The code is read once and then reset to 0, so a later load does not reuse the completion code of
// this run.
void nach_dem_laden(int id, const ladung& l) {
    LaufZustand& z = lauf_zustand();
    const hwnd h = tabelle().slots[id].fenster_hwnd;
    const bool gesprungen = springe_zum_ersten_fehler(id, z.letzter_code);
    z.letzter_code = 0;
    if (!gesprungen && !l.doppelt && !ist_hilfe_fenster(id) && !l.zeige_daten && l.geladen_box)
        besitzer_warnung(rahmen_fenster(), geladen_text);
    // The layout pass of embedded graphs belongs to the graphics window; the
    // text is laid out as it stands.
    invalidiere(h);
    sende(h, N_BEFEHL, befehl_wparam(IDM_BLOCK_MARKIERUNG_WEG_TASTE, Q_MENUE));
    // With errors the cursor stays on the first one, so that F6 goes on from there.
    if (!gesprungen) sende(h, N_BEFEHL, befehl_wparam(IDM_ERSTE_ZEILE, Q_MENUE));
    if (l.zurueck_speichern) speichere_datei(h, tabelle().slots[id].dateiname, 0, letzte_zeile_von(id));
}

// This must be asked before the result is opened, or the new window would always find itself.
bool schon_offen(const std::string& pfad) {
    for (const WindowSlot& s : tabelle().slots)
        if (s.benutzt == 1 && s.dateiname == pfad) return true;
    return false;
}

// A result window is marked with lauf_art 1. Mask mode and the write lock are switched off, and
// the run command is disabled.
void als_ergebnis_fenster(int id) {
    WindowSlot& s = tabelle().slots[id];
    s.lauf_art = 1;
    s.maskenmodus = 0;
    tabelle().schreibsperre = false;
    lauf_befehl_aktivieren(false);
}

}  // namespace

stueck_marke& markiertes_zeilen_stueck() { return markierungen().stueck; }

void bereite_ergebnis_vor(int id) {
    if (!ist_offen(id) || !ist_art(id, TextKind::ergebnis)) return;
    constexpr std::int64_t zeile_4 = 3, zeile_5 = 4, zeile_10 = 9;
    if (letzte_zeile_von(id) < zeile_10 || !ergebnis_aus_programm(id)) return;
    const int code = lauf_zustand().letzter_code;
    if (code == 120 && beginnt_mit(id, zeile_4, sprung_ergebnis)) {
        schreibe_an(id, zeile_4, 0, std::string(sprung_fehler));
        ersetze_zeile(id, zeile_5, weiter_zeile);
        markiere_stueck(id, zeile_4, fehlermeldung_von, fehlermeldung_bis);
    } else if (code == 110 && beginnt_mit(id, zeile_4, sprung_ergebnis_lang)) {
        schreibe_an(id, zeile_4, 0, std::string(sprung_warnungen));
        ersetze_zeile(id, zeile_5, weiter_zeile);
    }
    // With code 120 the double-click piece is never marked, so a piece marked above stays in
    // place.
    if (code != 120 && zeile_ist_art(id, zeile_10, TextKind::kurz_programm)) markiere_doppelklick_stueck(id);
}

void nach_ergebnis_laden(int id, bool doppelt, bool zurueck_speichern) {
    if (!ist_offen(id)) return;
    ladung l;
    l.doppelt = doppelt;
    l.zurueck_speichern = zurueck_speichern;
    nach_dem_laden(id, l);
}

void lade_ergebnis(int nummer) {
    LaufZustand& z = lauf_zustand();
    // Nummer 0 takes the most recent run.
    const offener_lauf* gefunden = finde_lauf(nummer);
    if (!gefunden) {
        warnung("Keine aktuelle Ergebnisdatei vorhanden");
        return;
    }
    // The run is copied before entferne_lauf removes it, so its fields stay readable below.
    const offener_lauf lauf = *gefunden;
    entferne_lauf(lauf.nummer);
    // Once no run is left open, "load result" is disabled.
    if (!lauf_offen() && rahmen_fenster()) menue_aktivieren(rahmen_fenster(), IDM_LADE_ERGEBNIS, false);
    z.letzter_code = lauf.code;
    ladung l;
    l.geladen_box = plattform::datei_existiert(lauf.ergebnis);
    l.doppelt = schon_offen(lauf.ergebnis);
    l.zeige_daten = lauf.zeige_daten;
    const int id = oeffne_datei_fenster(lauf.ergebnis);
    // When the window cannot be opened, the code is cleared so that no later load picks it up.
    if (id < 0) {
        z.letzter_code = 0;
        return;
    }
    als_ergebnis_fenster(id);
    bereite_ergebnis_vor(id);
    // Only a complete result that the engine reported finished may replace its file.
    l.zurueck_speichern = l.geladen_box && lauf.code != 0 && !laden_unvollstaendig(id);
    nach_dem_laden(id, l);
    // The pending data jump is consumed by the "Gehe zu Zeile" command sent right after it.
    if (lauf.zeige_daten && rahmen_fenster()) {
        merke_daten_sprung();
        sende(rahmen_fenster(), N_BEFEHL, befehl_wparam(IDM_GEHE_ZU_ZEILE, Q_MENUE));
    }
}

void ergebnis_fenster_geschlossen(int id) {
    // The mark is forgotten only when it belongs to the window being closed.
    if (markiertes_zeilen_stueck().fenster == id) markiertes_zeilen_stueck() = stueck_marke{};
}

}  // namespace zebo
