/*
 * Connects the entry mask with its text window. pruefe_fenster_maske checks the window's lines
 * and, on success, fills the shared zustand() with the mask, its field positions and the window
 * id. The field functions use these to read and write the form directly in the window's text. The
 * generated program is written through schreibe_neu, and ist_geschuetzt tells which lines of the
 * mask window are protected.
 */
#include "dataentry/fenster_maske.h"

#include "dataentry/programm_text.h"
#include "dataentry/datendatei.h"
#include "dataentry/zustand.h"
#include "dienste/meldungen.h"
#include "textwin/fenster_tabelle.h"
#include "textwin/text_fenster.h"
#include "zeichensatz/ascii.h"

namespace zebo::dateneingabe {

namespace {

void schreibe_zeile(int id, std::int64_t i, const std::string& text) {
    schreibe_an(id, i, 0, text);
    // The last position is the index of the last character, -1 for an empty line.
    setze_letztpos(id, i, static_cast<std::int32_t>(text.size()) - 1);
    zeilen_maler(id, i, i);
}

}  // namespace

std::vector<std::string> fenster_zeilen(int id) {
    std::vector<std::string> z;
    const std::int64_t letzte = letzte_zeile_von(id);
    z.reserve(static_cast<std::size_t>(letzte + 1));
    for (std::int64_t i = 0; i <= letzte; ++i) z.push_back(zeile_als_text(id, i));
    return z;
}

bool pruefe_fenster_maske(int id, pruef_anlass anlass) {
    std::vector<std::string> zeilen = fenster_zeilen(id);
    // Changed lines are found against this copy, so only they are written back and repainted.
    const std::vector<std::string> vorher = zeilen;
    eingabe_maske m;
    std::vector<feld_ort> felder;
    const bool gut = pruefe_maske(zeilen, tabelle().zeilen_laenge, anlass, m, felder);
    // The widths corrected so far stay corrected, even when a later check failed.
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i] != vorher[i]) schreibe_zeile(id, static_cast<std::int64_t>(i), zeilen[i]);
    // On failure the shared state is left as it was, so a mask loaded before stays in force.
    if (!gut) return false;
    EingabeZustand& z = zustand();
    z.maske = std::move(m);
    z.felder = std::move(felder);
    z.fenster = id;
    z.geladen = true;
    leere_wertepuffer();
    return true;
}

std::string mit_crlf(const std::string& text) {
    std::string t;
    t.reserve(text.size() + text.size() / 40);
    for (char c : text) {
        if (c == '\n') t += '\r';
        t += c;
    }
    return t;
}

bool schreibe_programm_datei(const eingabe_maske& m) {
    if (schreibe_neu(m.zeboprogramm, mit_crlf(programm_text(m)))) return true;
    warnung("Kann Datei nicht oeffnen:\n\n" + m.zeboprogramm);
    return false;
}

std::string feld_text(std::size_t k) {
    const EingabeZustand& z = zustand();
    if (k >= z.felder.size()) return {};
    const feld_ort& f = z.felder[k];
    std::string t;
    // Columns spalte and spalte + breite + 1 hold the brackets and are not read.
    for (int s = 1; s <= f.breite; ++s) t += zeichen_an(z.fenster, f.zeile, f.spalte + s);
    return t;
}

void setze_feld_text(std::size_t k, const std::string& text) {
    const EingabeZustand& z = zustand();
    if (k >= z.felder.size()) return;
    const feld_ort& f = z.felder[k];
    // Cutting and padding to the width keeps "]" in place and clears what an earlier, longer text
    // left.
    std::string t = text.substr(0, static_cast<std::size_t>(f.breite));
    t.resize(static_cast<std::size_t>(f.breite), ' ');
    schreibe_an(z.fenster, f.zeile, f.spalte + 1, t);
    zeilen_maler(z.fenster, f.zeile, f.zeile);
}

void leere_felder() {
    for (std::size_t k = 0; k < zustand().felder.size(); ++k) setze_feld_text(k, "");
}

int feld_am_cursor() {
    const EingabeZustand& z = zustand();
    if (!z.geladen || tabelle().aktives_fenster != z.fenster) return -1;
    const AktuelleWerte& a = tabelle().akt;
    const int p = a.crs_spalte + 1;
    for (std::size_t k = 0; k < z.felder.size(); ++k) {
        const feld_ort& f = z.felder[k];
        // The column of "]" also counts, so Return and Backspace still work after a field is typed
        // full.
        if (f.zeile == a.crs_zeile && p > f.spalte && p <= f.spalte + f.breite + 1) return static_cast<int>(k);
    }
    return -1;
}

void gehe_zu_feld(std::size_t k) {
    const EingabeZustand& z = zustand();
    if (k >= z.felder.size()) return;
    const feld_ort& f = z.felder[k];
    // Column spalte counted from 0 is column spalte + 1 counted from 1, the field's first
    // character.
    setze_cursor(z.fenster, f.zeile, f.spalte, sicht::mit_abstand(4));
}

bool ist_geschuetzt(int id, long zeile) {
    if (id < 0 || id != tabelle().eingabemasken_slot || zeile < 0) return false;
    const std::int64_t letzte = letzte_zeile_von(id);
    for (std::int64_t i = 0; i <= letzte; ++i)
        if (klein(zeile_als_text(id, i)).find("eingabemaske.ende") != std::string::npos) return zeile <= i;
    // Without its end keyword the whole mask is protected.
    return true;
}

}  // namespace zebo::dateneingabe
