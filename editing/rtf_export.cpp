/*
 * Exports a window's text as RTF: the whole text, the marked block, or the marked rectangle.
 * exportiere finds the range through bereich_fuer, then runs the note, the save dialog, the ".rtf"
 * ending, the overwrite check and the graph question. After that it streams schreibe_rtf into an
 * export file. schreibe_rtf walks the pieces that gliedere_bereich splits the range into: text
 * lines become RTF paragraphs and pictures become a hint text. rtf_von_bereich collects the same
 * output into a string.
 */
#include "editing/rtf_export.h"

#include <functional>
#include <optional>
#include <string_view>

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "editing/bereich_gliederung.h"
#include "editing/export_datei.h"
#include "editing/pruefungen.h"
#include "editing/rtf_text.h"
#include "plattform/plattform.h"
#include "resources/befehle.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"

namespace zebo::editieren {

namespace {

const char* const hinweis_dateiauswahl =
    "Nachfolgend wird Ihnen die Datei-Auswahlbox präsentiert,\nin der Sie angeben, wohin Sie die Datei speichern "
    "wollen\n\nZebo hängt an den Dateinamen die Erweiterung   *.rtf   an\n\nWenn Sie dann später die Datei in eine "
    "Textverarbeitung, z.B. in WORD,\nladen wollen, dann sollten Sie dort als Dateityp wählen\n\n"
    "                      Rich Text Format  (*.rtf)";

// The range an export command works on.
struct export_bereich {
    // -1 and the empty range 0..-1 mark a range that bereich_fuer has not yet filled.
    int fenster = -1;
    std::int32_t von = 0, bis = -1;
    // Whole lines by default; only the rectangle sets columns.
    spalten_bereich spalten;
    bool block = false;  // the block's texts in the questions
    const char* titel = "";
};

// The hint that replaces a picture; the "ü" and "ö" of the texts are OEM bytes.
void haenge_bild_hinweis_an(std::string& aus, const std::string& name, bool ansi) {
    // The fixed texts go through the OEM table in every mode because their bytes are OEM; the
    // picture name goes through the window's mode.
    const auto text = [&](std::string_view oem) { haenge_rtf_text_an(aus, oem, false); };
    const auto name_text = [&] { haenge_rtf_text_an(aus, name, ansi); };
    aus += "\\par ";
    text("------->  Hinweis f\x81r den Benutzer:");
    aus += "\n\\par ";
    text("------->  Grafik \"");
    name_text();
    text("\" hier in Word-Dokument einf\x81gen");
    aus += "\n\\par ";
    text("------->  Klicken Sie dazu im Men\x81 von Word auf \"Einf\x81gen/Grafik/Aus Datei...\"");
    aus += "\n\\par ";
    text("------->  und laden dann \".../Zebo--/Zebo_Rsc/DiBitmap/");
    name_text();
    text("\"");
    aus += "\n\\par ";
    text("------->  Setzen Sie zuvor den Cursor hinter diesen Hinweis-Text");
    aus += "\n\\par ";
    text("------->  Nach dem Einf\x81gen l\x94schen Sie diesen Hinweis-Text wieder");
    aus += '\n';
}

std::string zeilen_text(int id, std::int32_t i, spalten_bereich s) {
    std::string z = zeile_als_text(id, i);
    if (s.ganze_zeilen) return z;
    std::string teil;
    for (std::int32_t k = s.von; k <= s.bis; ++k) teil.push_back(zeichen_an(id, i, k));
    // Trailing blanks are cut. For an all-blank piece, find_last_not_of gives npos, and npos + 1
    // wraps to 0, so the piece becomes empty.
    teil.erase(teil.find_last_not_of(' ') + 1);
    return teil;
}

// Empty when the mark is missing or the other-window question was declined; the message has
// already been shown.
std::optional<export_bereich> bereich_fuer(int id, int befehl) {
    export_bereich b;
    switch (befehl) {
        case IDM_RTF_ALLES:
            b.fenster = id;
            b.bis = letzte_zeile_von(id);
            b.titel = "Text im rtf-Format speichern";
            return b;
        case IDM_RTF_BLOCK: {
            const block_marke m = markierungen().block;
            if (!markierung_pruefen(gueltig(m), name_block)) return std::nullopt;
            if (!anderes_fenster_fragen(m.fenster, id, name_block)) return std::nullopt;
            b.fenster = m.fenster;
            b.von = m.anfang;
            b.bis = m.ende;
            b.block = true;
            b.titel = "Textblock im rtf-Format speichern";
            return b;
        }
        // Both rectangle commands end here, because rtf_befehl passes only the four export
        // commands.
        default: {  // the text rectangle
            const rechteck_marke r = markierungen().rechteck;
            if (!markierung_pruefen(gueltig(r), name_rechteck)) return std::nullopt;
            if (!anderes_fenster_fragen(r.fenster, id, name_rechteck)) return std::nullopt;
            b.fenster = r.fenster;
            b.von = r.zeile1;
            b.bis = r.zeile2;
            b.spalten = {false, r.spalte1, r.spalte2};
            // The rectangle also sets the block flag, so its graph question reads "Der Block".
            b.block = true;
            b.titel = "Textrechteck im rtf-Format speichern";
            return b;
        }
    }
}

// Graphs cannot be exported yet: whatever the answer, the text goes without them.
void frage_nach_grafiken(const export_bereich& b) {
    task_frage_mit_abbruch(std::string(b.block ? "Der Block" : "Der Text") +
                           " enthält Grafiken\nSollen diese auch exportiert werden ?");
}

void exportiere(int id, int befehl) {
    const auto b = bereich_fuer(id, befehl);
    if (!b) return;
    warnung(hinweis_dateiauswahl);
    std::string pfad;
    // A cancelled dialog ends the export before anything is written.
    if (!datei_auswahl_fuer_fenster(b->fenster, pfad, b->titel)) return;
    pfad = mit_erweiterung(pfad, ".rtf");
    if (!ueberschreiben_erlaubt(pfad)) return;
    // The range is split here only to check for graphs; schreibe_rtf splits it again.
    if (gliedere_bereich(b->fenster, b->von, b->bis).hat_grafik) frage_nach_grafiken(*b);
    export_datei datei(pfad);
    // If the export file does not open, the export ends without the wait cursor being set.
    if (!datei.offen()) return;
    plattform::warte_cursor(true);
    schreibe_rtf(b->fenster, b->von, b->bis, b->spalten, [&](std::string_view s) { datei.schreibe(s); });
    datei.fertig();
    plattform::warte_cursor(false);
}

}  // namespace

void schreibe_rtf(int id, std::int32_t von, std::int32_t bis, spalten_bereich spalten,
                  const std::function<void(std::string_view)>& aus) {
    const bool ansi = einstellungen().ansi_modus;
    aus(rtf_kopf());
    std::string zeile;
    // Pieces that are neither picture nor text add nothing to the output.
    for (const bereich_stueck& s : gliedere_bereich(id, von, bis).stuecke) {
        zeile.clear();
        if (s.art == stueck_art::bild) haenge_bild_hinweis_an(zeile, s.bild_name, ansi);
        // The loop condition tests the piece kind, so only text pieces yield lines, and each line
        // is handed on by itself.
        for (std::int32_t i = s.von; s.art == stueck_art::text && i <= s.bis; ++i) {
            haenge_rtf_zeile_an(zeile, zeilen_text(id, i, spalten), ansi);
            aus(zeile);
            zeile.clear();
        }
        // Hands on the picture hint, which is gathered whole before it is written.
        if (!zeile.empty()) aus(zeile);
    }
    aus(rtf_ende);
}

std::string rtf_von_bereich(int id, std::int32_t von, std::int32_t bis, spalten_bereich spalten) {
    std::string text;
    // The same writer, collected into one string.
    schreibe_rtf(id, von, bis, spalten, [&](std::string_view s) { text += s; });
    return text;
}

bool rtf_befehl(int id, int befehl) {
    switch (befehl) {
        case IDM_RTF_ALLES:
        case IDM_RTF_BLOCK:
        case IDM_RTF_RECHTECK:
        case IDM_RTF_RECHTECK_2: exportiere(id, befehl); return true;
        default: return false;
    }
}

}  // namespace zebo::editieren
