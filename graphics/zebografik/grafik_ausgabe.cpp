/*
 * Writes a graph record as text by hand. Small helpers turn numbers, strings and sequences into
 * JSON pieces. als_json joins these field by field in a fixed key order, one key per line. Text
 * fields are converted from ANSI to UTF-8 before escaping. als_csv writes only the value matrix,
 * with column names as the header and row names as the first column.
 */
#include "graphics/zebografik/grafik_ausgabe.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "zeichensatz/zeichensatz.h"

namespace zebo::grafik {

namespace {

std::string zahl(double w) {
    // Missing values become JSON null.
    if (ist_fehlend(w)) return "null";
    char puffer[64];
    // to_chars without a format gives the shortest text that reads back to the same double, so 0.1
    // gives "0.1".
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, w);
    return std::string(puffer, r.ptr);
}

std::string json_text(const std::string& ansi) {
    std::string s = "\"";
    for (unsigned char c : ansi_nach_utf8(ansi)) {
        if (c == '"' || c == '\\') {
            s.push_back('\\');
            s.push_back(static_cast<char>(c));
        } else if (c < 0x20) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", c);
            s += puffer;
        } else {
            s.push_back(static_cast<char>(c));
        }
    }
    return s + "\"";
}

// Joins element's results with commas inside brackets; an empty sequence gives [].
template <typename Folge, typename F>
std::string liste(const Folge& folge, F element) {
    std::string s = "[";
    bool erstes = true;
    for (const auto& e : folge) {
        if (!erstes) s += ",";
        erstes = false;
        s += element(e);
    }
    return s + "]";
}

std::string ganz(long long n) { return std::to_string(n); }

template <typename Folge>
std::string ganze(const Folge& f) {
    return liste(f, [](auto n) { return ganz(static_cast<long long>(n)); });
}

// The rows of a matrix with the header's columns (the rows hold at least 3).
std::string matrix(const std::vector<std::vector<double>>& m, int spalten) {
    return liste(m, [spalten](const std::vector<double>& z) {
        // Each row is cut to the header's column count, or kept whole when it is shorter: with
        // spalten 3, a row of 5 values prints 3 and a row of 2 prints 2.
        std::vector<double> sichtbar(z.begin(), z.begin() + std::min<std::ptrdiff_t>(spalten, static_cast<std::ptrdiff_t>(z.size())));
        return liste(sichtbar, zahl);
    });
}

std::string kopf_json(const grafik_kopf& k) {
    std::string s = "{";
    // The header is written by field index: kopf_anzahl fields, each named by kopf_feld_name and
    // printed as an integer.
    for (int i = 0; i < kopf_anzahl; ++i)
        s += std::string(i ? "," : "") + "\"" + kopf_feld_name(i) + "\":" + ganz(kopf_feld(k, i));
    return s + "}";
}

std::string csv_feld(const std::string& utf8) {
    // Quotes a field only when it holds a comma, a quote or a line break. Inside the quotes each
    // quote is doubled, so a"b becomes "a""b".
    if (utf8.find_first_of(",\"\n\r") == std::string::npos) return utf8;
    std::string s = "\"";
    for (char c : utf8) {
        if (c == '"') s.push_back('"');
        s.push_back(c);
    }
    return s + "\"";
}

}  // namespace

std::string als_json(const grafik& g) {
    const int s = g.kopf.spalten_zahl;
    std::vector<std::vector<double>> system2;
    // system2 is stored flat and is cut into rows of s values. A shorter tail is dropped, and s of
    // 0 or less gives no rows: 7 values with s = 3 give two rows.
    for (std::size_t i = 0; s > 0 && i + static_cast<std::size_t>(s) <= g.system2.size(); i += static_cast<std::size_t>(s))
        system2.emplace_back(g.system2.begin() + static_cast<std::ptrdiff_t>(i), g.system2.begin() + static_cast<std::ptrdiff_t>(i) + s);
    std::string j = "{";
    j += "\"grafik_kopf\":" + kopf_json(g.kopf);
    j += ",\n\"optionen\":" + ganze(g.optionen);
    j += ",\n\"gruppen\":" + ganze(g.gruppen);
    j += ",\n\"kurven_parameter\":" + liste(g.kurven_parameter, [](const kurven_satz& k) { return liste(k, zahl); });
    j += ",\n\"system2\":" + matrix(system2, s);
    j += ",\n\"titel\":" + liste(g.titel, json_text);
    j += ",\n\"spalten_namen\":" + liste(g.spalten_namen, json_text);
    j += ",\n\"zeilen_namen\":" + liste(g.zeilen_namen, json_text);
    j += ",\n\"werte\":" + matrix(g.werte, s);
    j += ",\n\"werte2\":" + matrix(g.werte2, s);
    j += ",\n\"punkt_liste1\":" + ganze(g.punkt_liste1);
    j += ",\n\"punkt_liste2\":" + ganze(g.punkt_liste2);
    j += ",\n\"beschriftung\":" + liste(g.beschriftung, [](const auto& r) { return ganze(r); });
    j += ",\n\"zusatz_objekte\":" + liste(g.zusatz_objekte, [](const auto& r) { return ganze(r); });
    j += ",\n\"freie_texte\":" + liste(g.freie_texte, [](const freier_text& t) {
        return "{\"text\":" + json_text(t.text) + ",\"x\":" + ganz(t.x) + ",\"y\":" + ganz(t.y) +
               ",\"wert\":" + ganz(t.wert) + "}";
    });
    j += ",\n\"pfeile\":" + liste(g.pfeile, [](const pfeil& p) { return ganze(p); });
    j += ",\n\"auswahl\":" + ganze(g.auswahl);
    j += ",\n\"schrift\":" + liste(g.schrift, [](const schrift_art& a) {
        return "{\"name\":" + json_text(a.name) + ",\"farbe\":" + ganz(a.farbe) + "}";
    });
    // A missing axis maximum is written as null.
    j += ",\n\"achsen_maximum\":" + zahl(g.achsen_maximum);
    return j + "}\n";
}

std::string als_csv(const grafik& g) {
    const int s = g.kopf.spalten_zahl;
    std::string c;
    // The header starts with a comma for the row-name column. Columns without a name get their
    // number counted from 1.
    for (int j = 0; j < s; ++j) {
        c += ",";
        c += csv_feld(static_cast<std::size_t>(j) < g.spalten_namen.size() ? ansi_nach_utf8(g.spalten_namen[static_cast<std::size_t>(j)])
                                                                          : std::to_string(j + 1));
    }
    c += "\n";
    for (std::size_t i = 0; i < g.werte.size(); ++i) {
        // Rows without a name get their number counted from 1.
        c += csv_feld(i < g.zeilen_namen.size() ? ansi_nach_utf8(g.zeilen_namen[i]) : std::to_string(i + 1));
        for (int j = 0; j < s; ++j) {
            const double w = g.werte[i][static_cast<std::size_t>(j)];
            c += ",";
            // A missing value leaves its field empty between the commas.
            if (!ist_fehlend(w)) c += zahl(w);
        }
        c += "\n";
    }
    return c;
}

}  // namespace zebo::grafik
