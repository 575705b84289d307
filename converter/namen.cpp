/*
 * Applies the naming rules to single texts. laengenregel trims the blanks and then keeps, cuts or
 * asks back, depending on the anpassung value. The ersetze helpers turn each listed character into
 * '.'.
 */
#include "converter/namen.h"

#include <algorithm>

namespace zebo::konverter {
namespace {

std::string gekuerzt(std::string text, int laenge) {
    // A negative length counts as 0, which leaves an empty text.
    if (laenge < 0) laenge = 0;
    if (text.size() > static_cast<std::size_t>(laenge)) text.resize(static_cast<std::size_t>(laenge));
    return text;
}

void ersetze(std::string& text, std::string_view zeichen) {
    std::replace_if(
        text.begin(), text.end(), [&](char c) { return zeichen.find(c) != std::string_view::npos; },
        '.');
}

}  // namespace

std::string ohne_randblanks(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    const auto ende = text.find_last_not_of(' ');
    return std::string(text.substr(anfang, ende - anfang + 1));
}

std::string laengenregel(std::string_view text, int namenslaenge, int anpassung,
                         namens_rueckfrage* rueckfrage) {
    std::string name = ohne_randblanks(text);
    // A name within the limit passes whatever the anpassung value is.
    if (name.size() <= static_cast<std::size_t>(std::max(namenslaenge, 0))) return name;
    if (anpassung == uebernehmen) return name;
    // Without a rueckfrage object, asking back falls through to cutting.
    if (anpassung == rueckfragen && rueckfrage) {
        // Example: limit 8 and the name "Einkommen2020" (13 characters): the answer is first cut
        // to 13, then to 8.
        const std::string antwort = gekuerzt(rueckfrage->korrigiere(name), static_cast<int>(name.size()));
        return gekuerzt(antwort, namenslaenge);
    }
    return gekuerzt(name, namenslaenge);
}

void ersetze_in_variablennamen(std::string& name) { ersetze(name, ";:+-*/<>,!=()&|~#%\"'"); }

void ersetze_in_wertelabel(std::string& label) { ersetze(label, ";,:"); }

}  // namespace zebo::konverter
