#include "zeichensatz/zeichensatz.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zebo {
namespace {

using unicode_tabelle = std::array<char32_t, 256>;
using byte_tabelle = std::array<unsigned char, 256>;

// Bytes 0x80..0xFF of a code page; 0x00..0x7F are ASCII in both pages.
using obere_haelfte = std::array<char32_t, 128>;

constexpr obere_haelfte oem_oben = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned in 1252; like the platform
// we let them stand for the C1 control codes of the same number.
constexpr obere_haelfte ansi_oben = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
    // A0..FF: the same as Unicode (Latin-1), filled in below
};

constexpr unicode_tabelle baue_unicode(const obere_haelfte& oben, bool latin1_ab_a0) {
    unicode_tabelle t{};
    for (std::size_t b = 0; b < 0x80; ++b) t[b] = static_cast<char32_t>(b);
    for (std::size_t b = 0x80; b < 0x100; ++b)
        t[b] = (latin1_ab_a0 && b >= 0xA0) ? static_cast<char32_t>(b) : oben[b - 0x80];
    return t;
}

constexpr unicode_tabelle oem_tabelle = baue_unicode(oem_oben, false);
constexpr unicode_tabelle ansi_tabelle = baue_unicode(ansi_oben, true);

// --- reverse lookup: Unicode -> byte, direct. Every character of both pages
// lies below U+0800 or in U+2000..U+25FF (punctuation, euro, box drawing,
// blocks), so two small arrays answer every question in one step.
constexpr char32_t unten_ende = 0x800;
constexpr char32_t oben_anfang = 0x2000;
constexpr char32_t oben_ende = 0x2600;

struct rueck_tabelle {
    std::array<std::int16_t, unten_ende> unten;                // -1 = not in the page
    std::array<std::int16_t, oben_ende - oben_anfang> oben;
};

constexpr rueck_tabelle baue_rueckweg(const unicode_tabelle& t) {
    rueck_tabelle r{};
    r.unten.fill(-1);
    r.oben.fill(-1);
    for (std::size_t b = 0; b < 0x100; ++b) {
        const char32_t z = t[b];
        if (z < unten_ende) r.unten[z] = static_cast<std::int16_t>(b);
        else if (z >= oben_anfang && z < oben_ende) r.oben[z - oben_anfang] = static_cast<std::int16_t>(b);
        else throw "code point outside the reverse tables";  // stops the compilation
    }
    return r;
}

constexpr rueck_tabelle oem_rueck = baue_rueckweg(oem_tabelle);
constexpr rueck_tabelle ansi_rueck = baue_rueckweg(ansi_tabelle);

constexpr int suche_byte(const rueck_tabelle& r, char32_t zeichen) {
    if (zeichen < unten_ende) return r.unten[zeichen];
    if (zeichen >= oben_anfang && zeichen < oben_ende) return r.oben[zeichen - oben_anfang];
    return -1;
}

// --- best fit for a character the target page lacks
//
//   box drawing  U+2500..257F   horizontal lines (single, heavy, dashed,
//                               double) "-", vertical lines "|", the
//                               diagonals "/", "\", "X", everything else
//                               (corners, tees, crossings, arcs) "+"
//   blocks       U+2580..259F   shades and full blocks "#", lower half "_",
//                               upper half "-"; the square U+25A0 "#"
//   U+2017 double low line "_", U+0131 dotless i "i"
//   1252 only:   euro "E", single quotes "'", double quotes and low double
//                quote "\"", low single quote ",", ellipsis ".", daggers "+",
//                circumflex "^", per mille "%", tilde "~", trade mark "T",
//                guillemets "<" ">", dashes "-", bullet the middle dot,
//                S/Z with caron "S" "Z" "s" "z", OE "O" "o", Y diaeresis "Y"
//   anything else (the unassigned 1252 bytes) "?"
constexpr bool ist_waagrecht(char32_t z) {
    constexpr char32_t linien[] = {0x2500, 0x2501, 0x2504, 0x2505, 0x2508, 0x2509, 0x254C, 0x254D,
                                   0x2550, 0x2574, 0x2576, 0x2578, 0x257A, 0x257C, 0x257E};
    return std::find(std::begin(linien), std::end(linien), z) != std::end(linien);
}

constexpr bool ist_senkrecht(char32_t z) {
    constexpr char32_t linien[] = {0x2502, 0x2503, 0x2506, 0x2507, 0x250A, 0x250B, 0x254E, 0x254F,
                                   0x2551, 0x2575, 0x2577, 0x2579, 0x257B, 0x257D, 0x257F};
    return std::find(std::begin(linien), std::end(linien), z) != std::end(linien);
}

constexpr char32_t rahmen_ersatz(char32_t z) {
    if (ist_waagrecht(z)) return U'-';
    if (ist_senkrecht(z)) return U'|';
    if (z == 0x2571) return U'/';
    if (z == 0x2572) return U'\\';
    if (z == 0x2573) return U'X';
    return U'+';
}

constexpr char32_t block_ersatz(char32_t z) {
    if (z == 0x2584) return U'_';
    if (z == 0x2580) return U'-';
    return U'#';
}

constexpr char32_t ersatz(char32_t z) {
    if (z >= 0x2500 && z <= 0x257F) return rahmen_ersatz(z);
    if ((z >= 0x2580 && z <= 0x259F) || z == 0x25A0) return block_ersatz(z);
    switch (z) {
        case 0x2017: return U'_';
        case 0x0131: return U'i';
        case 0x20AC: return U'E';
        case 0x201A: return U',';
        case 0x201E: case 0x201C: case 0x201D: return U'"';
        case 0x2018: case 0x2019: return U'\'';
        case 0x2026: return U'.';
        case 0x2020: case 0x2021: return U'+';
        case 0x02C6: return U'^';
        case 0x2030: return U'%';
        case 0x02DC: return U'~';
        case 0x2122: return U'T';
        case 0x2039: return U'<';
        case 0x203A: return U'>';
        case 0x2013: case 0x2014: return U'-';
        case 0x2022: return 0x00B7;
        case 0x0160: return U'S';
        case 0x0161: return U's';
        case 0x017D: return U'Z';
        case 0x017E: return U'z';
        case 0x0152: return U'O';
        case 0x0153: return U'o';
        case 0x0178: return U'Y';
        default: return U'?';
    }
}

constexpr byte_tabelle baue_umsetzung(const unicode_tabelle& von, const rueck_tabelle& nach) {
    byte_tabelle t{};
    for (std::size_t b = 0; b < 0x100; ++b) {
        int genau = suche_byte(nach, von[b]);
        if (genau < 0) genau = suche_byte(nach, ersatz(von[b]));
        t[b] = static_cast<unsigned char>(genau < 0 ? '?' : genau);
    }
    return t;
}

constexpr byte_tabelle oem_zu_ansi = baue_umsetzung(oem_tabelle, ansi_rueck);
constexpr byte_tabelle ansi_zu_oem = baue_umsetzung(ansi_tabelle, oem_rueck);

// --- UTF-8 encoding of every byte (all code points of both pages are < U+10000).
// Four bytes per entry so that a sequence is stored with one fixed-size copy.
struct utf8_folge {
    char bytes[4];
    unsigned char laenge;
};
using utf8_tabelle = std::array<utf8_folge, 256>;

constexpr utf8_folge kodiere_utf8(char32_t z) {
    if (z < 0x80) return {{static_cast<char>(z), 0, 0, 0}, 1};
    if (z < 0x800)
        return {{static_cast<char>(0xC0 | (z >> 6)), static_cast<char>(0x80 | (z & 0x3F)), 0, 0}, 2};
    return {{static_cast<char>(0xE0 | (z >> 12)), static_cast<char>(0x80 | ((z >> 6) & 0x3F)),
             static_cast<char>(0x80 | (z & 0x3F)), 0},
            3};
}

constexpr utf8_tabelle baue_utf8(const unicode_tabelle& t) {
    utf8_tabelle u{};
    for (std::size_t b = 0; b < 0x100; ++b) u[b] = kodiere_utf8(t[b]);
    return u;
}

constexpr utf8_tabelle oem_utf8 = baue_utf8(oem_tabelle);
constexpr utf8_tabelle ansi_utf8 = baue_utf8(ansi_tabelle);

static_assert(oem_zu_ansi[157] == 0xD8 && oem_zu_ansi[173] == 0xA1 && oem_zu_ansi[248] == 0xB0 &&
                  oem_zu_ansi[168] == 0xBF,
              "the ANSI marker values come from the OEM-to-ANSI table");

void setze_um(std::string& text, const byte_tabelle& tabelle) {
    for (char& c : text) c = static_cast<char>(tabelle[static_cast<unsigned char>(c)]);
}

// Texts are mostly ASCII, which is the same in both pages and in UTF-8: a
// word of eight ASCII bytes is passed on whole, everything else byte by byte.
constexpr std::size_t wort_breite = 8;

// True when eight bytes from pos exist and are all ASCII; they are in `wort` then.
bool ascii_wort_bei(std::string_view text, std::size_t pos, std::uint64_t& wort) {
    constexpr std::uint64_t hohe_bits = 0x8080808080808080ull;
    if (pos + wort_breite > text.size()) return false;
    std::memcpy(&wort, text.data() + pos, wort_breite);
    return (wort & hohe_bits) == 0;
}

// Passes the next eight bytes on whole when they are all ASCII.
bool kopiere_ascii_wort(std::string_view text, std::size_t& pos, char*& ziel) {
    std::uint64_t wort;
    if (!ascii_wort_bei(text, pos, wort)) return false;
    std::memcpy(ziel, &wort, wort_breite);
    ziel += wort_breite;
    pos += wort_breite;
    return true;
}

std::size_t utf8_laenge(std::string_view text, const utf8_tabelle& tabelle) {
    std::size_t laenge = 0;
    std::size_t pos = 0;
    for (std::uint64_t wort; pos < text.size();) {
        if (ascii_wort_bei(text, pos, wort)) {
            laenge += wort_breite;
            pos += wort_breite;
        } else {
            laenge += tabelle[static_cast<unsigned char>(text[pos++])].laenge;
        }
    }
    return laenge;
}

// Two passes: the exact length first, so a large text is allocated once.
std::string nach_utf8(std::string_view text, const utf8_tabelle& tabelle) {
    const std::size_t laenge = utf8_laenge(text, tabelle);
    std::string ergebnis(laenge + 3, '\0');  // room for the last fixed-size copy
    char* ziel = ergebnis.data();
    for (std::size_t pos = 0; pos < text.size();) {
        if (!kopiere_ascii_wort(text, pos, ziel)) {
            const utf8_folge& f = tabelle[static_cast<unsigned char>(text[pos++])];
            std::memcpy(ziel, f.bytes, sizeof f.bytes);
            ziel += f.laenge;
        }
    }
    ergebnis.resize(laenge);
    return ergebnis;
}

// The result is never longer than the UTF-8 text: one byte per character.
std::string aus_utf8(std::string_view text, const rueck_tabelle& tabelle) {
    std::string ergebnis(text.size(), '\0');
    char* ziel = ergebnis.data();
    for (std::size_t pos = 0; pos < text.size();) {
        if (!kopiere_ascii_wort(text, pos, ziel)) {
            const long z = lies_utf8_zeichen(text, pos);
            const int byte = z < 0 ? -1 : suche_byte(tabelle, static_cast<char32_t>(z));
            *ziel++ = byte < 0 ? '?' : static_cast<char>(byte);
        }
    }
    ergebnis.resize(static_cast<std::size_t>(ziel - ergebnis.data()));
    return ergebnis;
}

}  // namespace

long lies_utf8_zeichen(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int folgebytes = 0;
    char32_t z = 0;
    char32_t kleinstes = 0;
    if ((lead & 0xE0) == 0xC0) { folgebytes = 1; z = lead & 0x1F; kleinstes = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { folgebytes = 2; z = lead & 0x0F; kleinstes = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { folgebytes = 3; z = lead & 0x07; kleinstes = 0x10000; }
    else return -1;
    if (pos + folgebytes > text.size()) return -1;
    for (int i = 0; i < folgebytes; ++i) {
        const auto folge = static_cast<unsigned char>(text[pos + i]);
        if ((folge & 0xC0) != 0x80) return -1;
        z = (z << 6) | (folge & 0x3F);
    }
    if (z < kleinstes || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return -1;
    pos += folgebytes;
    return static_cast<long>(z);
}

char32_t oem_unicode(unsigned char zeichen) { return oem_tabelle[zeichen]; }
char32_t ansi_unicode(unsigned char zeichen) { return ansi_tabelle[zeichen]; }

int unicode_nach_oem(char32_t zeichen) { return suche_byte(oem_rueck, zeichen); }
int unicode_nach_ansi(char32_t zeichen) { return suche_byte(ansi_rueck, zeichen); }

unsigned char oem_nach_ansi_zeichen(unsigned char zeichen) { return oem_zu_ansi[zeichen]; }
unsigned char ansi_nach_oem_zeichen(unsigned char zeichen) { return ansi_zu_oem[zeichen]; }

void oem_nach_ansi(std::string& text) { setze_um(text, oem_zu_ansi); }
void ansi_nach_oem(std::string& text) { setze_um(text, ansi_zu_oem); }

std::string oem_nach_utf8(std::string_view text) { return nach_utf8(text, oem_utf8); }
std::string ansi_nach_utf8(std::string_view text) { return nach_utf8(text, ansi_utf8); }

std::string text_nach_utf8(std::string_view text, bool ansi) {
    return ansi ? ansi_nach_utf8(text) : oem_nach_utf8(text);
}

std::string utf8_nach_oem(std::string_view text) { return aus_utf8(text, oem_rueck); }
std::string utf8_nach_ansi(std::string_view text) { return aus_utf8(text, ansi_rueck); }

std::string utf8_nach_text(std::string_view text, bool ansi) {
    return ansi ? utf8_nach_ansi(text) : utf8_nach_oem(text);
}

marker_werte marker_fuer(bool ansi) {
    constexpr marker_werte oem{157, 173, 248, 168, 246};
    if (!ansi) return oem;
    return {oem_nach_ansi_zeichen(oem.knopf_zeichen), oem_nach_ansi_zeichen(oem.maskenzeile_zeichen),
            oem_nach_ansi_zeichen(oem.bereich_anfang_zeichen),
            oem_nach_ansi_zeichen(oem.bereich_ende_zeichen), 247};
}

}  // namespace zebo
