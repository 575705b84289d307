#include "dienste/such_muster.h"

#include <cstring>

#include "zeichensatz/ascii.h"

namespace zebo {

namespace {

using alternative = such_muster::alternative;

// Step 2 of the check: the character after each string joker.
suchwort_fehler pruefe_nach_ketten(const such_muster& m) {
    const std::string& w = m.wort;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] != m.joker_kette) continue;
        if (i + 1 == w.size() || w[i + 1] == m.trennzeichen) return suchwort_fehler::kette_am_ende;
        if (w[i + 1] == m.joker_einzel) return suchwort_fehler::einzel_nach_kette;
        if (w[i + 1] == m.joker_kette) return suchwort_fehler::zwei_ketten;
    }
    return suchwort_fehler::keiner;
}

// An alternative begins at every character that is not the separator and
// follows a separator or the start; so empty alternatives never arise.
void zerlege(such_muster& m) {
    m.alternativen.clear();
    const std::string& w = m.wort;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] == m.trennzeichen || (i > 0 && w[i - 1] != m.trennzeichen)) continue;
        alternative a;
        a.stuecke.emplace_back();
        for (std::size_t k = i; k < w.size() && w[k] != m.trennzeichen; ++k) {
            if (w[k] == m.joker_kette)
                a.stuecke.emplace_back();
            else
                a.stuecke.back().push_back(w[k]);
        }
        m.alternativen.push_back(std::move(a));
    }
}

bool zeichen_passt(const such_muster& m, char muster, char text) {
    if (muster == m.joker_einzel) return true;
    return muster == (m.klein_gross ? klein_ascii(text) : text);
}

// The piece stands in the line at column p (and ends before the line's end).
bool stueck_passt(const such_muster& m, const std::string& stueck, std::string_view z, std::size_t p) {
    if (p + stueck.size() > z.size()) return false;
    for (std::size_t k = 0; k < stueck.size(); ++k)
        if (!zeichen_passt(m, stueck[k], z[p + k])) return false;
    return true;
}

// The first column from p on where the piece (it never starts with a joker
// after a string joker, the check saw to that) stands; npos when none.
std::size_t finde_stueck(const such_muster& m, const std::string& stueck, std::string_view z, std::size_t p) {
    const char erstes = stueck[0];
    const bool beide_faelle = m.klein_gross && erstes >= 'a' && erstes <= 'z';
    while (p + stueck.size() <= z.size()) {
        if (!beide_faelle && erstes != m.joker_einzel) {
            const void* t = std::memchr(z.data() + p, erstes, z.size() - stueck.size() + 1 - p);
            if (!t) return std::string_view::npos;
            p = static_cast<std::size_t>(static_cast<const char*>(t) - z.data());
        }
        if (stueck_passt(m, stueck, z, p)) return p;
        ++p;
    }
    return std::string_view::npos;
}

// The length of the alternative's match at column p, 0 for none. Each string
// joker takes the shortest run after which the next piece stands; placing
// every piece as early as it can go gives exactly that. `tot` is set when a
// piece after a joker stands nowhere behind p: then it stands nowhere behind
// any later column either, and the alternative is done for this line.
std::size_t passt_an(const such_muster& m, const alternative& a, std::string_view z, std::size_t p, bool& tot) {
    if (!stueck_passt(m, a.stuecke[0], z, p)) return 0;
    std::size_t pos = p + a.stuecke[0].size();
    for (std::size_t s = 1; s < a.stuecke.size(); ++s) {
        const std::size_t q = pos < z.size() ? finde_stueck(m, a.stuecke[s], z, pos) : std::string_view::npos;
        if (q == std::string_view::npos) {
            tot = true;
            return 0;
        }
        pos = q + a.stuecke[s].size();
    }
    return pos - p;
}

bool ganzes_wort(std::string_view z, std::size_t p, std::size_t laenge) {
    if (p > 0 && !ist_worttrenner(static_cast<unsigned char>(z[p - 1]))) return false;
    return p + laenge == z.size() || ist_worttrenner(static_cast<unsigned char>(z[p + laenge]));
}

// The next column from p on where a single alternative without a leading
// joker can begin (a quick skip for the common case of one plain word).
std::size_t naechster_anfang(const such_muster& m, std::string_view z, std::size_t p) {
    if (m.alternativen.size() != 1) return p;
    const std::string& erstes = m.alternativen[0].stuecke[0];
    if (erstes.empty() || erstes[0] == m.joker_einzel) return p;
    const char c = erstes[0];
    if (m.klein_gross && c >= 'a' && c <= 'z') return p;
    if (p >= z.size()) return p;
    const void* t = std::memchr(z.data() + p, c, z.size() - p);
    return t ? static_cast<std::size_t>(static_cast<const char*>(t) - z.data()) : z.size();
}

}  // namespace

std::string suchwort_meldung(suchwort_fehler f) {
    switch (f) {
        case suchwort_fehler::leer: return "Kein Suchwort angegeben";
        case suchwort_fehler::kette_am_ende:
            return "Joker fuer Zeichenkette (\"*\") als letztes Zeichen nicht erlaubt";
        case suchwort_fehler::einzel_nach_kette:
            return "Joker fuer Einzelzeichen (\"?\") nicht hinter Joker fuer Zeichenkette (\"*\")";
        case suchwort_fehler::zwei_ketten: return "2 Joker fuer Zeichenkette (\"*\") hintereinander nicht erlaubt";
        case suchwort_fehler::keiner: break;
    }
    return "";
}

suchwort_fehler bereite_vor(such_muster& m) {
    m.alternativen.clear();
    if (m.klein_gross)
        for (char& c : m.wort)
            if (c != m.joker_einzel && c != m.joker_kette && c != m.trennzeichen) c = klein_ascii(c);
    const suchwort_fehler f = pruefe_nach_ketten(m);
    if (f != suchwort_fehler::keiner) return f;
    zerlege(m);
    return m.alternativen.empty() ? suchwort_fehler::leer : suchwort_fehler::keiner;
}

such_fund finde_in_zeile(const such_muster& m, std::string_view z, std::int32_t ab) {
    // Most words have a few alternatives: no allocation per line for them.
    char wenige[16] = {};
    std::vector<char> viele(m.alternativen.size() > 16 ? m.alternativen.size() : 0, 0);
    char* tot = viele.empty() ? wenige : viele.data();
    std::size_t lebend = m.alternativen.size();
    for (std::size_t p = static_cast<std::size_t>(ab < 0 ? 0 : ab); p < z.size() && lebend > 0; ++p) {
        p = naechster_anfang(m, z, p);
        if (p >= z.size()) break;
        for (std::size_t i = 0; i < m.alternativen.size(); ++i) {
            if (tot[i]) continue;
            bool jetzt_tot = false;
            const std::size_t n = passt_an(m, m.alternativen[i], z, p, jetzt_tot);
            if (jetzt_tot) {
                tot[i] = 1;
                --lebend;
            }
            if (n > 0 && (m.zeichenfolge || ganzes_wort(z, p, n)))
                return {static_cast<std::int32_t>(p), static_cast<std::int32_t>(n)};
        }
    }
    return {};
}

std::vector<std::string> pflicht_texte(const such_muster& m) {
    std::vector<std::string> pflicht;
    for (const alternative& a : m.alternativen) {
        std::string laengster, lauf;
        for (const std::string& stueck : a.stuecke) {
            lauf.clear();
            for (char c : stueck + m.joker_einzel) {
                if (c != m.joker_einzel) {
                    lauf.push_back(c);
                    continue;
                }
                if (lauf.size() > laengster.size()) laengster = lauf;
                lauf.clear();
            }
        }
        if (laengster.empty()) return {};
        pflicht.push_back(std::move(laengster));
    }
    return pflicht;
}

bool enthaelt_einen(const such_muster& m, const std::vector<std::string>& pflicht, std::string_view text) {
    std::string gefaltet;
    if (m.klein_gross) gefaltet = klein(text);
    const std::string_view t = m.klein_gross ? std::string_view(gefaltet) : text;
    for (const std::string& p : pflicht)
        if (::memmem(t.data(), t.size(), p.data(), p.size()) != nullptr) return true;
    return false;
}

such_muster fehler_sprung_muster() {
    such_muster m;
    m.wort = "* Fehler|* FEHLER|* WARNUNG";
    m.joker_kette = static_cast<char>(0xF5);
    m.joker_einzel = '?';
    m.trennzeichen = '|';
    m.klein_gross = false;
    m.zeichenfolge = false;
    bereite_vor(m);
    return m;
}

}  // namespace zebo
