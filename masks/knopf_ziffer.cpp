/*
 * Converts button numbers to and from their two characters: two hex digits up to 255, a base-36
 * pair for larger values, and "-" with a hex digit for negatives.
 */
#include "masks/knopf_ziffer.h"

namespace zebo::masken {

namespace {

constexpr const char* ziffern36 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int versatz36 = 320;  // 256 + 320 = 576 = "G0"

int hex_wert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int wert36(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return -1;
}

bool ist_ziffer_oder_buchstabe(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string kodiere_knopfziffer(int n) {
    if (n < 0 || n > hoechste_knopfziffer) return {};
    if (n <= 255) return {ziffern36[n / 16], ziffern36[n % 16]};
    // For example, 300 gives v = 620; 620 / 36 = 17 gives 55 + 17 = 'H' and 620 % 36 = 8, so "H8".
    // Likewise 975 gives "ZZ".
    const int v = n + versatz36;
    return {static_cast<char>(55 + v / 36), ziffern36[v % 36]};
}

std::optional<int> dekodiere_knopfziffer(char a, char b) {
    if (a == '-') {
        const int h = hex_wert(b);
        if (h < 0) return std::nullopt;
        return -h;
    }
    const int h1 = hex_wert(a), h2 = hex_wert(b);
    // Hex is tried first, so "1A" is 26 and is never read as a base-36 pair; lower-case hex digits
    // also decode.
    if (h1 >= 0 && h2 >= 0) return h1 * 16 + h2;
    if (a >= 'G' && a <= 'Z') {
        const int z = wert36(b);
        if (z < 0) return std::nullopt;
        return (a - 55) * 36 + z - versatz36;
    }
    return std::nullopt;
}

bool knopfziffer_zeichen(char a, char b) {
    return (ist_ziffer_oder_buchstabe(a) || a == '-') && (ist_ziffer_oder_buchstabe(b) || b == '-');
}

}  // namespace zebo::masken
