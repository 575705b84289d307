// The matcher of search and replace: a search word with alternatives, a
// joker for one character and one for a run of characters, optional folding
// of A-Z and the whole-word test. It knows nothing of windows; it finds a
// match in the bytes of one line. The search commands of the editing
// operations and the error jump of the result windows use this one matcher.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zebo {

// The ways a search word is refused.
enum class suchwort_fehler { keiner, leer, kette_am_ende, einzel_nach_kette, zwei_ketten };

// The user's message for a refused search word (empty for `keiner`).
std::string suchwort_meldung(suchwort_fehler f);

struct such_muster {
    std::string wort;               // as typed; folded to a-z by bereite_vor when klein_gross
    char joker_einzel = '?';
    char joker_kette = '*';
    char trennzeichen = '|';
    bool klein_gross = false;       // true: A-Z and a-z are the same letter
    bool zeichenfolge = true;       // false: the match must be a whole word

    // Filled by bereite_vor: each alternative as pieces between string jokers;
    // inside a piece the single joker stands for any one character.
    struct alternative {
        std::vector<std::string> stuecke;  // stuecke[0] may be empty ("*a"); the others never are
    };
    std::vector<alternative> alternativen;
};

// Folds the word (with klein_gross), splits it into its alternatives and
// checks it. The muster is usable only when this returned `keiner`.
suchwort_fehler bereite_vor(such_muster& m);

struct such_fund {
    std::int32_t spalte = -1;  // -1: none
    std::int32_t laenge = 0;
};

// The first match in `zeile` (the bytes of a line up to its last character)
// that starts at column `ab` or later; at one column the alternatives are
// tried in their order. The string joker takes the shortest run that lets
// the rest of its alternative match; no match extends past the line's end.
such_fund finde_in_zeile(const such_muster& m, std::string_view zeile, std::int32_t ab);

// For each alternative the longest run of its characters without a joker:
// every match of the alternative holds it. Empty when some alternative has
// none (a word of single jokers matches nearly anything).
std::vector<std::string> pflicht_texte(const such_muster& m);

// True when `text` holds one of the runs (A-Z folded when the muster folds):
// a text without any of them holds no match.
bool enthaelt_einen(const such_muster& m, const std::vector<std::string>& pflicht, std::string_view text);

// Word separators of the whole-word test: blank, punctuation, brackets and
// the underscore (32-47, 58-63, 91-96, 123-126). Letters, digits, control
// bytes and bytes from 128 on (umlauts) belong to words.
constexpr bool ist_worttrenner(unsigned char c) {
    return (c >= 32 && c <= 47) || (c >= 58 && c <= 63) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}

// The preset of the error jump of a result window: "* Fehler", "* FEHLER" and
// "* WARNUNG" as whole words, case respected; the "*" is an ordinary character
// because the string joker is the byte F5h.
such_muster fehler_sprung_muster();

}  // namespace zebo
