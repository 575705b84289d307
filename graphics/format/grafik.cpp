/*
 * Derives the sizes a graph header implies and gives numbered access to the 18 header fields. The
 * `felder` table maps a field number to its member in block order, and `namen` holds the matching
 * names. `groessen_von` turns the counts and the type into the row count and the capacities for
 * points, row names, label records, 32-integer records, free texts and arrows, which `lies_block`
 * uses to size its vectors.
 */
#include "graphics/format/grafik.h"

#include <algorithm>

namespace zebo::grafik {

namespace {

// Index i is the i-th number of the block header, so reordering this table changes which value
// lands in which field.
constexpr std::array<int grafik_kopf::*, kopf_anzahl> felder{
    &grafik_kopf::grafik_typ,       &grafik_kopf::titel_zahl,      &grafik_kopf::spaltennamen_da,
    &grafik_kopf::zeilennamen_da,   &grafik_kopf::zeilen_zahl,     &grafik_kopf::spalten_zahl,
    &grafik_kopf::zusatz_code,      &grafik_kopf::vertauscht,      &grafik_kopf::zusatz_schalter,
    &grafik_kopf::y_spalte,         &grafik_kopf::position_nr,     &grafik_kopf::gruppen_zahl,
    &grafik_kopf::optionen_zahl,    &grafik_kopf::zweite_matrix_da, &grafik_kopf::zweites_system_da,
    &grafik_kopf::symbolspalte_da,  &grafik_kopf::ansicht_da,      &grafik_kopf::wertezeilen_zahl};

// Same order as `felder`.
constexpr std::array<const char*, kopf_anzahl> namen{
    "grafik_typ",   "titel_zahl",       "spaltennamen_da",   "zeilennamen_da",   "zeilen_zahl",
    "spalten_zahl", "zusatz_code",      "vertauscht",        "zusatz_schalter",  "y_spalte",
    "position_nr",  "gruppen_zahl",     "optionen_zahl",     "zweite_matrix_da", "zweites_system_da",
    "symbolspalte_da", "ansicht_da",    "wertezeilen_zahl"};

bool hat_viele_punkt_plaetze(int typ) {
    return typ == 1 || typ == 2 || typ == 11 || typ == 15 || typ == 16 || typ == 17;
}

}  // namespace

// i is not checked and must lie in 0..kopf_anzahl-1.
int& kopf_feld(grafik_kopf& k, int i) { return k.*felder[static_cast<std::size_t>(i)]; }
int kopf_feld(const grafik_kopf& k, int i) { return k.*felder[static_cast<std::size_t>(i)]; }
const char* kopf_feld_name(int i) { return namen[static_cast<std::size_t>(i)]; }

grafik_groessen groessen_von(const grafik_kopf& k) {
    grafik_groessen g;
    const std::int64_t r = k.zeilen_zahl, s = k.spalten_zahl;
    const int typ = k.grafik_typ;
    // Worked example: r=5, s=4, type 6, titel_zahl 2, wertezeilen_zahl 0 gives punkte 20, zeilen
    // 5, transponierbar true, row-name capacity 5, punkt_plaetze 30, b 61, beschriftungen 85,
    // objekte 58, 24 free texts and 24 arrows.
    g.punkte = r * s;
    g.zeilen = k.wertezeilen_zahl > 0 ? k.wertezeilen_zahl : r;
    g.zu_gross = r > max_matrix || g.zeilen > max_matrix || s > max_matrix;
    const bool typ_transponierbar = (typ == 6 || typ == 7 || typ == 8 || typ == 10) && r >= 2 && s >= 2;
    g.transponierbar = !g.zu_gross && (k.vertauscht == 1 || typ_transponierbar);
    // Type 0 leaves point places and row-name capacity at 0, so b is titel_zahl + 4, but at least
    // 12.
    if (typ != 0) {
        g.zeilennamen_kapazitaet = g.transponierbar ? std::max(r, s) : r;
        // The extra value rows raise the capacity, and 2 is added after the maximum.
        if (k.wertezeilen_zahl > 0) g.zeilennamen_kapazitaet = std::max<std::int64_t>(g.zeilennamen_kapazitaet, k.wertezeilen_zahl) + 2;
        if (g.punkte >= 91)
            g.punkt_plaetze = g.punkte;
        else
            g.punkt_plaetze = hat_viele_punkt_plaetze(typ) ? 91 : std::max<std::int64_t>(g.punkte, 30);
    }
    const std::int64_t b =
        std::max<std::int64_t>(g.punkt_plaetze + g.punkte + g.zeilennamen_kapazitaet + k.titel_zahl + 4, 12);
    g.beschriftungen = b + (typ == 0 ? 96 : 24);
    g.objekte = std::max<std::int64_t>(b - k.titel_zahl - 1, 12);
    g.freie_text_plaetze = typ == 0 ? 96 : 24;
    // Type 14 adds one arrow place per row and type 18 one per point.
    g.pfeil_plaetze = typ == 0 ? 96 : typ == 14 ? 24 + r : typ == 18 ? 24 + g.punkte : 24;
    return g;
}

}  // namespace zebo::grafik
