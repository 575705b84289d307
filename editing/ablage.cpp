/*
 * Copies the block, the rectangle or the line piece to the clipboard as LF-separated text, and
 * pastes clipboard text as new lines. Text is converted between the window's code page and UTF-8
 * according to the ANSI setting. ablage_befehl dispatches the commands. Each copy first runs the
 * mark check and the question about another window. Pasting appends every clipboard line at the
 * end of the text, marks the new lines as the block, and moves that block behind the cursor line
 * when the cursor lies above the old end.
 */
#include "editing/ablage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dienste/einstellungen.h"
#include "dienste/meldungen.h"
#include "editing/block.h"
#include "editing/grafik_daten.h"
#include "editing/pruefungen.h"
#include "plattform/ablage.h"
#include "resources/befehle.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/markierungen.h"
#include "textwin/text_fenster.h"
#include "editing/markieren.h"
#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

namespace {

const char* const ueberlang_marke = "@@@@@";

// Characters von..bis of line i as far as the line's text goes.
std::string spalten_text(int id, std::int64_t i, std::int32_t von, std::int32_t bis) {
    // Example: z "abcdef", von 2, bis 10; bis is clamped to the last index 5, so 5-2+1 = 4
    // characters "cdef" come back; a von of 6 or more gives an empty string.
    const std::string z = zeile_als_text(id, i);
    if (von >= static_cast<std::int32_t>(z.size())) return {};
    return z.substr(static_cast<std::size_t>(von), static_cast<std::size_t>(std::min<std::int64_t>(bis, z.size() - 1) - von + 1));
}

// The checks, then the text of the mark on the clipboard.
template <typename Text>
void kopiere_in_ablage(int id, bool gueltig, int fenster, const char* name, Text text) {
    // If either check fails, the copy ends before any text is built; a text callback that returns
    // nullopt leaves the clipboard as it was.
    if (!markierung_pruefen(gueltig, name) || !anderes_fenster_fragen(fenster, id, name)) return;
    const std::optional<std::string> bytes = text();
    if (bytes) plattform::ablage_setze_text(text_nach_utf8(*bytes, einstellungen().ansi_modus));
}

// The clipboard text as lines in the window's code page: LF, CR LF and CR end a line.
std::vector<std::string> ablage_zeilen(const std::string& bytes) {
    // Starts with one empty line, so empty input gives one empty line and a trailing line end
    // gives an empty last line; a NUL byte ends the text. Example: "A\r\nB\rC" gives "A", "B",
    // "C".
    std::vector<std::string> zeilen(1);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const char c = bytes[k];
        if (c == '\0') break;
        if (c == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n') continue;
        if (c == '\n' || c == '\r') zeilen.emplace_back();
        else zeilen.back().push_back(c);
    }
    return zeilen;
}

// Appends `text` as one line or more: a line longer than L is split, with a
// line "@@@@@" between the pieces. False when a line cannot be provided.
bool haenge_an(int id, const std::string& text, bool& zu_lang) {
    // Example with L 100 and a text of 250 characters: pieces start at 0, 100 and 200, and a
    // marker line precedes each piece after the first, so five lines are appended. An empty text
    // still runs the loop once and appends an empty line with last position -1.
    const std::size_t l = static_cast<std::size_t>(tabelle().zeilen_laenge);
    std::size_t pos = 0;
    do {
        if (pos > 0) {
            const std::int64_t marke = haenge_zeile_an(id);
            if (marke < 0) return false;
            schreibe_an(id, marke, 0, ueberlang_marke);
            zu_lang = true;
        }
        const std::int64_t i = haenge_zeile_an(id);
        if (i < 0) return false;
        const std::string stueck = text.substr(pos, l);
        std::memcpy(zeile_von(id, i), stueck.data(), stueck.size());
        setze_letztpos(id, i, static_cast<std::int32_t>(stueck.size()) - 1);
        pos += l;
    } while (pos < text.size());
    return true;
}

void fuege_ein(int id) {
    if (!plattform::ablage_hat_text()) {
        warnung("Zwischenablage ist leer");
        return;
    }
    const std::vector<std::string> zeilen =
        ablage_zeilen(utf8_nach_text(plattform::ablage_text(), einstellungen().ansi_modus));
    // The cursor line is clamped to 0..old last line, which decides below whether the appended
    // block must move.
    const std::int32_t alt_letzte = letzte_zeile_von(id);
    auto& a = tabelle().akt;
    a.crs_zeile = std::min(a.crs_zeile, std::max(0, alt_letzte));
    plattform::warte_cursor(true);
    bool zu_lang = false, gefuellt = true;
    for (const std::string& z : zeilen)
        if (!(gefuellt = haenge_an(id, z, zu_lang))) break;
    plattform::warte_cursor(false);
    if (!gefuellt) warnung("Kein Speicher mehr fuer Text-Uebernahme aus Zwischenablage");
    // Only when at least one line was appended: lines alt_letzte+1..new last become the block,
    // including after a failed append, whose earlier lines stay.
    if (letzte_zeile_von(id) > alt_letzte) {
        markierungen().block = {id, alt_letzte + 1, letzte_zeile_von(id)};
        // The appended lines go behind the cursor line (a move within the window).
        if (a.crs_zeile < alt_letzte) kopiere_block(id, true);
        tabelle().slots[id].geaendert = 1;
    }
    // The scroll range follows the longer text; the new lines and their mark are shown.
    setze_cursor(id, a.crs_zeile, a.crs_spalte, sicht::bleibt());
    zeige_markierungen_neu();
    if (zu_lang) zeige_zeilen_zu_lang();
}

}  // namespace

// Lines anfang..ende are joined by LF with no LF after the last; graph data are added only when
// the block is not the whole text.
std::optional<std::string> block_als_ablage_text() {
    const block_marke& b = markierungen().block;
    std::vector<std::string> zeilen;
    for (std::int32_t i = b.anfang; i <= b.ende; ++i) zeilen.push_back(zeile_als_text(b.fenster, i));
    if (b.anfang > 0 || b.ende < letzte_zeile_von(b.fenster)) {
        const auto daten = grafikdaten_zum_block(b.fenster, b.anfang, b.ende);
        if (!daten) return std::nullopt;
        zeilen.insert(zeilen.end(), daten->begin(), daten->end());
    }
    std::string text;
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        if (k > 0) text.push_back('\n');
        text += zeilen[k];
    }
    return text;
}

std::string rechteck_als_ablage_text() {
    const rechteck_marke& r = markierungen().rechteck;
    std::string text;
    for (std::int32_t i = r.zeile1; i <= r.zeile2; ++i) {
        // A line with last position below 0 gives one blank, while a line shorter than spalte1
        // gives an empty row.
        text += letztpos_von(r.fenster, i) < 0 ? std::string(" ") : spalten_text(r.fenster, i, r.spalte1, r.spalte2);
        if (i < r.zeile2) text.push_back('\n');
    }
    return text;
}

std::string stueck_als_ablage_text() {
    const stueck_marke& s = markierungen().stueck;
    return spalten_text(s.fenster, s.zeile, s.spalte1, s.spalte2);
}

// Both block commands copy the block; every handled command answers true even when a check refused
// it or the clipboard was empty.
bool ablage_befehl(int id, int befehl) {
    const Markierungen& m = markierungen();
    switch (befehl) {
        case IDM_ABLAGE_MARKIERTEN_BLOCK:
        case IDM_ABLAGE_BLOCK:
            kopiere_in_ablage(id, gueltig(m.block), m.block.fenster, name_block, block_als_ablage_text);
            return true;
        case IDM_ABLAGE_RECHTECK:
            kopiere_in_ablage(id, gueltig(m.rechteck), m.rechteck.fenster, name_rechteck, rechteck_als_ablage_text);
            return true;
        case IDM_ABLAGE_STUECK:
            kopiere_in_ablage(id, gueltig(m.stueck), m.stueck.fenster, name_stueck, stueck_als_ablage_text);
            return true;
        case IDM_ABLAGE_EINFUEGEN: fuege_ein(id); return true;
        default: return false;
    }
}

}  // namespace zebo::editieren
