// Graphs of every chart type with a view state, as the graphics editor
// would hold them: the table of the round trips.
#pragma once

#include <vector>

#include "graphics/format/grafik.h"

namespace zebo::grafik::test {

// Type 5 is not in the list, so no example of it is built here.
inline const std::vector<int> alle_typen = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

inline grafik beispiel(int typ) {
    grafik g;
    grafik_kopf& k = g.kopf;
    k.grafik_typ = typ;
    // Type 0 has no rows and no columns, type 18 has 3 rows and type 4 has 1 column. Every other
    // type is 4 by 3.
    const int r = typ == 0 ? 0 : typ == 18 ? 3 : 4;
    const int s = typ == 0 ? 0 : typ == 4 ? 1 : 3;
    k.zeilen_zahl = r;
    k.spalten_zahl = s;
    k.ansicht_da = 1;
    k.optionen_zahl = optionen_anzahl;
    // The options get a mixed-sign pattern from -3 to 9. For example, i = 2 gives 14 % 13 - 3 =
    // -2.
    for (int i = 0; i < optionen_anzahl; ++i) g.optionen[static_cast<std::size_t>(i)] = (i * 7) % 13 - 3;
    // Only types 1 and 12 set the 3D font option, and that option decides at the end whether an
    // object is placed.
    g.optionen[option_3d_schrift] = typ == 1 || typ == 12 ? 1 : 0;
    if (typ != 0) {
        k.titel_zahl = 2;
        g.titel = {"Umsatz nach Regionen", "Quelle: Erhebung 2026 \xe4\xf6\xfc"};
        k.spaltennamen_da = 1;
        k.zeilennamen_da = 1;
        k.zusatz_code = typ == 9 ? 39 : 0;
        for (int j = 0; j < s; ++j) g.spalten_namen.push_back("Var" + std::to_string(j + 1));
        // Type 9 gets numeric row names "10", "20" and so on; all other types get "Zeile n".
        for (int i = 0; i < r; ++i) g.zeilen_namen.push_back(typ == 9 ? std::to_string(10 * (i + 1)) : "Zeile " + std::to_string(i + 1));
        for (int i = 0; i < r; ++i) {
            // Each row is at least 3 values wide, even for type 4 with s = 1. All values are
            // multiples of 1/16, e.g. i = 0, j = 2 gives 1.25 - 1.0 + 0.0625 = 0.3125.
            std::vector<double> zeile(static_cast<std::size_t>(std::max(s, 3)), 0.0);
            for (int j = 0; j < s; ++j) zeile[static_cast<std::size_t>(j)] = (i + 1) * 1.25 - j * 0.5 + (j == 2 ? 0.0625 : 0);
            g.werte.push_back(zeile);
        }
        if (s >= 2) g.werte[1][1] = kein_wert;
        g.punkt_liste1.assign(static_cast<std::size_t>(r * s), -2);
        // 4000000000 is larger than any 32-bit int value, so the second list needs its unsigned
        // range.
        g.punkt_liste2.assign(static_cast<std::size_t>(r * s), 4000000000u);
        if (r * s > 0) g.punkt_liste1[0] = 17;
    }
    if (typ == 13) {
        k.gruppen_zahl = 2;
        // Type 13 has two groups of two, and its three column names are replaced by two group
        // names.
        g.gruppen = {2, 2};
        g.spalten_namen = {"Gruppe A", "Gruppe B"};
    }
    if (typ >= 1 && typ <= 3) {
        k.zweites_system_da = 1;
        // For s = 3, the indices 0, 4 and 8 put 1.0 on the diagonal of the 3 by 3 matrix. The
        // other entries are 0.25 * i.
        for (int i = 0; i < s * s; ++i) g.system2.push_back(i % 4 == 0 ? 1.0 : 0.25 * i);
    }
    if (typ == 11) {
        k.zweites_system_da = 1;  // werte2 is a copy of werte
        k.symbolspalte_da = 1;
        k.y_spalte = 2;
        g.werte2 = g.werte;
    }
    if (typ == 12) k.y_spalte = 3;
    if (typ == 16) g.kurven_parameter = {{1.5, -0.25, 3, 1e-05}};
    if (typ == 17)
        for (int i = 0; i < r; ++i) g.kurven_parameter.push_back({1.0 * i, 2.5, -1, 0.125});
    if (typ == 18) {
        k.zweite_matrix_da = 1;
        for (int i = 0; i < r; ++i) g.werte2.push_back({0.01 * (i + 1), 0.05, 0.001, });
    }
    // The sizes come from the finished header, so every header field must be set before this line.
    // Index 3 must also exist, so at least 4 labels are needed.
    const grafik_groessen gg = groessen_von(k);
    g.beschriftung.assign(static_cast<std::size_t>(gg.beschriftungen), beschriftungs_satz{});
    g.zusatz_objekte.assign(static_cast<std::size_t>(gg.objekte), objekt_satz{});
    g.beschriftung[0] = {12, 34, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0};
    g.beschriftung[3] = {-5, 80, 1, 2, 3, 4, 1, 5, 1, 1, 0, 9};  // kind 5
    g.beschriftung.back() = {1, 2, 3, 4, 5, 6, 1, 3, 9, 10, 11, 12};
    if (g.optionen[option_3d_schrift] == 1) {
        objekt_satz o{};
        // The object holds values -4 through 27 before its placed flag is set to 1. It goes into
        // index 2, so at least 3 objects are needed.
        for (int i = 0; i < 32; ++i) o[static_cast<std::size_t>(i)] = i - 4;
        o[satz_platziert] = 1;
        g.zusatz_objekte[2] = o;
    }
    g.freie_texte = {{"Signifikant (p < 0.05)", 120, 340, 1}, {"Anmerkung \xfc", -10, 20, 0}};
    g.pfeile.push_back({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    g.pfeile.push_back({});
    // Type 0 has no selection; every other type selects items 1 and 3.
    g.auswahl = typ == 0 ? std::vector<int>{} : std::vector<int>{1, 3};
    g.schrift = {{{"Arial", 0x0000ff}, {"Times New Roman", 0x102030}, {"Courier", 0}, {"Gr\xfc" "n Sans", 0xffffff}}};
    return g;
}

}  // namespace zebo::grafik::test
