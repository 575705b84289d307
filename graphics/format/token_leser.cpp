// The numbers are converted with correct rounding (from_chars of the digits
// the token holds), so a written value reads back as the same double, and a
// missing value "-1e37" stays missing.
#include "graphics/format/token_leser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zebo::grafik {

namespace {

// A NUL byte counts as a blank.
bool ist_leer(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; }

bool beendet_token(unsigned char c, bool minus_beendet) {
    // The minus sign ends a token only for integers. In reals it stays part of the token.
    return ist_leer(c) || c == ',' || c == '[' || c == ']' || (minus_beendet && c == '-');
}

bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

token_leser::token_leser(const zeilen_quelle& q, std::int64_t zeile, bool ansi, bool in_ansi)
    : q_(q), zeile_(zeile), marker_(marker_fuer(ansi)), in_ansi_(in_ansi) {
    // A start line outside the source, or on an end line, leaves the reader failed before any
    // token is read.
    if (zeile_ < 0 || zeile_ > q_.letzte_zeile() || ist_endzeile(zeile_))
        fehler_ = true;
    else
        text_ = q_.zeile(zeile_);
}

bool token_leser::ist_trenner(unsigned char c) const {
    return ist_leer(c) || c == ',' || c == '[' || c == ']' || c == marker_.schattier_zeichen ||
           c == marker_.maskenzeile_zeichen || c == marker_.bereich_anfang_zeichen ||
           c == marker_.bereich_ende_zeichen;
}

bool token_leser::ist_endzeile(std::int64_t i) const {
    const std::string_view z = q_.zeile(i);
    // An end line begins with the shading marker, then '2', then '-'.
    return z.size() >= 3 && static_cast<unsigned char>(z[0]) == marker_.schattier_zeichen && z[1] == '2' &&
           z[2] == '-';
}

// A failure here sets fehler_, which is never cleared. Every later call then returns false at
// once.
bool token_leser::zum_token() {
    while (!fehler_) {
        while (spalte_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[spalte_]);
            if (c == '#') {
                spalte_ = text_.size();
            } else if (c == marker_.knopf_zeichen) {
                spalte_ += 4;  // the button marker and its three characters
            } else if (ist_trenner(c)) {
                ++spalte_;
            } else {
                return true;
            }
        }
        ++zeile_;
        spalte_ = 0;
        if (zeile_ > q_.letzte_zeile() || ist_endzeile(zeile_)) {
            fehler_ = true;
            text_ = {};
            return false;
        }
        text_ = q_.zeile(zeile_);
    }
    return false;
}

std::string_view token_leser::rohes_token(bool minus_beendet) {
    const std::size_t anfang = spalte_;
    while (spalte_ < text_.size() && !beendet_token(static_cast<unsigned char>(text_[spalte_]), minus_beendet))
        ++spalte_;
    const std::string_view t = text_.substr(anfang, spalte_ - anfang);
    // The ending character is used up with the token, so for "12,5" the comma goes with 12.
    if (spalte_ < text_.size()) ++spalte_;  // the character that ends a number is consumed
    return t;
}

std::optional<std::int64_t> token_leser::ganzzahl() {
    if (!zum_token()) return std::nullopt;
    bool negativ = false;
    // Each leading '-' only sets negativ, so "--5" reads as -5. A sign inside the token then flips
    // it.
    while (spalte_ < text_.size() && text_[spalte_] == '-') {
        negativ = true;
        ++spalte_;
    }
    std::string_view t = rohes_token(true);
    // Fifteen characters hold at most 15 digits, below 10^15, so the loop cannot overflow int64. A
    // token without digits reads as 0.
    t = t.substr(0, std::min<std::size_t>(t.size(), max_ganzzahl_zeichen));
    std::size_t k = 0;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) {
        if (t[k] == '-') negativ = !negativ;
        ++k;
    }
    std::int64_t wert = 0;
    for (; k < t.size() && ist_ziffer(t[k]); ++k) wert = wert * 10 + (t[k] - '0');
    return negativ ? -wert : wert;
}

std::optional<int> token_leser::zahl() {
    const auto w = ganzzahl();
    if (!w) return std::nullopt;
    return static_cast<int>(std::clamp<std::int64_t>(*w, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

std::optional<double> token_leser::real() {
    if (!zum_token()) return std::nullopt;
    std::string_view t = rohes_token(false);
    t = t.substr(0, std::min<std::size_t>(t.size(), max_real_zeichen));
    bool negativ = false, punkt = false;
    std::string ziffern;  // mantissa as from_chars reads it
    std::size_t k = 0;
    // Each '-' in the mantissa flips the sign and only the first '.' is kept, so "-3.5.1" reads as
    // -3.5.
    for (; k < t.size(); ++k) {
        const char c = t[k];
        if (c == '-') {
            negativ = !negativ;
        } else if (ist_ziffer(c)) {
            ziffern.push_back(c);
        } else if (c == '.' && !punkt) {
            punkt = true;
            ziffern.push_back('.');
        } else {
            break;
        }
    }
    // A mantissa with no digit yields a signed zero, and the reader does not fail.
    if (ziffern.find_first_of("0123456789") == std::string::npos) return negativ ? -0.0 : 0.0;
    bool exponent_negativ = false;
    // Only a lowercase 'e' starts an exponent, with at most 6 digits. An 'e' without digits is
    // ignored.
    if (k < t.size() && t[k] == 'e') {
        std::string exponent = "e";
        ++k;
        if (k < t.size() && (t[k] == '-' || t[k] == '+')) {
            exponent_negativ = t[k] == '-';
            exponent.push_back(t[k++]);
        }
        std::size_t stellen = 0;
        for (; k < t.size() && ist_ziffer(t[k]) && stellen < 6; ++k, ++stellen) exponent.push_back(t[k]);
        if (stellen > 0) ziffern += exponent;
    }
    double wert = 0;
    const auto [ende, ec] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    // "1e-400" reads as 0. "1e400" fails the reader.
    if (ec == std::errc::result_out_of_range) {
        // Too small rounds to 0 (with at most 63 digits only a negative
        // exponent gets there); too large is no number the graph can hold.
        if (!exponent_negativ) {
            fehler_ = true;
            return std::nullopt;
        }
        wert = 0;
    } else if (ec != std::errc() || !std::isfinite(wert)) {
        fehler_ = true;
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

std::optional<std::string> token_leser::text(int max, bool abschneiden, text_fehler* fehler) {
    const auto melde = [&](text_fehler f) -> std::optional<std::string> {
        if (fehler) *fehler = f;
        return std::nullopt;
    };
    if (!zum_token()) return melde(text_fehler::ende);
    // A token that is not a string is used up and reported as kein_text, but the reader itself
    // stays valid.
    if (text_[spalte_] != '"') {
        rohes_token(true);
        return melde(text_fehler::kein_text);
    }
    ++spalte_;
    std::string s;
    bool zu_lang = false;
    // A string ends at the end of its line, because it cannot span lines. Brackets are dropped,
    // and characters past max are only counted.
    while (spalte_ < text_.size() && text_[spalte_] != '"') {
        const char c = text_[spalte_++];
        if (c == '[' || c == ']') continue;
        if (static_cast<int>(s.size()) < max)
            s.push_back(c);
        else
            zu_lang = true;
    }
    if (spalte_ >= text_.size()) return melde(text_fehler::nicht_geschlossen);
    ++spalte_;  // the closing quote
    if (zu_lang && !abschneiden) return melde(text_fehler::zu_lang);
    if (in_ansi_) oem_nach_ansi(s);
    if (fehler) *fehler = text_fehler::keiner;
    return s;
}

}  // namespace zebo::grafik
