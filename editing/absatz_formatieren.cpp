#include "editing/absatz_formatieren.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "editing/dehnen.h"
#include "editing/format_werte.h"

namespace zebo::editieren {

namespace {

bool ist_leer(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string_view ohne_rand_blanks(std::string_view s, bool links) {
    const auto ende = s.find_last_not_of(' ');
    s = s.substr(0, ende == std::string_view::npos ? 0 : ende + 1);
    if (links) s.remove_prefix(std::min(s.size(), s.find_first_not_of(' ')));
    return s;
}

// Where a line of text t (from its start) ends and the rest begins.
struct schnitt {
    std::size_t zeilen_ende;  // the line is t[0, zeilen_ende)
    std::size_t rest;         // the rest begins here (before its leading blanks)
};

// A break at position p: a blank goes, another break character stays on the line.
schnitt schnitt_bei(std::string_view t, std::size_t p) { return {t[p] == ' ' ? p : p + 1, p + 1}; }

bool hat_text(std::string_view t, std::size_t ende) { return !ist_leer(t.substr(0, ende)); }

// The last break within the margin that leaves text on the line; else the
// first break after the long word, which then stands alone; else none.
std::optional<schnitt> finde_schnitt(std::string_view t, const absatz_regeln& r) {
    const auto rand = static_cast<std::size_t>(r.rand);
    for (std::size_t p = std::min(rand, t.size() - 1); p >= 1; --p) {
        const auto c = static_cast<unsigned char>(t[p]);
        if (!ist_umbruch_zeichen(c, r.dehnen, true)) continue;
        const schnitt s = schnitt_bei(t, p);
        if (s.zeilen_ende <= rand && hat_text(t, s.zeilen_ende)) return s;
    }
    for (std::size_t p = 1; p + 1 < t.size(); ++p)
        if (ist_umbruch_zeichen(static_cast<unsigned char>(t[p]), r.dehnen, true) && hat_text(t, schnitt_bei(t, p).zeilen_ende))
            return schnitt_bei(t, p);
    return std::nullopt;
}

// Every line handed out fits into L: the margin is at most L, and a longer word is cut at L before.
void gib_aus(std::vector<std::string>& aus, std::string_view zeile, bool dehnen, const absatz_regeln& r) {
    zeile = ohne_rand_blanks(zeile, false);
    if (dehnen) aus.push_back(gedehnt(std::string(zeile), r.rand, naechste_dehn_seite()));
    else aus.emplace_back(zeile);
}

// One paragraph, joined into `text`, broken into lines.
void brich_absatz(const std::string& text, const absatz_regeln& r, std::vector<std::string>& aus) {
    std::string_view t = text;
    while (t.size() > static_cast<std::size_t>(r.rand)) {
        const auto s = finde_schnitt(t, r);
        if (!s) break;
        const std::string_view rest = ohne_rand_blanks(t.substr(s->rest), true);
        if (rest.empty()) break;
        gib_aus(aus, t.substr(0, s->zeilen_ende), r.dehnen, r);
        t = rest;
    }
    // A word longer than L (only possible when a line was full) is cut at L.
    while (t.size() > static_cast<std::size_t>(r.laenge)) {
        gib_aus(aus, t.substr(0, static_cast<std::size_t>(r.laenge)), false, r);
        t = ohne_rand_blanks(t.substr(static_cast<std::size_t>(r.laenge)), true);
    }
    gib_aus(aus, t, false, r);
}

}  // namespace

std::vector<std::string> formatiere_absaetze(const std::vector<std::string>& zeilen, const absatz_regeln& regeln) {
    absatz_regeln r = regeln;
    r.laenge = std::max(1, r.laenge);
    r.rand = std::clamp(r.rand, 1, r.laenge);
    std::vector<std::string> aus;
    aus.reserve(zeilen.size());
    std::string absatz;
    bool im_absatz = false;
    for (const std::string& z : zeilen) {
        if (ist_leer(z)) {
            if (im_absatz) brich_absatz(absatz, r, aus);
            im_absatz = false;
            aus.emplace_back();
            continue;
        }
        if (!im_absatz) {
            absatz.assign(ohne_rand_blanks(z, false));  // the first line keeps its indentation
            im_absatz = true;
        } else {
            absatz.push_back(' ');
            absatz.append(ohne_rand_blanks(z, true));
        }
    }
    if (im_absatz) brich_absatz(absatz, r, aus);
    return aus;
}

}  // namespace zebo::editieren
