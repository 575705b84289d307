/*
 * Holds the single FormatWerte instance for the run and reads the numbers typed into the
 * formatting dialogs.
 */
#include "editing/format_werte.h"

#include <charconv>
#include <cstring>

namespace zebo::editieren {

namespace {
FormatWerte werte;
}

FormatWerte& format_werte() { return werte; }

void format_werte_zuruecksetzen() { werte = {}; }

bool ist_umbruch_zeichen(unsigned char c, bool dehnen, bool beim_formatieren) {
    if (c == ' ') return true;
    if (!dehnen || c == 0) return false;
    // strchr also matches the terminating NUL, so c == 0 is turned away above.
    if (std::strchr("*+-<=>", c)) return true;
    return beim_formatieren && std::strchr("!:;?", c);
}

std::optional<int> lies_zahl(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int w = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), w);
    // Fails on empty text, unreadable or out-of-range numbers and trailing rest: " 12 " gives 12,
    // "12a" and "1 2" fail.
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return w;
}

bool lies_positive_zahl(std::string_view text, int& wert) {
    const auto w = lies_zahl(text);
    if (!w || *w < 1) return false;
    wert = *w;
    return true;
}

}  // namespace zebo::editieren
