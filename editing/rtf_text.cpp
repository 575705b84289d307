#include "editing/rtf_text.h"

#include <array>

#include "zeichensatz/zeichensatz.h"

namespace zebo::editieren {

namespace {

using zeichen_tabelle = std::array<std::string, 256>;

std::string hex_zeichen(unsigned char b) {
    static constexpr char ziffern[] = "0123456789abcdef";
    return std::string("\\'") + ziffern[b >> 4] + ziffern[b & 15];
}

// RTF's \u takes a signed 16-bit number; every character of both pages lies
// in the basic plane.
std::string unicode_zeichen(char32_t c) {
    const long n = c > 32767 ? static_cast<long>(c) - 65536 : static_cast<long>(c);
    return "\\u" + std::to_string(n) + "?";
}

std::string als_rtf(char32_t c) {
    if (c == '\\' || c == '{' || c == '}') return std::string("\\") + static_cast<char>(c);
    if (c == '\t') return "\\tab ";
    if (c == 0) return " ";  // a lone zero byte from a file shows as a blank
    if (c < 0x20) return {};  // other control codes show nothing
    if (c < 0x7f) return std::string(1, static_cast<char>(c));
    const int ansi = unicode_nach_ansi(c);
    if (ansi >= 0x80) return hex_zeichen(static_cast<unsigned char>(ansi));
    return unicode_zeichen(c);
}

zeichen_tabelle baue_tabelle(bool ansi) {
    zeichen_tabelle t;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        t[b] = als_rtf(ansi ? ansi_unicode(byte) : oem_unicode(byte));
    }
    return t;
}

const zeichen_tabelle& tabelle_fuer(bool ansi) {
    static const zeichen_tabelle oem = baue_tabelle(false), an = baue_tabelle(true);
    return ansi ? an : oem;
}

}  // namespace

std::string rtf_kopf() {
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl\n"
           "{\\f0\\fmodern\\fprq1\\fcharset0 Courier New{\\*\\falt DejaVu Sans Mono};}\n"
           "{\\f1\\fmodern\\fprq1\\fcharset0 MS LineDraw{\\*\\falt DejaVu Sans Mono};}}\n"
           "\\f0{\\fs18\n";
}

void haenge_rtf_text_an(std::string& aus, std::string_view text, bool ansi) {
    const zeichen_tabelle& t = tabelle_fuer(ansi);
    bool nach_unicode = false;
    for (const char c : text) {
        const std::string& s = t[static_cast<unsigned char>(c)];
        if (s.empty()) continue;
        // Some readers drop the text right behind a \u's stand-in character up
        // to the next control word; an empty group ends that run.
        if (nach_unicode && s[0] != '\\') aus += "{}";
        aus += s;
        nach_unicode = s.size() > 2 && s[1] == 'u';
    }
    if (nach_unicode) aus += "{}";
}

void haenge_rtf_zeile_an(std::string& aus, std::string_view text, bool ansi) {
    aus += "\\par ";
    haenge_rtf_text_an(aus, text, ansi);
    aus += '\n';
}

}  // namespace zebo::editieren
