/*
 * Reads the missing value from a listing line and turns the variable table into read-statement
 * lines. Consecutive variables with the same missing value are merged into one range.
 */
#include "converter/fehlende_werte.h"

#include "converter/spss_zeilen.h"
#include "converter/zahlen.h"

namespace zebo::konverter {

std::optional<int> fehlender_wert(std::string_view zeile) {
    const token erstes = lies_token(zeile, 0);
    if (!ist_wort(erstes.text, "MISSING")) return std::nullopt;
    const token zweites = lies_token(zeile, erstes.ende);
    if (!ist_wort(zweites.text, "VALUES:")) return std::nullopt;
    return als_ganzzahl(lies_token(zeile, zweites.ende).text);
}

std::string fehlende_werte_zeilen(const variablen_tabelle& tabelle, int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        if (tabelle[i].hat_kw != 1) continue;
        int j = i;
        while (j < n && tabelle[j + 1].hat_kw == 1 && tabelle[j + 1].kw_wert == tabelle[i].kw_wert) ++j;
        text += "\nV" + std::to_string(i);
        if (j > i) text += ':' + std::to_string(j);
        text += '(' + std::to_string(tabelle[i].kw_wert) + "=KW)";
        i = j;
    }
    return text;
}

}  // namespace zebo::konverter
