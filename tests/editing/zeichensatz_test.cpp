// The code-page tables and conversions, checked against glibc's iconv tables.
#include "zeichensatz/zeichensatz.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

namespace {

using zebo::ansi_nach_oem_zeichen;
using zebo::oem_nach_ansi_zeichen;

// One byte through iconv; nothing when iconv has no exact counterpart.
std::optional<std::string> iconv_umsetzen(const char* von, const char* nach, unsigned char byte) {
    iconv_t cd = iconv_open(nach, von);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv kennt " << von << " -> " << nach << " nicht";
        return std::nullopt;
    }
    char ein[1] = {static_cast<char>(byte)};
    char aus[8] = {};
    char* ein_p = ein;
    char* aus_p = aus;
    size_t ein_rest = 1;
    size_t aus_rest = sizeof aus;
    const size_t r = iconv(cd, &ein_p, &ein_rest, &aus_p, &aus_rest);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return std::nullopt;
    return std::string(aus, aus_p);
}

std::optional<unsigned char> iconv_byte(const char* von, const char* nach, unsigned char byte) {
    auto s = iconv_umsetzen(von, nach, byte);
    if (!s || s->size() != 1) return std::nullopt;
    return static_cast<unsigned char>((*s)[0]);
}

std::optional<char32_t> iconv_unicode(const char* von, unsigned char byte) {
    auto s = iconv_umsetzen(von, "UTF-32LE", byte);
    if (!s || s->size() != 4) return std::nullopt;
    const auto* u = reinterpret_cast<const unsigned char*>(s->data());
    return static_cast<char32_t>(u[0] | u[1] << 8 | u[2] << 16 | u[3] << 24);
}

constexpr const char* OEM = "CP850";
constexpr const char* ANSI = "WINDOWS-1252";
constexpr unsigned char ANSI_UNBELEGT[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool ansi_unbelegt(unsigned char b) {
    for (unsigned char u : ANSI_UNBELEGT)
        if (u == b) return true;
    return false;
}

TEST(Zeichensatz, UnicodeTabellenWieIconv) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(zebo::oem_unicode(byte), iconv_unicode(OEM, byte)) << "OEM " << b;
        if (ansi_unbelegt(byte))
            EXPECT_EQ(zebo::ansi_unicode(byte), static_cast<char32_t>(b)) << "ANSI " << b;
        else
            EXPECT_EQ(zebo::ansi_unicode(byte), iconv_unicode(ANSI, byte)) << "ANSI " << b;
    }
}

TEST(Zeichensatz, UnicodeRueckwegFindetJedesByte) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        EXPECT_EQ(zebo::unicode_nach_oem(zebo::oem_unicode(byte)), b);
        EXPECT_EQ(zebo::unicode_nach_ansi(zebo::ansi_unicode(byte)), b);
    }
    EXPECT_EQ(zebo::unicode_nach_oem(U'€'), -1);
    EXPECT_EQ(zebo::unicode_nach_oem(U'—'), -1);
    EXPECT_EQ(zebo::unicode_nach_ansi(U'─'), -1);
    EXPECT_EQ(zebo::unicode_nach_ansi(U'ı'), -1);
    EXPECT_EQ(zebo::unicode_nach_ansi(0x1F600), -1);
}

// Every byte with an exact counterpart converts as iconv does and comes back
// unchanged; every byte without one gets a printable ASCII best fit (or the
// middle dot for the bullet), never a byte that stands for something else.
TEST(Zeichensatz, ByteUmsetzungGenauWieIconvSonstAscii) {
    struct richtung {
        const char* von;
        const char* nach;
        unsigned char (*hin)(unsigned char);
        unsigned char (*zurueck)(unsigned char);
    };
    const richtung richtungen[] = {{OEM, ANSI, oem_nach_ansi_zeichen, ansi_nach_oem_zeichen},
                                   {ANSI, OEM, ansi_nach_oem_zeichen, oem_nach_ansi_zeichen}};
    for (const richtung& r : richtungen) {
        int genau = 0;
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            const auto erwartet = iconv_byte(r.von, r.nach, byte);
            const unsigned char ist = r.hin(byte);
            if (erwartet) {
                ++genau;
                EXPECT_EQ(ist, *erwartet) << r.von << " " << b;
                EXPECT_EQ(r.zurueck(ist), byte) << r.von << " " << b << " hin und zurueck";
            } else {
                const bool mittelpunkt = r.hin == ansi_nach_oem_zeichen && ist == 0xFA;
                EXPECT_TRUE((ist >= 0x20 && ist < 0x7F) || mittelpunkt) << r.von << " " << b << " -> " << int(ist);
            }
        }
        EXPECT_GE(genau, 200) << r.von;  // guards against iconv failing wholesale
    }
}

TEST(Zeichensatz, SteuerzeichenBleiben) {
    for (int b = 0; b < 32; ++b) {
        EXPECT_EQ(oem_nach_ansi_zeichen(b), b);
        EXPECT_EQ(ansi_nach_oem_zeichen(b), b);
    }
}

TEST(Zeichensatz, RahmenUndBloeckeWerdenAscii) {
    struct fall {
        unsigned char oem;
        char ansi;
    };
    const fall faelle[] = {
        {0xB3, '|'}, {0xBA, '|'},                                            // vertical
        {0xC4, '-'}, {0xCD, '-'},                                            // horizontal
        {0xDA, '+'}, {0xBF, '+'}, {0xC0, '+'}, {0xD9, '+'}, {0xC5, '+'},     // single corners, crossing
        {0xC9, '+'}, {0xBB, '+'}, {0xC8, '+'}, {0xBC, '+'}, {0xCE, '+'},     // double corners, crossing
        {0xB4, '+'}, {0xC3, '+'}, {0xC1, '+'}, {0xC2, '+'},                  // single tees
        {0xB9, '+'}, {0xCC, '+'}, {0xCA, '+'}, {0xCB, '+'},                  // double tees
        {0xB0, '#'}, {0xB1, '#'}, {0xB2, '#'}, {0xDB, '#'}, {0xFE, '#'},     // shades, blocks
        {0xDC, '_'}, {0xDF, '-'}, {0xF2, '_'}, {0xD5, 'i'},                  // halves, low line, dotless i
    };
    for (const fall& f : faelle) EXPECT_EQ(oem_nach_ansi_zeichen(f.oem), static_cast<unsigned char>(f.ansi)) << int(f.oem);

    std::string rahmen = "\xDA\xC4\xC4\xBF\n\xB3\x81\xB3\n\xC0\xC4\xC4\xD9";
    zebo::oem_nach_ansi(rahmen);
    EXPECT_EQ(rahmen, "+--+\n|\xFC|\n+--+");
}

TEST(Zeichensatz, AnsiSonderzeichenBestFit) {
    struct fall {
        unsigned char ansi;
        unsigned char oem;
    };
    const fall faelle[] = {
        {0x80, 'E'},  {0x84, '"'},  {0x93, '"'}, {0x92, '\''}, {0x96, '-'}, {0x97, '-'},
        {0x8A, 'S'},  {0x9A, 's'},  {0x8C, 'O'}, {0x9F, 'Y'},  {0x85, '.'}, {0x95, 0xFA},
        {0x81, '?'},  {0x9D, '?'},  {0x83, 0x9F},  // the florin exists in both pages
    };
    for (const fall& f : faelle) EXPECT_EQ(ansi_nach_oem_zeichen(f.ansi), f.oem) << int(f.ansi);
}

TEST(Zeichensatz, MarkerWerte) {
    const zebo::marker_werte oem = zebo::marker_fuer(false);
    EXPECT_EQ(oem.knopf_zeichen, 157);
    EXPECT_EQ(oem.maskenzeile_zeichen, 173);
    EXPECT_EQ(oem.bereich_anfang_zeichen, 248);
    EXPECT_EQ(oem.bereich_ende_zeichen, 168);
    EXPECT_EQ(oem.schattier_zeichen, 246);

    const zebo::marker_werte ansi = zebo::marker_fuer(true);
    EXPECT_EQ(ansi.knopf_zeichen, 0xD8);
    EXPECT_EQ(ansi.maskenzeile_zeichen, 0xA1);
    EXPECT_EQ(ansi.bereich_anfang_zeichen, 0xB0);
    EXPECT_EQ(ansi.bereich_ende_zeichen, 0xBF);
    EXPECT_EQ(ansi.schattier_zeichen, 0xF7);
    // 246 converted would be the division sign 0xF7 too, but the value is fixed, not derived.
    EXPECT_EQ(oem_nach_ansi_zeichen(246), 0xF7);
}

TEST(Zeichensatz, DeutscherTextUeberUtf8HinUndZurueck) {
    const std::string utf8 = "Größe, Übermaß und Ärger: äöüÄÖÜß – ganz schön";
    for (bool ansi : {false, true}) {
        const std::string bytes = zebo::utf8_nach_text(utf8, ansi);
        const std::string zurueck = zebo::text_nach_utf8(bytes, ansi);
        if (ansi) {
            EXPECT_EQ(zurueck, utf8);
        } else {
            // OEM has no en dash: that one character becomes "?".
            EXPECT_EQ(zurueck, "Größe, Übermaß und Ärger: äöüÄÖÜß ? ganz schön");
        }
    }
    EXPECT_EQ(zebo::utf8_nach_oem("äöüÄÖÜß"), "\x84\x94\x81\x8E\x99\x9A\xE1");
    EXPECT_EQ(zebo::utf8_nach_ansi("äöüÄÖÜß"), "\xE4\xF6\xFC\xC4\xD6\xDC\xDF");
    EXPECT_EQ(zebo::oem_nach_utf8("\xDA\xC4\xBF"), "┌─┐");
    EXPECT_EQ(zebo::ansi_nach_utf8("\x80 \x85"), "€ …");
}

TEST(Zeichensatz, KaputtesUtf8WirdFragezeichen) {
    struct fall {
        std::string eingabe;
        std::string oem;
    };
    const fall faelle[] = {
        {"", ""},
        {"a\xFFz", "a?z"},                 // impossible lead byte
        {"a\xC3", "a?"},                   // cut off at the end
        {"\xC3(", "?("},                   // missing continuation: the next byte survives
        {"\xC0\xAF", "??"},                // overlong "/"
        {"\xED\xA0\x80", "???"},           // surrogate
        {"\xF0\x9F\x98\x80!", "?!"},       // valid, but not in the code page
        {std::string("x\0y", 3), std::string("x\0y", 3)},
    };
    for (const fall& f : faelle) EXPECT_EQ(zebo::utf8_nach_oem(f.eingabe), f.oem);
}

TEST(Zeichensatz, GanzeTexteInPlaceUndUtf8StimmenMitEinzelzeichen) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));

    std::string ansi = alle;
    zebo::oem_nach_ansi(ansi);
    std::string oem = alle;
    zebo::ansi_nach_oem(oem);
    ASSERT_EQ(ansi.size(), 256u);
    ASSERT_EQ(oem.size(), 256u);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(static_cast<unsigned char>(ansi[b]), oem_nach_ansi_zeichen(b));
        EXPECT_EQ(static_cast<unsigned char>(oem[b]), ansi_nach_oem_zeichen(b));
    }

    // Every byte of either page survives the trip through UTF-8.
    EXPECT_EQ(zebo::utf8_nach_oem(zebo::oem_nach_utf8(alle)), alle);
    EXPECT_EQ(zebo::utf8_nach_ansi(zebo::ansi_nach_utf8(alle)), alle);
}

// The bulk conversions pass ASCII on in words of eight bytes: a non-ASCII
// byte at every position of a longer run must come out like a lone one.
TEST(Zeichensatz, UmlautAnJederStelleEinesAsciiLaufs) {
    for (std::size_t stelle = 0; stelle < 20; ++stelle) {
        std::string oem(19, 'x');
        oem.insert(stelle, 1, '\x84');  // OEM "ä"
        std::string erwartet(19, 'x');
        erwartet.insert(stelle, "ä");
        EXPECT_EQ(zebo::oem_nach_utf8(oem), erwartet) << stelle;
        EXPECT_EQ(zebo::utf8_nach_oem(erwartet), oem) << stelle;
    }
}

}  // namespace
