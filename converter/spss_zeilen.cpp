/*
 * Recognises the lines of the SPSS dictionary listing with one blank-separated tokenizer; the
 * layout value chooses where a variable line keeps its position, in the token found from column 70
 * on up to 11.5 or in parentheses from 12.0, and both take the label from after the name through
 * column 69.
 */
#include "converter/spss_zeilen.h"

#include "converter/zahlen.h"
#include "zeichensatz/ascii.h"

namespace zebo::konverter {
namespace {

// The last column that belongs to a label.
constexpr std::size_t letzte_labelspalte = 69;
constexpr std::size_t positionsspalte = 70;

// Text from anfang through column 69, blanks kept: from column 9 of a 100-byte line that is 61
// bytes, and empty when anfang lies past 69 or past the line.
std::string label_ab(std::string_view zeile, std::size_t anfang) {
    if (anfang > letzte_labelspalte || anfang >= zeile.size()) return {};
    const std::size_t ende = std::min(zeile.size(), letzte_labelspalte + 1);
    return std::string(zeile.substr(anfang, ende - anfang));
}

std::optional<variablen_zeile> bis_11_5(std::string_view zeile) {
    const token position = lies_token(zeile, positionsspalte);
    if (position.text.empty() || als_ganzzahl(position.text) == 0) return std::nullopt;
    const token name = lies_token(zeile, 0);
    return variablen_zeile{std::string(name.text), label_ab(zeile, name.ende + 1)};
}

std::optional<variablen_zeile> ab_12(std::string_view zeile) {
    const token name = lies_token(zeile, 0);
    // A line that ends at the name holds no position.
    if (name.ende >= zeile.size()) return std::nullopt;
    const auto auf = zeile.find('(', name.ende);
    if (auf == std::string_view::npos) return std::nullopt;
    const auto zu = zeile.find(')', auf + 1);
    if (zu == std::string_view::npos) return std::nullopt;
    if (als_ganzzahl(zeile.substr(auf + 1, zu - auf - 1)) == 0) return std::nullopt;
    return variablen_zeile{std::string(name.text), label_ab(zeile, zu + 1)};
}

}  // namespace

// On "  AB CD" from column 0 the token is AB with ende 4; a blank rest gives ende length + 1, so a
// further call from there also finds nothing.
token lies_token(std::string_view zeile, std::size_t spalte, std::string_view trenner) {
    auto ist_trenner = [&](char c) { return trenner.find(c) != std::string_view::npos; };
    std::size_t i = spalte;
    while (i < zeile.size() && ist_trenner(zeile[i])) ++i;
    if (i >= zeile.size()) return {{}, zeile.size() + 1};
    std::size_t j = i;
    while (j < zeile.size() && !ist_trenner(zeile[j])) ++j;
    return {zeile.substr(i, j - i), j};
}

bool ist_wort(std::string_view text, std::string_view wort) { return gleich_ohne_gross_klein(text, wort); }

bool ist_kopfzeile(std::string_view zeile, int layout) {
    const token erstes = lies_token(zeile, 0);
    if (erstes.text.empty()) return false;
    const token zweites = lies_token(zeile, erstes.ende);
    return ist_wort(zweites.text, layout == spss_ab_12 ? "(POSITION)" : "POSITION");
}

std::optional<variablen_zeile> lies_variablen_zeile(std::string_view zeile, int layout) {
    return layout == spss_ab_12 ? ab_12(zeile) : bis_11_5(zeile);
}

std::optional<std::string_view> schreibformat(std::string_view zeile) {
    const token erstes = lies_token(zeile, 0);
    if (!ist_wort(erstes.text, "WRITE")) return std::nullopt;
    const token zweites = lies_token(zeile, erstes.ende);
    if (!ist_wort(zweites.text, "FORMAT:")) return std::nullopt;
    return lies_token(zeile, zweites.ende).text;
}

void lies_schreibformat(std::string_view format, variable& v) {
    v.typ = !format.empty() && format[0] == 'A' ? 1 : 2;
    // For F8.2 the token from column 1 with '.' as delimiter is 8, ending at 2, and the next is 2;
    // a format without decimals leaves dezimalen as it was.
    const token breite = lies_token(format, 1, ". ");
    v.breite = als_ganzzahl(breite.text);
    const token dezimalen = lies_token(format, breite.ende, ". ");
    if (!dezimalen.text.empty()) v.dezimalen = als_ganzzahl(dezimalen.text);
}

}  // namespace zebo::konverter
