// The two code pages of the workbench: OEM (code page 850, "ASCII-Code") and
// ANSI (code page 1252). Text in windows and files is single bytes in one of
// them; strings shown in boxes, menus and dialogs are UTF-8.
//
// The byte-to-byte conversions behave like the classic platform conversions:
// a character that exists in the target page maps exactly, everything else
// gets a best fit (box drawing becomes "+", "-", "|", shades "#", letters
// their base letter, see zeichensatz.cpp for the full list), and what has no
// sensible fit becomes "?". All conversions are table lookups; the tables are
// computed at compile time.
#pragma once

#include <string>
#include <string_view>

namespace zebo {

// --- single characters
char32_t oem_unicode(unsigned char zeichen);
char32_t ansi_unicode(unsigned char zeichen);

// The byte of `zeichen` in the code page, or -1 when the page lacks it.
int unicode_nach_oem(char32_t zeichen);
int unicode_nach_ansi(char32_t zeichen);

unsigned char oem_nach_ansi_zeichen(unsigned char zeichen);
unsigned char ansi_nach_oem_zeichen(unsigned char zeichen);

// --- whole texts, in place, byte for byte (the length never changes)
void oem_nach_ansi(std::string& text);
void ansi_nach_oem(std::string& text);

// --- the boundary to UTF-8 (boxes, menus, dialogs, drawing)
std::string oem_nach_utf8(std::string_view text);
std::string ansi_nach_utf8(std::string_view text);
std::string text_nach_utf8(std::string_view text, bool ansi);

// A character the code page lacks, and every malformed UTF-8 byte, becomes "?".
std::string utf8_nach_oem(std::string_view text);
std::string utf8_nach_ansi(std::string_view text);
std::string utf8_nach_text(std::string_view text, bool ansi);
// Decodes one UTF-8 character at text[pos] and advances pos. A malformed
// sequence (bad lead byte, missing continuation, overlong form, surrogate,
// beyond U+10FFFF) consumes one byte and yields no character (-1).
long lies_utf8_zeichen(std::string_view text, std::size_t& pos);

// --- the marker characters of the character mode
struct marker_werte {
    unsigned char knopf_zeichen;           // button or picture
    unsigned char maskenzeile_zeichen;     // line with framed input fields
    unsigned char bereich_anfang_zeichen;  // a shaded mask region begins
    unsigned char bereich_ende_zeichen;    // a shaded mask region ends
    unsigned char schattier_zeichen;       // shading, page breaks, graph delimiters
};

// OEM: 157, 173, 248, 168, 246. ANSI: the OEM values passed through
// oem_nach_ansi_zeichen, except the shading marker, which is fixed at 247.
marker_werte marker_fuer(bool ansi);

}  // namespace zebo
