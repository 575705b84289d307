/*
 * Shows and hides result parts kept in files next to the result's file. zeige_ergebnis_teil reads
 * the part's file into the text two lines below the button and turns the button's "s" into "t";
 * verberge_ergebnis_teil deletes those lines down to the end line and turns it back. In a result
 * without the write lock, ergebnis_knopf_runter keeps a press on a kind 21 or 22 button in one
 * static for all windows and draws it pressed. ergebnis_knopf_hoch runs its action only when the
 * release comes in the same window.
 */
#include "masks/ergebnis_teile.h"

#include <sys/stat.h>

#include "dienste/meldungen.h"
#include "masks/knopf.h"
#include "masks/knopf_aktion.h"
#include "masks/knopf_ziffer.h"
#include "masks/masken_malen.h"
#include "masks/marker.h"
#include "masks/schreibsperre.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

const char* const label_zeige = " Zeige Ausgabe:";
const char* const label_verberge = " Verberge Ausgabe:";

std::string teil_datei(const knopf_stelle& s, int n) {
    // The part's file is the window's file name, a '.', and n coded as a button number.
    return tabelle().slots[s.id].dateiname + "." + kodiere_knopfziffer(n);
}

bool existiert(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The button's letter, and its label where the old one stood (what follows the label stays).
void setze_knopf(const knopf_stelle& s, char buchstabe, const std::string& alt, const std::string& neu) {
    std::string t = zeile_als_text(s.id, s.zeile);
    // The letter sits at marker column + 3; a shorter line is padded with blanks first.
    const auto k = static_cast<std::size_t>(s.spalte) + 3;
    if (t.size() <= k) t.resize(k + 1, ' ');
    t[k] = buchstabe;
    std::string rest = t.substr(k + 1);
    // If the old label follows the letter it is swapped for the new one and what came after stays;
    // otherwise all that followed the letter goes.
    if (rest.rfind(alt, 0) == 0) rest.erase(0, alt.size());
    else rest.clear();
    ersetze_zeile(s.id, s.zeile, t.substr(0, k + 1) + neu + rest);
}

std::int64_t teil_ende(int id, std::int64_t ab) {
    const unsigned char schattier = marker().schattier_zeichen;
    for (std::int64_t i = ab; i <= letzte_zeile_von(id); ++i)
        if (letztpos_von(id, i) == 1 && static_cast<unsigned char>(zeichen_an(id, i, 1)) == schattier) return i;
    return -1;
}

std::optional<knopf_klick>& gedrueckt() {
    static std::optional<knopf_klick> k;
    return k;
}

}  // namespace

bool ergebnis_knopf_runter(int id) {
    const auto& t = tabelle();
    gedrueckt().reset();
    // A press counts only without the write lock and outside data entry.
    if (t.schreibsperre || t.dateneingabe_modus || !ist_offen(id)) return false;
    const std::int64_t i = t.akt.crs_zeile;
    const std::string text = zeile_als_text(id, i);
    const auto treffer = treffe_knopf(text, t.akt.crs_spalte, marker().knopf_zeichen);
    if (!treffer || (treffer->art != 21 && treffer->art != 22)) return false;
    gedrueckt() = knopf_klick{treffer->art, id, i, treffer->spalte, bitmap_nach_aktion(treffer->art)};
    male_knopf(id, i, treffer->spalte, true);
    return true;
}

bool ergebnis_knopf_hoch(int id) {
    // A release with no stored press, or in another window, is not taken and leaves a stored press
    // as it is.
    if (!gedrueckt() || gedrueckt()->id != id) return false;
    const knopf_klick k = *gedrueckt();
    // The press is cleared before the action runs.
    gedrueckt().reset();
    prm_knopf_aktion(k);
    return true;
}

void zeige_ergebnis_teil(const knopf_stelle& s) {
    const auto n = knopfziffer_von(s);
    if (!n) return;
    auto zeilen = lies_text_datei(teil_datei(s, *n));
    if (!zeilen) {
        warnung("\nDatei fuer diesen Ergebnis-Ausschnitt existiert nicht mehr");
        return;
    }
    in_zeichenmodus(*zeilen);
    setze_knopf(s, 't', label_zeige, label_verberge);
    // Line s.zeile + 2 needs a line after the button, so one is appended when the button stands on
    // the last line.
    const bool eingefuegt = (s.zeile < letzte_zeile_von(s.id) || haenge_zeile_an(s.id) >= 0) &&
                            fuege_text_zeilen_ein(s.id, s.zeile + 2, *zeilen);
    // The button is switched before inserting and switched back when the line could not be
    // appended or the insert failed.
    if (!eingefuegt) setze_knopf(s, 's', label_verberge, label_zeige);
    setze_schreibsperre(s.id, false);
    nach_zeilen_aenderung(s.id);
}

void verberge_ergebnis_teil(const knopf_stelle& s) {
    const auto n = knopfziffer_von(s);
    if (!n) return;
    // The end line is looked for from two lines below the button on, where the shown part begins.
    const std::int64_t ende = teil_ende(s.id, s.zeile + 2);
    // Without its end line the part has no bounds: nothing is deleted.
    if (!existiert(teil_datei(s, *n)) || ende < 0) {
        warnung("\n\"Verberge Ausgabe\" nicht möglich\nDatei für diesen Ergebnis-Ausschnitt existiert nicht mehr");
        return;
    }
    setze_knopf(s, 's', label_verberge, label_zeige);
    entferne_text_zeilen(s.id, s.zeile + 2, ende);
    setze_schreibsperre(s.id, false);
    nach_zeilen_aenderung(s.id);
}

}  // namespace zebo::masken
