/*
 * Writes a text into the bracketed field that opens at a given column of a line, keeping the text
 * behind the field in its column where blanks allow. setze_feldtext builds the new line and
 * schreibe_zeile stores it, cut at the line length with a warning. In mask mode the field entries
 * and the drawn line are then renewed. leere_feld_am_cursor uses it to set the field at the caret
 * to a single blank.
 */
#include "masks/feldtext.h"

#include <string>

#include "dienste/meldungen.h"
#include "masks/feld_tabelle.h"
#include "textwin/datei.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"

namespace zebo::masken {

namespace {

const char* const zu_lang_text =
    "Der in das Editierfeld eingesetzte Text\n(ev. zusammen mit dem Text hinter dem Editierfeld) ist so lang, dass "
    "die maximale Zeilenlänge überschritten wird\n\nDadurch können Fehler entstehen !!!\n\nLöschen Sie Text oder "
    "ändern Sie die Zeilenlänge von Zebo-Ed im Menü 'Einstellungen'";

std::string inhalt_fuer(std::string_view text, feldtext_modus modus) {
    switch (modus) {
        case feldtext_modus::datei: return "\"" + std::string(text) + "\"";
        case feldtext_modus::datei_fortsetzung: return std::string(text) + "\";";
        default: return std::string(text);
    }
}

// Writes `neu` as the whole text of line i (cut at L, with the message).
void schreibe_zeile(int id, std::int64_t i, std::string neu) {
    const auto l = static_cast<std::size_t>(tabelle().zeilen_laenge);
    // Measured before the cut: only non-blank text at or past the line length warns; trailing
    // blanks are cut silently.
    const bool zu_lang = neu.find_last_not_of(' ') != std::string::npos && neu.find_last_not_of(' ') >= l;
    if (neu.size() > l) neu.resize(l);
    const std::size_t letzt = neu.find_last_not_of(' ');
    zeile z = zeile_von(id, i);
    // The whole row is blanked first, so old characters beyond the new text vanish.
    std::string(l, ' ').copy(z, l);
    neu.copy(z, neu.size());
    // An all-blank line gets last position -1.
    setze_letztpos(id, i, letzt == std::string::npos ? -1 : static_cast<std::int32_t>(letzt));
    if (zu_lang) warnung(zu_lang_text);
}

}  // namespace

int setze_feldtext(int id, std::int64_t i, std::int32_t erste_spalte, std::string_view text, feldtext_modus modus) {
    if (!ist_offen(id) || i < 0 || i > letzte_zeile_von(id) || erste_spalte < 1) return 0;
    const std::string alt = zeile_als_text(id, i);
    const auto e = static_cast<std::size_t>(erste_spalte);
    // erste_spalte is the column right after '[', so the '[' must stand at erste_spalte - 1.
    if (e > alt.size() || alt[e - 1] != '[') return 0;
    const std::size_t r = alt.find(']', e);
    if (r == std::string::npos) return 0;
    std::size_t rest = r + 1;  // what stands behind the field
    bool semikolon = false;
    // In the datei_fortsetzung mode the inserted text brings its own ";", so none is taken from
    // behind the field.
    if (modus == feldtext_modus::text || modus == feldtext_modus::datei) {
        // The statement's ";" behind the field (after blanks, if any) goes right after "]".
        const std::size_t k = alt.find_first_not_of(' ', rest);
        if (k != std::string::npos && alt[k] == ';') {
            semikolon = true;
            rest = k + 1;
        }
    }
    std::string hinten = alt.substr(rest);
    std::string neu = alt.substr(0, e) + inhalt_fuer(text, modus) + "]" + (semikolon ? ";" : "");
    // The text behind keeps its column: blanks fill a narrower field, a wider one uses up blanks.
    if (neu.size() < rest) {
        neu.append(rest - neu.size(), ' ');
    } else {
        std::size_t ueber = neu.size() - rest;
        // A wider field uses up one leading blank of the rest per extra character; when they run
        // out, the rest moves right.
        while (ueber > 0 && !hinten.empty() && hinten.front() == ' ') {
            hinten.erase(0, 1);
            --ueber;
        }
    }
    schreibe_zeile(id, i, neu + hinten);
    const auto& t = tabelle();
    // Only in mask mode are the field entries and the drawn line renewed.
    if (t.slots[id].maskenmodus != 0) {
        sorge_fuer_feldtabelle(id);
        erneuere_feldzeile(id, i);
        zeilen_maler(id, i, i);
    }
    // A change flag of 0 becomes 1; other values stay.
    if (t.slots[id].geaendert == 0) tabelle().slots[id].geaendert = 1;
    // The warning depends only on the inserted text being exactly "fix".
    if (text == "fix")
        warnung("Beim Format FIX müssen Sie auch die FELD-Anweisung schreiben\nÖffnen Sie dazu die nachfolgende Box");
    return 1;
}

bool leere_feld_am_cursor(int id) {
    if (!ist_offen(id)) return false;
    sorge_fuer_feldtabelle(id);
    const AktuelleWerte& a = tabelle().akt;
    const int k = a.crs_zeile <= letzte_zeile_von(id) ? finde_feld(id, a.crs_zeile, a.crs_spalte + 1, 0, 1) : -1;
    if (k < 0) {
        warnung("Cursor nicht in Editierfeld");
        return false;
    }
    const eingabe_feld f = eingabefelder()[static_cast<std::size_t>(k)];
    // The field gets a single blank, and the caret goes to the column before its first one.
    setze_feldtext(id, f.zeile, f.erste_spalte, " ", feldtext_modus::text);
    setze_cursor(id, f.zeile, f.erste_spalte - 1, sicht::bleibt(true));
    return true;
}

}  // namespace zebo::masken
