#include "editing/suche.h"

#include <string>

#include "dienste/farben.h"
#include "dienste/meldungen.h"
#include "editing/ersetzen.h"
#include "editing/markierung_malen.h"
#include "editing/such_dialog.h"
#include "editing/such_zustand.h"
#include "resources/befehle.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"

namespace zebo::editieren {

namespace {

constexpr std::int32_t zeilen_ueber_fund = 6;  // a match out of sight becomes the 7th visible line

std::string zahl(std::int64_t n) { return std::to_string(n); }

// One of four texts, chosen by range and window change, with its parts joined by "+". The start
// line is shown counted from 1.
std::string ende_text() {
    const SuchZustand& z = such_zustand();
    const std::string gefunden = "Suchwort  [ " + zahl(z.fund_zahl) + "]  mal gefunden";
    const std::string von = "gesucht von Zeile  [ " + zahl(z.start_zeile + 1) + " ]  bis letzte Zeile";
    if (z.bereich == IDC_SUCHE_IN_BLOCK)
        return "Suche beendet+von Blockanfang bis Blockende gesucht+" + gefunden + "+ +fertig+oder ab 1. Zeile suchen";
    if (z.bereich == IDC_SUCHE_AB_TEXTANFANG)
        return "Suche beendet+" + von + "+" + gefunden + "+ +fertig+oder nochmals ab 1. Zeile suchen";
    if (z.mehrere_fenster)
        return "Suche beendet+Es wurde in mehreren Fenstern gesucht+in letztem Fenster gesucht von Zeile [" +
               zahl(z.start_zeile + 1) + "] bis letzte Zeile+in letztem Fenster " + gefunden +
               "++fertig   oder   ab 1. Zeile suchen";
    return "Suche beendet+" + von + "+" + gefunden + "+ +fertig+oder ab 1. Zeile suchen";
}

// Searches on from (zeile, ab); at the end of the range the end box offers a
// new pass from line 1. True when a match was found and shown.
bool suche_mit_ende(int id, std::int64_t zeile, std::int32_t ab, bool erste_suche, const ansicht_merk& vorher) {
    SuchZustand& z = such_zustand();
    for (;;) {
        const fund_ort f = finde_naechsten(id, zeile, ab, z.letzte_suchzeile);
        if (f.zeile >= 0) {
            nimm_fund(id, f, true);
            ++z.fund_zahl;
            return true;
        }
        plattform::piep();
        // Only the answer 2 ("ab 1. Zeile suchen") starts another pass; any other answer ends the
        // search.
        if (auswahl_box(ende_text(), "fertig", "ab 1. Zeile suchen", "") != 2) break;
        // The new pass covers the whole text, and the range setting changes with it, so the end
        // text and a later "Wiederhole" follow that pass.
        z.bereich = IDC_SUCHE_AB_TEXTANFANG;
        z.start_zeile = 0;
        z.fund_zahl = 0;
        z.letzte_suchzeile = letzte_zeile_von(id);
        zeile = 0;
        ab = 0;
    }
    // Without a match the count resets and the view returns to how it was; only a first search
    // adds the warning.
    z.fund_zahl = 0;
    stelle_her(id, vorher);
    if (erste_suche) warnung("Suchwort in Suchbereich nicht enthalten");
    return false;
}

bool suchen(int id) {
    // The view is saved before nimm_zeilenstueck may move the cursor, so a search without a match
    // restores the position from before that move.
    const ansicht_merk vorher = merke_ansicht();
    nimm_zeilenstueck(id);
    if (!such_dialog(id, IDM_SUCHEN) || !beginne_im_fenster(id)) return true;
    const auto& a = tabelle().akt;
    // With the cursor at column -1 (line start) the search begins at column 0.
    suche_mit_ende(id, a.crs_zeile, a.crs_spalte + 1, true, vorher);
    return true;
}

bool wiederhole(int id) {
    SuchZustand& z = such_zustand();
    if (!z.gueltig) return suchen(id);
    if (z.angehalten) return ersetze_weiter(id);
    const ansicht_merk vorher = merke_ansicht();
    // In another window the range is computed anew for that window without moving the cursor.
    // mehrere_fenster selects the several-windows end text.
    if (id != z.such_fenster) {
        // The search goes on in this window, its counts start afresh.
        if (z.bereich == IDC_SUCHE_IN_BLOCK) {
            const block_marke& b = markierungen().block;
            if (b.fenster != id || !gueltig(b)) {
                warnung("Kein Block in diesem Fenster vorhanden");
                return true;
            }
            z.letzte_suchzeile = b.ende;
        } else {
            z.letzte_suchzeile = letzte_zeile_von(id);
        }
        z.such_fenster = id;
        z.mehrere_fenster = true;
        z.fund_zahl = 0;
        z.start_zeile = tabelle().akt.crs_zeile;
        // For "ab Textanfang" and "in Block" the search still goes on from the cursor, not from
        // the range's start, and this warning says so.
        if (z.bereich != IDC_SUCHE_AB_CURSOR) warnung("Fenster gewechselt");
    }
    suche_mit_ende(id, tabelle().akt.crs_zeile, weiter_ab(id), false, vorher);
    return true;
}

}  // namespace

ansicht_merk merke_ansicht() {
    const auto& a = tabelle().akt;
    return {a.crs_zeile, a.crs_spalte, a.oberste_zeile};
}

void stelle_her(int id, const ansicht_merk& m) {
    setze_cursor(id, m.zeile, m.spalte, sicht::oberste_zeile(m.oberste));
}

fund_ort finde_naechsten(int id, std::int64_t zeile, std::int32_t ab, std::int64_t bis) {
    const such_muster& m = such_zustand().muster;
    bis = std::min<std::int64_t>(bis, letzte_zeile_von(id));
    for (std::int64_t i = std::max<std::int64_t>(zeile, 0); i <= bis; ++i) {
        const std::int32_t lp = letztpos_von(id, i);
        if (lp < 0) continue;
        const char* z = zeile_von(id, i);
        if (!z) continue;
        // The view covers the line's bytes up to its last position, lp + 1 bytes.
        const such_fund f = finde_in_zeile(m, std::string_view(z, static_cast<std::size_t>(lp) + 1), i == zeile ? ab : 0);
        if (f.spalte >= 0) return {i, f.spalte, f.laenge};
    }
    return {};
}

void nimm_fund(int id, const fund_ort& f, bool zeigen) {
    SuchZustand& z = such_zustand();
    z.fund_zeile = f.zeile;
    z.fund_spalte = f.spalte;
    z.fund_laenge = f.laenge;
    if (!zeigen) return;
    // The last match is drawn plainly again (its line may be out of the way of the new one).
    const int altes_fenster = z.hell_fenster;
    const std::int64_t alte_zeile = z.hell_zeile;
    // hell_fenster is cleared before the old line is repainted so that male_fund draws it plainly.
    // The old line is skipped when it is the new match line, which is repainted below anyway.
    z.hell_fenster = -1;
    if (ist_offen(altes_fenster) && alte_zeile != f.zeile) zeilen_maler(altes_fenster, alte_zeile, alte_zeile);
    z.hell_fenster = id;
    z.hell_zeile = f.zeile;
    z.hell_spalte = f.spalte;
    z.hell_laenge = f.laenge;
    sicht s = sicht::mit_abstand(zeilen_ueber_fund);
    s.spalte_folgt = true;
    // The caret goes onto the match's last column, the position weiter_ab and male_fund test for.
    setze_cursor(id, f.zeile, f.spalte + f.laenge - 1, s);
    zeilen_maler(id, f.zeile, f.zeile);
    plattform::piep();
}

// For a match at column 10 of length 4 with the caret on 13, the search goes on from 11, so an
// overlapping match is found. After a halted replace, or once the caret has moved, it goes on from
// caret + 1.
std::int32_t weiter_ab(int id) {
    const SuchZustand& z = such_zustand();
    const auto& a = tabelle().akt;
    if (id == z.such_fenster && !z.angehalten && z.fund_zeile == a.crs_zeile && z.fund_spalte >= 0 &&
        a.crs_spalte == z.fund_spalte + z.fund_laenge - 1)
        return z.fund_spalte + 1;
    return a.crs_spalte + 1;
}

void male_fund(int id, std::int64_t zeile, plattform::Geraet& g, int y) {
    const SuchZustand& z = such_zustand();
    // Drawn only in the active window, on the highlighted line, and only while the caret stands on
    // the match's last column, in the scheme's fourth extra colour.
    if (z.hell_fenster != id || z.hell_zeile != zeile || id != tabelle().aktives_fenster) return;
    const auto& a = tabelle().akt;
    if (a.crs_zeile != zeile || a.crs_spalte != z.hell_spalte + z.hell_laenge - 1) return;
    male_spalten(id, zeile, g, y, z.hell_spalte, z.hell_spalte + z.hell_laenge - 1,
                 farben::aktuelles_schema().weitere[3]);
}

bool beginne_im_fenster(int id) {
    SuchZustand& z = such_zustand();
    z.such_fenster = id;
    z.mehrere_fenster = false;
    z.fund_zahl = 0;
    // Clearing fund_zeile keeps weiter_ab from taking the caret as standing after an old match.
    z.fund_zeile = -1;
    return setze_bereich(id);
}

bool setze_bereich(int id) {
    SuchZustand& z = such_zustand();
    auto& a = tabelle().akt;
    if (z.bereich == IDC_SUCHE_IN_BLOCK) {
        const block_marke& b = markierungen().block;
        if (b.fenster != id || !gueltig(b)) {
            warnung("Kein Block in diesem Fenster vorhanden");
            return false;
        }
        // Column -1 makes suchen start at crs_spalte + 1, which is column 0 of the block's first
        // line.
        setze_cursor(id, b.anfang, -1, sicht::bleibt());
        z.letzte_suchzeile = b.ende;
    } else {
        if (z.bereich == IDC_SUCHE_AB_TEXTANFANG) setze_cursor(id, 0, -1, sicht::bleibt());
        z.letzte_suchzeile = letzte_zeile_von(id);
    }
    // Taken after any cursor move, so the end text names the line where the range began.
    z.start_zeile = a.crs_zeile;
    return true;
}

bool suche_befehl(int id, int befehl) {
    bool erledigt = true;
    switch (befehl) {
        case IDM_SUCHEN: suchen(id); break;
        case IDM_WIEDERHOLE: wiederhole(id); break;
        case IDM_ERSETZEN: ersetzen(id); break;
        default: erledigt = false; break;
    }
    // The focus returns only for the three handled commands; any other command returns false and
    // leaves it alone.
    if (erledigt) fokus_zum_aktiven_fenster();
    return erledigt;
}

void fokus_zum_aktiven_fenster() {
    // The dialogs and boxes of a search took the keyboard; typing goes on in the text.
    const int id = tabelle().aktives_fenster;
    if (ist_offen(id)) plattform::setze_fokus(tabelle().slots[id].fenster_hwnd);
}

}  // namespace zebo::editieren
