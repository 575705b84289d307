// The matcher of search and replace on single lines: the check of the search
// word, alternatives, both jokers, letter case, whole words, line ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dienste/such_muster.h"

namespace zebo {
namespace {

struct optionen {
    bool klein_gross = false;
    bool zeichenfolge = true;
};

such_muster muster(const std::string& wort, optionen o = {}) {
    such_muster m;
    m.wort = wort;
    m.klein_gross = o.klein_gross;
    m.zeichenfolge = o.zeichenfolge;
    EXPECT_EQ(bereite_vor(m), suchwort_fehler::keiner) << wort;
    return m;
}

// The matched text, or "-" when nothing matches.
std::string fund(const std::string& wort, const std::string& zeile, optionen o = {}, int ab = 0) {
    const such_fund f = finde_in_zeile(muster(wort, o), zeile, ab);
    return f.spalte < 0 ? "-" : std::to_string(f.spalte) + ":" + zeile.substr(f.spalte, f.laenge);
}

TEST(SuchMuster, WortPruefungUndMeldungen) {
    struct fall {
        const char* wort;
        suchwort_fehler fehler;
        const char* meldung;
    };
    const std::vector<fall> faelle{
        {"*a", suchwort_fehler::keiner, ""},
        {"a**b", suchwort_fehler::zwei_ketten, "2 Joker fuer Zeichenkette (\"*\") hintereinander nicht erlaubt"},
        {"a*?b", suchwort_fehler::einzel_nach_kette,
         "Joker fuer Einzelzeichen (\"?\") nicht hinter Joker fuer Zeichenkette (\"*\")"},
        {"a*|b", suchwort_fehler::kette_am_ende, "Joker fuer Zeichenkette (\"*\") als letztes Zeichen nicht erlaubt"},
        {"a*", suchwort_fehler::kette_am_ende, "Joker fuer Zeichenkette (\"*\") als letztes Zeichen nicht erlaubt"},
        {"", suchwort_fehler::leer, "Kein Suchwort angegeben"},
        {"||", suchwort_fehler::leer, "Kein Suchwort angegeben"},
        {"a?*b", suchwort_fehler::keiner, ""},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.wort);
        such_muster m;
        m.wort = f.wort;
        EXPECT_EQ(bereite_vor(m), f.fehler);
        EXPECT_EQ(suchwort_meldung(f.fehler), f.meldung);
    }
}

TEST(SuchMuster, AlternativenOhneLeere) {
    such_muster m;
    m.wort = "|a||bc|";
    ASSERT_EQ(bereite_vor(m), suchwort_fehler::keiner);
    ASSERT_EQ(m.alternativen.size(), 2u);
    EXPECT_EQ(m.alternativen[0].stuecke, std::vector<std::string>{"a"});
    EXPECT_EQ(m.alternativen[1].stuecke, std::vector<std::string>{"bc"});
}

TEST(SuchMuster, Funde) {
    struct fall {
        const char* wort;
        const char* zeile;
        optionen o;
        const char* erwartet;
    };
    const optionen wort{false, false}, gleich{true, true};
    const std::vector<fall> faelle{
        // The string joker takes the shortest run that lets the rest match, possibly none.
        {"a*c", "abcabc", {}, "0:abc"},
        {"a*c", "xacb", {}, "1:ac"},
        {"*a", "xyab", {}, "0:xya"},
        {"a*b*c", "a-b-b-c-c", {}, "0:a-b-b-c"},
        {"a*c", "abab", {}, "-"},
        // Whichever alternative comes first in the line; at one column the first alternative.
        {"a|b", "xxbxa", {}, "2:b"},
        {"a|ab", "abc", {}, "0:a"},
        {"ab|a", "abc", {}, "0:ab"},
        // The single joker is one character of the line, never past its end.
        {"a?", "xa", {}, "-"},
        {"a?", "xab", {}, "1:ab"},
        {"V?1", "V_1", {}, "0:V_1"},
        // Folding touches A-Z only.
        {"ABC", "xabcx", gleich, "1:abc"},
        {"abc", "xABCx", gleich, "1:ABC"},
        {"\x8E", "\x84", gleich, "-"},             // Ä does not find ä (OEM)
        {"MASS", "ma\xE1", gleich, "-"},           // MASS does not find maß
        {"ABC", "abc", {}, "-"},
        // Whole words: separators are blank, punctuation, brackets, underscore.
        {"V1", "V1,V2", wort, "0:V1"},
        {"V1", "(V1)", wort, "1:V1"},
        {"V1", "V1_X", wort, "0:V1"},
        {"V1", "V10", wort, "-"},
        {"V1", "XV1", wort, "-"},
        {"V1", "V1\x84", wort, "-"},               // an umlaut belongs to the word
        {"V1", "V10 V1", wort, "4:V1"},
        {"a|ab", "ab a", wort, "0:ab"},            // the first alternative fails the word test, the next one passes
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::string(f.wort) + " in " + f.zeile);
        EXPECT_EQ(fund(f.wort, f.zeile, f.o), f.erwartet);
    }
}

TEST(SuchMuster, WiederholungAbSpalteFindetUeberlappende) {
    EXPECT_EQ(fund("aa", "aaaa", {}, 0), "0:aa");
    EXPECT_EQ(fund("aa", "aaaa", {}, 1), "1:aa");
    EXPECT_EQ(fund("aa", "aaaa", {}, 2), "2:aa");
    EXPECT_EQ(fund("aa", "aaaa", {}, 3), "-");
}

// Several string jokers over a long line without the last piece: no
// backtracking over every combination (that would not end in a test's time).
TEST(SuchMuster, VieleJokerUeberLangeZeileEndenSchnell) {
    const std::string zeile(32000, 'a');
    EXPECT_EQ(fund("a*a*a*a*b", zeile), "-");
    EXPECT_EQ(fund("a*a*a*a*b", zeile + "b"), "0:" + zeile + "b");
}

TEST(SuchMuster, FehlerSprungSuchtDenSternWoertlich) {
    const such_muster m = fehler_sprung_muster();
    auto spalte = [&](const std::string& z) { return finde_in_zeile(m, z, 0).spalte; };
    EXPECT_EQ(spalte(" * Fehler: eins"), 1);
    EXPECT_EQ(spalte(" * WARNUNG"), 1);
    EXPECT_EQ(spalte(" x Fehler"), -1);
    EXPECT_EQ(spalte(" * fehler"), -1);       // case respected
    EXPECT_EQ(spalte(" * Fehlerhaft"), -1);   // a whole word
}

}  // namespace
}  // namespace zebo

#include <random>

#include "tests/editing/such_referenz.h"

namespace zebo {
namespace {

// Random words of letters and jokers against random lines: the matcher and
// the step-by-step reading of the matching find the same column and length.
TEST(SuchMuster, GleichWieDieSchrittweiseLesart) {
    std::mt19937 zufall(4711);
    const std::string wort_zeichen = "abA?*|", zeilen_zeichen = "abAB _";
    auto ziehe = [&](const std::string& aus, std::size_t n) {
        std::string s;
        for (std::size_t k = 0; k < n; ++k) s.push_back(aus[zufall() % aus.size()]);
        return s;
    };
    int verglichen = 0;
    for (int runde = 0; runde < 40000; ++runde) {
        such_muster m;
        m.wort = ziehe(wort_zeichen, 1 + zufall() % 7);
        m.klein_gross = zufall() % 2;
        m.zeichenfolge = zufall() % 2;
        if (bereite_vor(m) != suchwort_fehler::keiner) continue;
        const std::string zeile = ziehe(zeilen_zeichen, zufall() % 14);
        const std::int32_t ab = static_cast<std::int32_t>(zufall() % 4);
        const such_fund a = finde_in_zeile(m, zeile, ab);
        const such_fund b = test::referenz_finde(m, zeile, static_cast<std::size_t>(ab));
        ASSERT_EQ(a.spalte, b.spalte) << m.wort << " in \"" << zeile << "\" ab " << ab;
        if (a.spalte >= 0) ASSERT_EQ(a.laenge, b.laenge) << m.wort << " in \"" << zeile << "\"";
        ++verglichen;
    }
    EXPECT_GT(verglichen, 10000);
}

}  // namespace
}  // namespace zebo
