/*
 * Recognises value-label lines and builds the separator that attaches each label to the variable
 * written last.
 */
#include "converter/wertelabels.h"

#include "converter/spss_zeilen.h"

namespace zebo::konverter {

bool ist_wertelabel_kopf(std::string_view zeile) {
    const token erstes = lies_token(zeile, 0);
    if (!ist_wort(erstes.text, "VALUE")) return false;
    return ist_wort(lies_token(zeile, erstes.ende).text, "LABEL");
}

std::optional<std::string> wertelabel(std::string_view zeile) {
    const token wert = lies_token(zeile, 8);
    if (wert.text.empty()) return std::nullopt;
    // A value with nothing after its delimiter still yields a label, an empty one.
    if (wert.ende + 1 >= zeile.size()) return std::string();
    return std::string(zeile.substr(wert.ende + 1));
}

std::string wertelabel_trenner(int label_zaehler) {
    return label_zaehler <= 1 ? ":\n       " : "\n      ,";
}

}  // namespace zebo::konverter
