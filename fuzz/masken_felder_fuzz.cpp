// Fuzz target of the mask elements over arbitrary lines: the field scan (as
// the field table is built, with its 200 limit), the hit test of buttons in
// both code pages at every caret column, the field behind a button, and the
// button numbers. Every result must point inside its line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "masks/knopf.h"
#include "masks/knopf_ziffer.h"
#include "textwin/datei.h"

namespace {

// Aborting turns a broken property into a crash that libFuzzer reports.
void pruefe(bool bedingung) {
    if (!bedingung) std::abort();
}

// Checks only the entries from `ab`, the ones the last scan added. E.g. line "a[xy]" gives columns
// 2..3, and "[]" at the start gives first column 1 and last column 0.
void pruefe_felder(std::string_view zeile, const std::vector<zebo::eingabe_feld>& felder, std::size_t ab) {
    for (std::size_t k = ab; k < felder.size(); ++k) {
        const zebo::eingabe_feld& f = felder[k];
        pruefe(f.erste_spalte >= 1 && f.letzte_spalte >= f.erste_spalte - 1);
        pruefe(static_cast<std::size_t>(f.letzte_spalte + 1) < zeile.size());
        pruefe(zeile[static_cast<std::size_t>(f.erste_spalte - 1)] == '[');
        pruefe(zeile[static_cast<std::size_t>(f.letzte_spalte + 1)] == ']');
        for (std::int32_t s = f.erste_spalte; s <= f.letzte_spalte; ++s)
            pruefe(zeile[static_cast<std::size_t>(s)] != ']' && zeile[static_cast<std::size_t>(s)] != '[');
        // Fields of one line come left to right without overlapping.
        if (k > ab) pruefe(f.erste_spalte > felder[k - 1].letzte_spalte + 1);
    }
}

void pruefe_knoepfe(std::string_view zeile) {
    // Both button characters are tried, one for each code page.
    for (const unsigned char knopf_zeichen : {static_cast<unsigned char>(157), static_cast<unsigned char>(0xD8)}) {
        // Carets up to two columns beyond either end are tried too; a hit must lie from one column
        // left to two columns right of the caret.
        for (int crs = -2; crs <= static_cast<int>(zeile.size()) + 2; ++crs) {
            const auto t = zebo::masken::treffe_knopf(zeile, crs, knopf_zeichen);
            if (!t) continue;
            pruefe(zebo::masken::ist_knopf_spalte(t->spalte));
            pruefe(crs >= t->spalte - 1 && crs <= t->spalte + 2);
            pruefe(static_cast<std::size_t>(t->spalte) < zeile.size());
            pruefe(static_cast<unsigned char>(zeile[static_cast<std::size_t>(t->spalte)]) == knopf_zeichen);
            pruefe(t->art >= 1 && t->art <= 23 && t->art != 0);
            const int anfang = zebo::masken::feld_anfang_von(zeile, t->spalte);
            if (anfang > 0) {
                // A field start found for the button lies at least five columns to its right, just
                // after a '['.
                pruefe(anfang >= t->spalte + 5 && static_cast<std::size_t>(anfang) <= zeile.size());
                pruefe(zeile[static_cast<std::size_t>(anfang - 1)] == '[');
            }
            const std::string text = zebo::masken::feld_text_von(zeile, t->spalte);
            pruefe(text.size() <= zeile.size());
            (void)zebo::masken::feld_ist_leer(zeile, t->spalte);
            (void)zebo::masken::feld_ende_von(zeile, t->spalte);
        }
    }
}

void pruefe_ziffern(std::string_view zeile) {
    for (std::size_t k = 0; k + 1 < zeile.size(); ++k) {
        const auto n = zebo::masken::dekodiere_knopfziffer(zeile[k], zeile[k + 1]);
        if (!n) continue;
        pruefe(*n >= -15 && *n <= zebo::masken::hoechste_knopfziffer);
        // Negative numbers are only range-checked; the others must come back unchanged after
        // encoding and decoding.
        if (*n < 0) continue;
        const std::string neu = zebo::masken::kodiere_knopfziffer(*n);
        pruefe(zebo::masken::dekodiere_knopfziffer(neu[0], neu[1]) == n);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view alles(reinterpret_cast<const char*>(daten), groesse);
    std::vector<zebo::eingabe_feld> tabelle;
    std::int32_t nummer = 0;
    for (std::size_t anfang = 0; anfang <= alles.size(); ++nummer) {
        const std::size_t ende = std::min(alles.find('\n', anfang), alles.size());
        const std::string_view zeile = alles.substr(anfang, ende - anfang);
        const std::size_t vorher = tabelle.size();
        // The table grows across all lines, so the limit counts the fields of the whole input, as
        // when the field table is built.
        const std::size_t neu = zebo::felder_in_zeile(zeile, nummer, tabelle, zebo::max_eingabefelder);
        pruefe(tabelle.size() == vorher + neu && tabelle.size() <= zebo::max_eingabefelder);
        pruefe_felder(zeile, tabelle, vorher);
        pruefe_knoepfe(zeile);
        pruefe_ziffern(zeile);
        anfang = ende + 1;
    }
    return 0;
}
