/*
 * Guards that the mark operations call before they act. They check whether a mark exists, whether
 * it lies in a window other than the active one (asking or warning, with the other window's file
 * name), whether lines lie outside protected ranges, and whether marking is locked. Each guard
 * shows its own message and returns false when the operation must not go on.
 */
#include "editing/pruefungen.h"

#include "dienste/meldungen.h"
#include "dienste/teile.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::editieren {

namespace {

std::string in_anderem_fenster(int fenster, const std::string& name) {
    return name + " ist in anderem Fenster:\n" + tabelle().slots[fenster].dateiname;
}

}  // namespace

bool markierung_pruefen(bool gueltig, const std::string& name) {
    if (!gueltig) warnung("Kein " + name + " vorhanden");
    return gueltig;
}

bool anderes_fenster_fragen(int fenster, int aktiv, const std::string& name, bool verschieben) {
    if (fenster == aktiv) return true;
    std::string text = in_anderem_fenster(fenster, name);
    if (verschieben) text += "\n\nBeim Verschieben wird der Ursprung geloescht";
    text += "\n\nWollen Sie trotzdem die gewuenschte Operation ausfuehren ?";
    // Only Yes goes on; any other answer gives false.
    return frage(text) == plattform::ID_JA;
}

bool anderes_fenster_warnen(int fenster, int aktiv, const std::string& name) {
    if (fenster == aktiv) return true;
    warnung(in_anderem_fenster(fenster, name));
    return false;
}

bool ausserhalb_geschuetzt(int fenster, long von, long bis) {
    // Lines are checked one by one: the first protected line warns once and ends the check. An
    // empty range (von > bis) passes.
    for (long i = von; i <= bis; ++i)
        if (teile::ist_geschuetzt(fenster, i)) {
            warnung("In diesem Bereich ist diese Funktion nicht möglich.");
            return false;
        }
    return true;
}

bool markieren_gesperrt() {
    const auto& t = tabelle();
    return t.schreibsperre || t.dateneingabe_modus;
}

}  // namespace zebo::editieren
