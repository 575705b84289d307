// Accelerator table 11 of the frame. Ctrl+letter entries are character
// accelerators (the control code the keyboard produces); all others are
// virtual-key entries with their modifiers.
#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "resources/resourcen.h"

namespace zebo::res {
namespace {

using eintrag = plattform::beschleuniger;
using plattform::MOD_ALT;
using plattform::MOD_SHIFT;
using plattform::MOD_STRG;

// Modifier mask for entries that need Ctrl and Alt together; the rectangle commands and two of the
// mask keys use it.
constexpr int STRG_ALT = MOD_STRG | MOD_ALT;

// Builds a character accelerator: the letter's distance from 'A' plus one is the control code
// Ctrl+letter produces, so 'A' gives 1, 'Y' gives 25 and 'Z' gives 26. Only uppercase letters give
// codes in that range.
eintrag strg_zeichen(char buchstabe, int befehl) {
    // The last field is true for character entries and false for virtual-key entries, as in vtaste
    // below.
    return {buchstabe - 'A' + 1, MOD_STRG, befehl, true};
}

// For letters and digits the key code is the uppercase character itself, so 'Q' with MOD_ALT means
// Alt+Q.
eintrag vtaste(int t, int mods, int befehl) { return {t, mods, befehl, false}; }

// Relies on the function-key codes following TASTE_F1 without gaps; f_taste(9) is TASTE_F1 + 8.
constexpr int f_taste(int n) { return plattform::TASTE_F1 + n - 1; }

// Several keys share one command (Ctrl+Bild hoch and Ctrl+Pos1 both go to the first line; Ctrl+L
// and Ctrl+X both delete a block), and the order of entries matters because the first match wins.
plattform::beschleuniger_tabelle baue_tabelle_11() {
    plattform::beschleuniger_tabelle t;
    // The id ties this table to BESCHLEUNIGER_RAHMEN so that beschleuniger(11) finds it.
    t.id = BESCHLEUNIGER_RAHMEN;
    t.eintraege = {
        strg_zeichen('Y', IDM_ZEILE_LOESCHEN),
        vtaste(plattform::TASTE_ENTF, MOD_ALT, IDM_ZEILE_LOESCHEN),
        vtaste(plattform::TASTE_ENTF, MOD_SHIFT, IDM_ZEILE_AB_CURSOR_LOESCHEN),
        vtaste('T', MOD_ALT, IDM_ZEILE_TRENNEN),
        vtaste('B', MOD_ALT, IDM_ZEILEN_VERBINDEN),
        vtaste('R', MOD_ALT, IDM_ZEILE_RESTAURIEREN),
        vtaste('D', MOD_ALT, IDM_ZEILE_DUPLIZIEREN),
        vtaste('G', MOD_ALT, IDM_GEHE_ZU_ZEILE),
        vtaste(plattform::TASTE_BILD_HOCH, MOD_STRG, IDM_ERSTE_ZEILE),
        vtaste(plattform::TASTE_BILD_RUNTER, MOD_STRG, IDM_LETZTE_ZEILE),
        vtaste(plattform::TASTE_POS1, MOD_STRG, IDM_ERSTE_ZEILE),
        vtaste(plattform::TASTE_ENDE, MOD_STRG, IDM_LETZTE_ZEILE),
        vtaste('Q', MOD_ALT, IDM_ZEICHEN_CODE),
        strg_zeichen('A', IDM_BLOCK_ANFANG_TASTE),
        strg_zeichen('E', IDM_BLOCK_ENDE_TASTE),
        strg_zeichen('K', IDM_BLOCK_KOPIEREN),
        strg_zeichen('C', IDM_ABLAGE_BLOCK),
        strg_zeichen('M', IDM_BLOCK_VERSCHIEBEN),
        strg_zeichen('L', IDM_BLOCK_LOESCHEN_TASTE),
        strg_zeichen('X', IDM_BLOCK_LOESCHEN_TASTE),
        strg_zeichen('S', IDM_BLOCK_ZEIGEN),
        strg_zeichen('O', IDM_BLOCK_MARKIERUNG_WEG_TASTE),
        strg_zeichen('Z', IDM_ZEILE_ALS_BLOCK_TASTE),
        strg_zeichen('V', IDM_ABLAGE_EINFUEGEN),
        vtaste('A', MOD_ALT, IDM_STUECK_ANFANG),
        vtaste('E', MOD_ALT, IDM_STUECK_ENDE),
        vtaste('K', MOD_ALT, IDM_STUECK_KOPIEREN),
        vtaste('C', MOD_ALT, IDM_ABLAGE_STUECK),
        vtaste('V', MOD_ALT, IDM_STUECK_VERSCHIEBEN),
        vtaste('L', MOD_ALT, IDM_STUECK_LOESCHEN),
        vtaste('X', MOD_ALT, IDM_STUECK_LOESCHEN),
        vtaste('S', MOD_ALT, IDM_STUECK_ZEIGEN),
        vtaste('O', MOD_ALT, IDM_STUECK_MARKIERUNG_WEG),
        vtaste('A', STRG_ALT, IDM_RECHTECK_ANFANG),
        vtaste('E', STRG_ALT, IDM_RECHTECK_ENDE),
        vtaste('T', STRG_ALT, IDM_ALLES_ALS_RECHTECK),
        vtaste('U', STRG_ALT, IDM_ABLAGE_RECHTECK),
        vtaste('K', STRG_ALT, IDM_RECHTECK_KOPIEREN),
        vtaste('Z', STRG_ALT, IDM_RECHTECK_VERSCHIEBEN),
        vtaste('Y', STRG_ALT, IDM_RECHTECK_LOESCHEN),
        vtaste('X', STRG_ALT, IDM_RECHTECK_LOESCHEN),
        vtaste('S', STRG_ALT, IDM_RECHTECK_ZEIGEN),
        vtaste('O', STRG_ALT, IDM_RECHTECK_MARKIERUNG_WEG),
        vtaste('Q', STRG_ALT, IDM_RECHTECK_ENDE_ZEIGEN),
        vtaste(f_taste(2), 0, IDM_LADEN),
        vtaste(f_taste(3), 0, IDM_SPEICHERN),
        vtaste(f_taste(3), MOD_SHIFT, IDM_SPEICHERN_BACKUP),
        // The second F4 entry is never reached (the first match wins); the
        // text window toggles the write lock itself. Kept so the table is whole.
        vtaste(f_taste(4), 0, IDM_MASKENMODUS_EIN),
        vtaste(f_taste(4), 0, IDM_MASKENMODUS_AUS),
        vtaste(f_taste(5), 0, IDM_SUCHEN),
        vtaste(f_taste(5), MOD_SHIFT, IDM_ERSETZEN),
        vtaste(f_taste(6), 0, IDM_WIEDERHOLE),
        vtaste(f_taste(7), 0, IDM_TREPPE),
        vtaste(f_taste(7), MOD_SHIFT, IDM_UEBERLAPPEND),
        vtaste(f_taste(8), 0, IDM_NEBENEINANDER),
        vtaste(f_taste(8), MOD_SHIFT, IDM_UNTEREINANDER),
        vtaste(f_taste(9), 0, IDM_RECHNE),
        vtaste(f_taste(12), 0, IDM_FORMATIEREN),
    };
    // Alt+1 .. Alt+8 set marks 371 .. 378. For example, k = 2 gives key '3' and command 373. The
    // bound 8 matches the range from IDM_SETZE_MARKE_1 to IDM_SETZE_MARKE_8.
    for (int k = 0; k < 8; ++k) t.eintraege.push_back(vtaste('1' + k, MOD_ALT, IDM_SETZE_MARKE_1 + k));
    // Ctrl+digit jumps to marks 351 .. 358. These are virtual-key entries because digits have no
    // control code.
    for (int k = 0; k < 8; ++k) t.eintraege.push_back(vtaste('1' + k, MOD_STRG, IDM_SPRINGE_MARKE_1 + k));
    // The three mask keys are appended after the marks; none of their key and modifier pairs
    // occurs earlier in the table.
    t.eintraege.push_back(vtaste('M', MOD_ALT, IDM_MASKE_TASTE_M));
    t.eintraege.push_back(vtaste('F', STRG_ALT, IDM_MASKE_TASTE_F));
    t.eintraege.push_back(vtaste('W', STRG_ALT, IDM_MASKE_TASTE_W));
    return t;
}

}  // namespace

// Only id 11 has a table; any other id gets a shared empty table instead of an error. Both statics
// are built once, on the first call, and the returned reference stays valid for the rest of the
// program.
const plattform::beschleuniger_tabelle& beschleuniger(int id) {
    static const plattform::beschleuniger_tabelle tabelle_11 = baue_tabelle_11();
    static const plattform::beschleuniger_tabelle leer{};
    return id == BESCHLEUNIGER_RAHMEN ? tabelle_11 : leer;
}

}  // namespace zebo::res
