#include "masks/klick.h"

#include "dienste/meldungen.h"
#include "dienste/rahmen_dienste.h"
#include "masks/knopf.h"
#include "masks/marker.h"
#include "masks/masken_malen.h"
#include "textwin/ansicht.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

namespace {

std::optional<knopf_klick>& gedrueckt() {
    static std::optional<knopf_klick> k;
    return k;
}

bool strg_gehalten() {
    return ansicht::zustand().strg || (plattform::modifikatoren() & plattform::MOD_STRG) != 0;
}

// The half of an "r" button that a kind names (20 = the back half).
int haelfte_von(int art) { return art == art_runter ? 1 : 0; }

}  // namespace

const std::optional<knopf_klick>& gedrueckter_knopf() { return gedrueckt(); }
void vergiss_gedrueckten_knopf() { gedrueckt().reset(); }

bool knopf_runter(int id) {
    const auto& t = tabelle();
    if (!t.schreibsperre || t.dateneingabe_modus) return false;
    const std::int64_t i = t.akt.crs_zeile;
    const std::string text = zeile_als_text(id, i);
    const auto treffer = treffe_knopf(text, t.akt.crs_spalte, marker().knopf_zeichen);
    if (!treffer) return false;
    const std::string name = knopf_name(treffer->art);
    if (rahmen_fenster() && !name.empty()) plattform::statusleiste_text(rahmen_fenster(), name);
    if (strg_gehalten()) {
        // Ctrl asks what the button does; it does not act.
        const std::string hilfe = knopf_hilfe(treffer->art);
        if (!hilfe.empty()) warnung(hilfe);
        return true;
    }
    gedrueckt() = knopf_klick{treffer->art, id, i, treffer->spalte, bitmap_nach_aktion(treffer->art)};
    male_knopf(id, i, treffer->spalte, true, haelfte_von(treffer->art));
    return true;
}

std::optional<knopf_klick> naechster_tabellen_knopf(int id, std::int64_t zeile) {
    const unsigned char kz = marker().knopf_zeichen;
    for (std::int64_t i = zeile + 1; i <= letzte_zeile_von(id); ++i) {
        const std::string text = zeile_als_text(id, i);
        for (int m : knopf_spalten)
            if (ist_knopf(text, m, kz) && text.size() > static_cast<std::size_t>(m + 3) && text[m + 3] == 'k')
                return knopf_klick{art_tabellenvariable, id, i, m, bitmap_nach_aktion(art_tabellenvariable)};
    }
    return std::nullopt;
}

bool knopf_hoch(int id) {
    if (!gedrueckt() || gedrueckt()->id != id) return false;
    const knopf_klick k = *gedrueckt();
    gedrueckt().reset();
    const bool gehandelt = teile::knopf_aktion(k);
    if (gehandelt && k.art == art_variablen) {
        // The variable selection is followed by the table variables of the next "k" button.
        if (const auto tab = naechster_tabellen_knopf(id, k.zeile)) teile::knopf_aktion(*tab);
    }
    // Without an action (or after kind 7) the button shows its normal image again.
    if (!gehandelt || k.art == art_variablen) male_knopf(id, k.zeile, k.spalte, false, haelfte_von(k.art));
    return true;
}

}  // namespace zebo::masken
