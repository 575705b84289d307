/*
 * Reads atoi-style integers that saturate at the int limits, and counts the decimal digits that
 * field widths are checked against.
 */
#include "converter/zahlen.h"

#include <climits>
#include <cstddef>

namespace zebo::konverter {

int als_ganzzahl(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    long long wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        wert = wert * 10 + (text[i] - '0');
        // The cap stops wert from overflowing and leaves exactly INT_MAX + 1, so "-2147483648" and
        // any longer negative end at INT_MIN, while positives are cut to INT_MAX below.
        if (wert > static_cast<long long>(INT_MAX) + 1) wert = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativ) return static_cast<int>(-wert);
    return wert > INT_MAX ? INT_MAX : static_cast<int>(wert);
}

int ziffern(int wert) {
    // Starts at 1, so 0 and any negative count as one digit; 1234 divides three times, giving 4.
    int n = 1;
    while (wert >= 10) {
        wert /= 10;
        ++n;
    }
    return n;
}

}  // namespace zebo::konverter
