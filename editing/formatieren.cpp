/*
 * The text format dialog stores the margin, stretching and range choice in the shared format
 * settings and switches word wrap on; F12 then reformats that range. formatiere_text picks the
 * range: the paragraph at the cursor, the whole text after a question, or the marked block after
 * checks and a question. It reads those lines, rewraps them with formatiere_absaetze to the margin
 * and the table's line length, and writes them back with ersetze_zeilen inside an edit bracket. It
 * then repaints from the range's first line and puts the cursor on the line after the new text.
 */
#include "editing/formatieren.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "editing/absatz_formatieren.h"
#include "editing/format_werte.h"
#include "editing/pruefungen.h"
#include "editing/umbruch.h"
#include "editing/zeilen_ersetzen.h"
#include "editing/zeilen_sperre.h"
#include "plattform/plattform.h"
#include "resources/ids_formatieren.h"
#include "resources/resourcen.h"
#include "textwin/bearbeitung.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/hilfe_anzeige.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"

namespace zebo::editieren {

using namespace plattform;

namespace {

// Indexed by the values 0 to 3 of format_bereich, so the order must match the enum, both when the
// dialog opens and when it is read back.
constexpr int bereich_knoepfe[] = {IDC_FORMAT_NICHT, IDC_FORMAT_ABSATZ, IDC_FORMAT_GANZ, IDC_FORMAT_BLOCK};

bool lies_format_dialog(hwnd dlg) {
    int rand = 0;
    // A bad margin beeps and moves the focus to the field; false keeps the dialog open and leaves
    // every setting unchanged.
    if (!lies_positive_zahl(dlg_text(dlg, IDC_FORMAT_RAND), rand)) {
        piep();
        dlg_fokus(dlg, IDC_FORMAT_RAND);
        return false;
    }
    FormatWerte& f = format_werte();
    f.rechter_rand = rand;
    f.dehnen = dlg_haken(dlg, IDC_FORMAT_DEHNEN);
    f.bereich = format_bereich::keiner;
    // The last checked button wins; with none checked the range stays keiner, which
    // textformat_dialog reports.
    for (int k = 0; k < 4; ++k)
        if (dlg_haken(dlg, bereich_knoepfe[k])) f.bereich = static_cast<format_bereich>(k);
    return true;
}

struct zeilen_bereich {
    std::int64_t von = 0, bis = -1;
};

// Range 1: from the cursor line (or the next line with text) to the line before the next empty line.
zeilen_bereich absatz_ab_cursor(int id) {
    const std::int64_t letzte = letzte_zeile_von(id);
    std::int64_t von = std::max(0, tabelle().akt.crs_zeile);
    while (von <= letzte && zeile_ist_leer_in(id, von)) ++von;
    std::int64_t bis = von;
    while (bis + 1 <= letzte && !zeile_ist_leer_in(id, bis + 1)) ++bis;
    return {von, std::min(bis, letzte)};
}

// The range the settings name, after its question; nullopt when nothing is to be done.
std::optional<zeilen_bereich> bereich_fuer(int id) {
    switch (format_werte().bereich) {
        case format_bereich::absatz: return absatz_ab_cursor(id);
        case format_bereich::ganzer_text:
            if (frage("Den gesamten Text formatieren ?") != ID_JA) return std::nullopt;
            return zeilen_bereich{0, letzte_zeile_von(id)};
        case format_bereich::block: {
            const block_marke b = markierungen().block;
            if (!markierung_pruefen(gueltig(b), name_block) || !anderes_fenster_warnen(b.fenster, id, name_block))
                return std::nullopt;
            if (frage("Block formatieren ?") != ID_JA) return std::nullopt;
            return zeilen_bereich{b.anfang, b.ende};
        }
        default: return std::nullopt;
    }
}

}  // namespace

void textformat_dialog(int id) {
    const dialog_vorlage* vorlage = res::dialog(IDD_TEXTFORMAT);
    if (!vorlage || !ist_offen(id)) return;
    auto prozedur = [](hwnd dlg, unsigned msg, wparam wp, lparam) {
        const FormatWerte& f = format_werte();
        if (msg == N_INIT_DIALOG) {
            dlg_setze_haken(dlg, bereich_knoepfe[static_cast<int>(f.bereich)], true);
            dlg_setze_text(dlg, IDC_FORMAT_RAND, std::to_string(f.rechter_rand));
            dlg_setze_haken(dlg, IDC_FORMAT_DEHNEN, f.dehnen);
            return true;
        }
        if (msg != N_BEFEHL) return false;
        switch (lo_wort(wp)) {
            case IDC_FORMAT_OK:
                if (lies_format_dialog(dlg)) dlg_ende(dlg, ID_OK);
                return true;
            case IDC_FORMAT_ABBRUCH: dlg_ende(dlg, ID_ABBRECHEN); return true;
            case IDC_FORMAT_HILFE: zeige_hilfe("ZEBO_ED.HLP", 11, 12, 0); return true;
            default: return false;
        }
    };
    if (dialog_box(*vorlage, rahmen_fenster(), prozedur) != ID_OK) return;
    if (format_werte().bereich == format_bereich::keiner) {
        warnung("Zu formatierenden Textbereich nicht angegeben");
        return;
    }
    // Choosing a range also switches word wrap on, which formatiere_text requires.
    format_werte().umbruch_an = true;
    umbruch_menue_zeigen();
    rand_pruefen("Formatieren");
}

void formatiere_text(int id) {
    const FormatWerte& f = format_werte();
    if (!ist_offen(id) || zeilen_gesperrt()) return;
    if (!f.umbruch_an || f.bereich == format_bereich::keiner) {
        warnung("Zuerst Textformat einstellen\nzu formatierenden Textbereich\nangeben");
        return;
    }
    const auto b = bereich_fuer(id);
    if (!b) return;
    auto& marken = marken_von(id);
    std::fill(marken.begin() + 2, marken.begin() + 7, -1);  // jump marks 3 to 7
    // When the range is empty or the replacement fails, the cursor goes to the line after the old
    // range.
    std::int64_t danach = b->bis + 1;
    if (b->von <= b->bis) {
        warte_cursor(true);
        const bearbeitungs_klammer klammer(id);
        const absatz_regeln r{f.rechter_rand, tabelle().zeilen_laenge, f.dehnen};
        const std::vector<std::string> neu = formatiere_absaetze(lies_zeilen(id, b->von, b->bis), r);
        if (ersetze_zeilen(id, b->von, b->bis, neu)) {
            danach = b->von + static_cast<std::int64_t>(neu.size());
            if (f.bereich == format_bereich::block) markierungen().block = {id, static_cast<std::int32_t>(b->von), static_cast<std::int32_t>(danach - 1)};
            tabelle().slots[id].geaendert = 1;
        }
        zeilen_maler(id, b->von, tabelle().akt.letzte_sichtbare_zeile);
        warte_cursor(false);
    }
    setze_cursor(id, danach, -1, sicht::mit_abstand(3));
}

}  // namespace zebo::editieren
