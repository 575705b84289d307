/*
 * Writes the marked block to a .txt file for a word processor. exportiere_block checks the block
 * mark, asks the line-end mark, a file name and leave to overwrite, and then writes through
 * export_datei what klartext_von_bereich builds. klartext_von_bereich walks the pieces from
 * gliedere_bereich, takes only the text pieces, and joins the lines of each paragraph with the
 * chosen mark.
 */
#include "editing/text_export.h"

#include <algorithm>
#include <optional>

#include "dienste/einstellungen.h"
#include "editing/bereich_gliederung.h"
#include "editing/export_datei.h"
#include "editing/pruefungen.h"
#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "resources/ids_export.h"
#include "resources/resourcen.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

namespace {

using namespace plattform;

// Dialog 924; nullopt when cancelled.
std::optional<zeilenende_marke> frage_zeilenende(hwnd besitzer) {
    const dialog_vorlage* vorlage = res::dialog(IDD_ZEILENENDE);
    if (!vorlage) return std::nullopt;
    // ASCII 11 is checked at start and stays the choice unless the blank box is checked at OK.
    zeilenende_marke marke = zeilenende_marke::ascii11;
    auto prozedur = [&](hwnd dlg, unsigned msg, wparam wp, lparam) {
        if (msg == N_INIT_DIALOG) {
            dlg_setze_haken(dlg, IDC_ZEILENENDE_ASCII11, true);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        switch (lo_wort(wp)) {
            case IDC_ZEILENENDE_OK:
                marke = dlg_haken(dlg, IDC_ZEILENENDE_BLANK) ? zeilenende_marke::blank : zeilenende_marke::ascii11;
                dlg_ende(dlg, ID_OK);
                return true;
            case IDC_ZEILENENDE_ABBRUCH: dlg_ende(dlg, ID_ABBRECHEN); return true;
            default: return false;
        }
    };
    if (dialog_box(*vorlage, besitzer, prozedur) != ID_OK) return std::nullopt;
    return marke;
}

void exportiere_block(int id) {
    const block_marke b = markierungen().block;
    if (!markierung_pruefen(gueltig(b), name_block)) return;
    // The block may lie in another window than id; after the question, its own window b.fenster is
    // exported, while the dialog is owned by window id.
    if (!anderes_fenster_fragen(b.fenster, id, name_block)) return;
    const auto marke = frage_zeilenende(tabelle().slots[id].fenster_hwnd);
    if (!marke) return;
    std::string pfad;
    if (!datei_auswahl_fuer_fenster(b.fenster, pfad, "Textblock für Textverarbeitung speichern")) return;
    pfad = mit_erweiterung(pfad, ".txt");
    if (!ueberschreiben_erlaubt(pfad)) return;
    export_datei datei(pfad);
    if (!datei.offen()) return;
    // The wait cursor covers only the writing; the returns above never set it.
    warte_cursor(true);
    datei.schreibe(klartext_von_bereich(b.fenster, b.anfang, b.ende, *marke));
    datei.fertig();
    warte_cursor(false);
}

}  // namespace

std::string klartext_von_bereich(int id, std::int32_t von, std::int32_t bis, zeilenende_marke marke) {
    const bool ansi = einstellungen().ansi_modus;
    std::string aus;
    bool absatz_offen = false;
    for (const bereich_stueck& s : gliedere_bereich(id, von, bis).stuecke) {
        for (std::int32_t i = s.von; s.art == stueck_art::text && i <= s.bis; ++i) {
            std::string z = zeile_als_text(id, i);
            // NUL bytes count as blanks. For a line with no other character, npos + 1 wraps to 0
            // and the erase empties it.
            std::replace(z.begin(), z.end(), '\0', ' ');
            z.erase(z.find_last_not_of(' ') + 1);
            if (z.empty()) {  // a blank line ends the paragraph (or is one of its own)
                aus += "\r\n";
                absatz_offen = false;
                continue;
            }
            // The mark goes before each line that continues an open paragraph, so the paragraph's
            // last line gets none: lines "a", "b", "" give "a" ASCII 11 "b" CR LF.
            if (absatz_offen) aus += static_cast<char>(marke);
            aus += text_nach_utf8(z, ansi);
            absatz_offen = true;
        }
    }
    // A paragraph still open at the block's end gets its CR LF here.
    if (absatz_offen) aus += "\r\n";
    return aus;
}

bool text_export_befehl(int id, int befehl) {
    if (befehl != IDM_RTF_BLOCK_2) return false;
    exportiere_block(id);
    return true;
}

}  // namespace zebo::editieren
