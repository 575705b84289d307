// The token readers: the number and string rules and where reading stops.
#include <gtest/gtest.h>

#include "graphics/format/token_leser.h"
#include "tests/graphics/grafik_hilfen.h"

namespace zebo::grafik::test {

namespace {

std::vector<std::int64_t> ganzzahlen(const std::string& text, int n) {
    const zeilen_tabelle z = zeilen_aus(text);
    token_leser t(z, 0, false, true);
    std::vector<std::int64_t> w;
    for (int k = 0; k < n; ++k) w.push_back(t.ganzzahl().value_or(-999999));
    return w;
}

std::optional<double> real_von(const std::string& text) {
    const zeilen_tabelle z = zeilen_aus(text);
    token_leser t(z, 0, false, true);
    return t.real();
}

}  // namespace

TEST(TokenLeser, GanzzahlRegeln) {
    const struct {
        const char* text;
        std::vector<std::int64_t> erwartet;
    } faelle[] = {
        {"3-4", {3, 4}},                              // the "-" that ends a number is consumed
        {"--5 7", {-5, 7}},                           // any "-" before the digits: negative
        {"Grafik12 8", {0, 8}},                       // a word reads as 0
        {"12abc,13[14]15", {12, 13, 14, 15}},
        {"1234567890123456789 7", {123456789012345, 7}},  // over 15 characters: consumed whole
        {"# Kommentar 99\n5", {5}},
        {"\xf6 \xad\xf8\xa8 6", {6}},                // marker characters separate tokens
        {"\x9d" "12h 9", {9}},                       // the button marker takes three characters along
        {"+8 -0", {8, 0}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ganzzahlen(f.text, static_cast<int>(f.erwartet.size())), f.erwartet) << f.text;
}

TEST(TokenLeser, RealRegeln) {
    const struct {
        const char* text;
        double erwartet;
    } faelle[] = {
        {"--5", 5},        {"3-4", -34},          {"-1e-5", -0.00001}, {"1.5e2", 150},
        {"1.5E2", 1.5},    {"0.1", 0.1},          {"-1e37", -1e37},    {"12345678901234567890123", 12345678901234567890123.0},
        {"abc", 0},        {"1e+20", 1e20},       {"2.5,3", 2.5},      {"1e-400", 0},
    };
    for (const auto& f : faelle) {
        const auto w = real_von(f.text);
        ASSERT_TRUE(w) << f.text;
        EXPECT_DOUBLE_EQ(*w, f.erwartet) << f.text;
    }
    // -1e37 reads as exactly the missing-value bound.
    EXPECT_TRUE(ist_fehlend(*real_von("-1e37")));
    // A number beyond the doubles is a value error, not infinity.
    EXPECT_FALSE(real_von("1e999"));
}

TEST(TokenLeser, UeberlangesRealWirdGanzVerbraucht) {
    const zeilen_tabelle z = zeilen_aus(std::string(100, '1') + " 7");
    token_leser t(z, 0, false, true);
    ASSERT_TRUE(t.real());
    EXPECT_EQ(t.real().value_or(-1), 7);
}

TEST(TokenLeser, JederLeserHaeltAnDerEndzeileUndAmEnde) {
    for (const std::string rest : {end_zeile + "\n5 \"text\" 1.5", std::string()}) {
        const zeilen_tabelle z = zeilen_aus("1\n" + rest);
        for (int art = 0; art < 3; ++art) {
            token_leser t(z, 0, false, true);
            ASSERT_EQ(t.ganzzahl().value_or(-1), 1);
            const bool gelesen = art == 0 ? t.ganzzahl().has_value()
                                 : art == 1 ? t.real().has_value()
                                            : t.text(80, false).has_value();
            EXPECT_FALSE(gelesen) << art;
            EXPECT_TRUE(t.fehler());
            EXPECT_FALSE(t.ganzzahl());  // and stays failed
        }
    }
}

TEST(TokenLeser, Texte) {
    const zeilen_tabelle z = zeilen_aus(
        "  \"Titel [mit] Klammern\" \"Temperatur in \xf8" "C \x9d\"\n"
        "#\"kein Text\"\n"
        "\"\x84rger\"\n"
        "\"offen\n");
    token_leser t(z, 0, false, true);
    EXPECT_EQ(t.text(80, false).value_or("?"), "Titel mit Klammern");
    // Marker bytes inside a string stay (converted to ANSI like the rest).
    std::string grad = "Temperatur in \xf8" "C \x9d";
    oem_nach_ansi(grad);
    EXPECT_EQ(t.text(80, false).value_or("?"), grad);
    EXPECT_EQ(t.text(80, false).value_or("?"), "\xe4rger");  // OEM 84h is ANSI E4h ("ä")
    text_fehler f = text_fehler::keiner;
    EXPECT_FALSE(t.text(80, false, &f));
    EXPECT_EQ(f, text_fehler::nicht_geschlossen);
}

TEST(TokenLeser, TextLaenge) {
    const std::string lang = "\"" + std::string(81, 'x') + "\" \"" + std::string(80, 'y') + "\"";
    {
        const zeilen_tabelle z = zeilen_aus(lang);
        token_leser t(z, 0, false, true);
        text_fehler f = text_fehler::keiner;
        EXPECT_FALSE(t.text(80, false, &f));
        EXPECT_EQ(f, text_fehler::zu_lang);
        EXPECT_EQ(t.text(80, false).value_or("?"), std::string(80, 'y'));
    }
    const zeilen_tabelle z = zeilen_aus(lang);
    token_leser t(z, 0, false, true);
    EXPECT_EQ(t.text(47, true).value_or("?"), std::string(47, 'x'));  // cut, and the next string follows
    EXPECT_EQ(t.text(80, true).value_or("?"), std::string(80, 'y'));
}

TEST(TokenLeser, AnsiModusBehaeltDieBytesUndKenntSeineMarker) {
    const zeilen_tabelle z = zeilen_aus("\xf7 5 \"\xe4\"\n\xf7" "2---\n6");
    token_leser t(z, 0, true, false);
    EXPECT_EQ(t.ganzzahl().value_or(-1), 5);
    EXPECT_EQ(t.text(80, false).value_or("?"), "\xe4");
    EXPECT_FALSE(t.ganzzahl());  // the ANSI end line
}

}  // namespace zebo::grafik::test
