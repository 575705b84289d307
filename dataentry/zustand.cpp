/*
 * Holds the single data-entry state as a function-local static reached through zustand().
 */
#include "dataentry/zustand.h"

namespace zebo::dateneingabe {

EingabeZustand& zustand() {
    static EingabeZustand z;
    return z;
}

void vergiss_maske() {
    const int felder_pro_zeile = zustand().felder_pro_zeile;
    zustand() = EingabeZustand{};
    zustand().felder_pro_zeile = felder_pro_zeile;
}

void leere_wertepuffer() {
    // Sized from the current mask's variablen_zahl plus 2 so it can be indexed by variable number,
    // so it must run after the mask is set.
    zustand().werte.assign(static_cast<std::size_t>(zustand().maske.variablen_zahl) + 2, kein_wert_im_puffer);
}

}  // namespace zebo::dateneingabe
