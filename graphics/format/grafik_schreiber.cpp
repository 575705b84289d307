/*
 * Builds a graph block as text with one line builder that only appends, so the order of the calls
 * is the order of the block. block_text writes the start mark, the header, the options, the data
 * (graph type other than 0 only) and then the view. Each section takes its counts from the written
 * header, not from the record's vector sizes. Rows, names and records that the record lacks come
 * out as 0 or blanks. Strings pass through schreibbarer_text before they are quoted.
 */
#include "graphics/format/grafik_schreiber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "zeichensatz/zeichensatz.h"

namespace zebo::grafik {

namespace {

// matrix_zahl writes magnitudes below this as "0", and magnitudes from gross up in general form
// with 17 significant digits instead of fixed point.
constexpr double null_schwelle = 2.22044605e-14;
constexpr double gross = 1e15;
// A character budget for a line of column names. It is counted apart from the builder's own line
// length.
constexpr std::size_t max_namen_zeile = 84;

std::string zahl(std::int64_t n) { return std::to_string(n); }

std::string mit_format(double w, std::chars_format f, int stellen) {
    char puffer[400];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, w, f, stellen);
    return std::string(puffer, r.ptr);
}

// Lines of at most L characters: a token that would pass the line's end
// starts a new line; comments are only for people and are cut to fit.
class zeilen_bauer {
public:
    // A length below 1 is raised to 1 so that every comment keeps room for at least one character.
    explicit zeilen_bauer(int laenge) : laenge_(static_cast<std::size_t>(std::max(laenge, 1))) {}

    void neue_zeile(int n = 1) {
        for (int k = 0; k < n; ++k) text_.push_back('\n');
        spalte_ = 0;
    }
    // For example, with length 10 and column 8, the token "abc" at spacing 1 would need 12
    // columns, so it starts a new line at column 0 with no spacing. A token longer than the whole
    // line is still written on its own line.
    void token(std::string_view s, std::size_t abstand = 1) {
        if (spalte_ > 0) {
            if (spalte_ + abstand + s.size() > laenge_)
                neue_zeile();
            else
                text_.append(abstand, ' ');
        }
        if (spalte_ == 0) abstand = 0;
        text_.append(s);
        spalte_ += abstand + s.size();
    }
    // Breaks the line only when not even one character fits after the spacing. The rest of the
    // text is cut, so platz is always at least 1 here.
    void kommentar(std::string_view s, std::size_t abstand) {
        if (spalte_ > 0 && spalte_ + abstand + 1 > laenge_) neue_zeile();
        const std::size_t vor = spalte_ > 0 ? abstand : 0;
        text_.append(vor, ' ');
        spalte_ += vor;
        const std::size_t platz = laenge_ - spalte_;
        text_.append(s.substr(0, platz));
        spalte_ += std::min(platz, s.size());
    }
    void zeile_mit_kommentar(std::string_view wert, std::string_view kommentar_text) {
        neue_zeile();
        token(wert);
        kommentar(kommentar_text, 2);
    }
    std::size_t spalte() const { return spalte_; }
    std::string& text() { return text_; }

private:
    std::size_t laenge_;
    std::size_t spalte_ = 0;
    std::string text_;
};

template <typename T>
void zahlen_zeilen(zeilen_bauer& b, const std::vector<T>& werte, std::int64_t n, int je_zeile) {
    for (std::int64_t k = 0; k < n; ++k) {
        if (k % je_zeile == 0) b.neue_zeile();
        b.token(zahl(k < static_cast<std::int64_t>(werte.size()) ? static_cast<std::int64_t>(werte[static_cast<std::size_t>(k)]) : 0));
    }
}

void text_token(zeilen_bauer& b, const std::string& s, int max) { b.token("\"" + schreibbarer_text(s, max) + "\""); }

std::string oem_text(std::string_view utf8) { return utf8_nach_oem(utf8); }

// Cells outside the stored rows or columns read as 0, so a ragged or short matrix still yields
// every cell the header implies.
double wert_an(const std::vector<std::vector<double>>& m, std::int64_t i, std::int64_t j) {
    if (i >= static_cast<std::int64_t>(m.size()) || j >= static_cast<std::int64_t>(m[static_cast<std::size_t>(i)].size()))
        return 0;
    return m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

std::string name_an(const std::vector<std::string>& namen, std::int64_t i) {
    return i < static_cast<std::int64_t>(namen.size()) ? namen[static_cast<std::size_t>(i)] : std::string();
}

// Works on a copy so that the stored header is left as it is. The option count and the view flag
// are set to what this writer always emits, and groessen_von then derives the section sizes from
// them.
grafik_kopf geschriebener_kopf(const grafik_kopf& k) {
    grafik_kopf w = k;
    w.optionen_zahl = optionen_anzahl;
    w.ansicht_da = 1;
    return w;
}

void schreibe_kopf(zeilen_bauer& b, const grafik_kopf& w) {
    b.neue_zeile(2);
    // Graph type 0 is written as 999.
    b.token(zahl(w.grafik_typ == 0 ? 999 : w.grafik_typ));
    b.zeile_mit_kommentar(zahl(w.titel_zahl), "  # Zahl der Titelzeilen #");
    b.zeile_mit_kommentar(zahl(w.spaltennamen_da), "  " + oem_text("# Namen für Spalten der Wertematrix  0=nein 1=ja #"));
    b.neue_zeile();
    // Header fields from index 3 on share one line, which wraps where needed.
    for (int i = 3; i < kopf_anzahl; ++i) b.token(zahl(kopf_feld(w, i)));
}

void schreibe_optionen(zeilen_bauer& b, const grafik& g) {
    b.neue_zeile();
    for (int i = 0; i < optionen_anzahl; ++i) {
        // A break comes before indices 9, 19, 29 and so on, so the first line holds nine index and
        // value pairs and each line after it holds ten.
        if (i > 0 && (i + 1) % 10 == 0) b.neue_zeile();
        std::string index = zahl(i);
        // Pads one-digit indices to width 2 with a blank, so "5" becomes " 5".
        if (index.size() < 2) index.insert(0, " ");
        b.token(index, 2);
        b.token(zahl(g.optionen[static_cast<std::size_t>(i)]));
    }
}

void schreibe_daten(zeilen_bauer& b, const grafik& g, const grafik_kopf& k, const grafik_groessen& gg) {
    const int typ = k.grafik_typ;
    const std::int64_t s = k.spalten_zahl;
    if (k.gruppen_zahl > 0) {
        b.neue_zeile();
        for (std::int64_t i = 0; i < k.gruppen_zahl; ++i)
            b.token(zahl(i < static_cast<std::int64_t>(g.gruppen.size()) ? g.gruppen[static_cast<std::size_t>(i)] : 0));
    }
    // Type 16 has one curve and type 17 has one per row. Each curve is four parameters on a line,
    // and a curve missing from the record is written as zeros.
    const std::int64_t kurven = typ == 16 ? 1 : typ == 17 ? k.zeilen_zahl : 0;
    for (std::int64_t n = 0; n < kurven; ++n) {
        b.neue_zeile();
        for (std::size_t j = 0; j < 4; ++j)
            b.token(g_zahl(n < static_cast<std::int64_t>(g.kurven_parameter.size()) ? g.kurven_parameter[static_cast<std::size_t>(n)][j] : 0));
        if (typ == 16) b.kommentar("#Parameter der nichtlinearen Funktion", 5);
    }
    if (typ == 17 && kurven > 0) b.kommentar("#Parameter der nichtlinearen Funktionen", 5);
    if (k.zweites_system_da != 0 && typ >= 1 && typ <= 3) {
        b.neue_zeile();
        for (std::int64_t i = 0; i < s; ++i) {
            b.neue_zeile();
            for (std::int64_t j = 0; j < s; ++j) {
                // system2 is read row by row as s×s values, so for s = 3, cell (1,2) is at index
                // 5.
                const auto stelle = static_cast<std::size_t>(i * s + j);
                b.token(g_zahl(stelle < g.system2.size() ? g.system2[stelle] : 0));
            }
        }
    }
    if (k.titel_zahl > 0) {
        b.neue_zeile(2);
        b.kommentar("#------------------ Titel  --#", 0);
        for (std::int64_t i = 0; i < k.titel_zahl; ++i) {
            b.neue_zeile();
            text_token(b, name_an(g.titel, i), max_text_laenge);
        }
        b.neue_zeile();
        b.kommentar("#------------------ Titel Ende  --#", 0);
    }
    if (k.spaltennamen_da != 0) {
        b.neue_zeile(2);
        b.kommentar(oem_text("#-------- Namen für Spalten der Wertematrix  --#"), 0);
        b.neue_zeile();
        // For type 13 with groups, one name is written for each group instead of one for each
        // column.
        const std::int64_t n = typ == 13 && k.gruppen_zahl > 0 ? k.gruppen_zahl : s;
        std::size_t auf_zeile = 0;
        for (std::int64_t i = 0; i < n; ++i) {
            const std::string name = "\"" + schreibbarer_text(name_an(g.spalten_namen, i), max_text_laenge) + "\"";
            // auf_zeile counts only the name characters on a line. It starts over when this loop
            // breaks the line and when the builder wrapped on its own.
            if (auf_zeile > 0 && auf_zeile + name.size() > max_namen_zeile) {
                b.neue_zeile();
                auf_zeile = 0;
            }
            if (b.spalte() == 0) auf_zeile = 0;
            b.token(name);
            auf_zeile += name.size();
        }
        b.neue_zeile();
    }
    b.neue_zeile(2);
    b.kommentar("#------------------ Wertematrix  --#", 0);
    // Rows follow the derived size gg.zeilen. When row names are on, each row starts with its
    // name.
    for (std::int64_t i = 0; i < gg.zeilen; ++i) {
        b.neue_zeile();
        if (k.zeilennamen_da != 0) text_token(b, name_an(g.zeilen_namen, i), max_text_laenge);
        for (std::int64_t j = 0; j < s; ++j) b.token(matrix_zahl(wert_an(g.werte, i, j)));
    }
    b.neue_zeile();
    b.kommentar("#------------------ Ende Wertematrix  --#", 0);
    b.neue_zeile();
    // The second matrix is left out for type 1 with the extra switch at 1 and for type 11 with a
    // second system. Its rows end with a line break because a new line has already been started
    // above.
    const bool zweite = k.zweite_matrix_da != 0 && k.zeilen_zahl >= 1 && !(typ == 1 && k.zusatz_schalter == 1) &&
                        !(typ == 11 && k.zweites_system_da == 1);
    if (zweite) {
        for (std::int64_t i = 0; i < k.zeilen_zahl; ++i) {
            for (std::int64_t j = 0; j < s; ++j) b.token(g_zahl(wert_an(g.werte2, i, j)));
            b.neue_zeile();
        }
    }
}

// With art5_nicht set, a placed label record of kind 5 is written as not placed.
bool als_platziert(const beschriftungs_satz& s, bool art5_nicht) {
    return s[satz_platziert] != 0 && !(art5_nicht && s[satz_art] == 5);
}
bool als_platziert(const objekt_satz& s, bool) { return s[satz_platziert] != 0; }

template <typename S>
void schreibe_saetze(zeilen_bauer& b, const std::vector<S>& saetze, std::int64_t anzahl, bool art5_nicht) {
    const S leer{};
    const auto satz = [&](std::int64_t i) -> const S& {
        return i < static_cast<std::int64_t>(saetze.size()) ? saetze[static_cast<std::size_t>(i)] : leer;
    };
    // The placement values are split into three ranges by t = anzahl/3. For anzahl = 10, t = 3
    // gives 0..3, 4..6 and 7..9. Each range starts a new line, and a line holds at most 30 values.
    const std::int64_t t = anzahl / 3;
    const std::int64_t gruppen[3][2] = {{0, t}, {t + 1, 2 * t}, {2 * t + 1, anzahl - 1}};
    for (const auto& gruppe : gruppen) {
        for (std::int64_t i = gruppe[0], n = 0; i <= gruppe[1] && i < anzahl; ++i, ++n) {
            if (n % 30 == 0) b.neue_zeile();
            b.token(als_platziert(satz(i), art5_nicht) ? zahl(satz(i)[satz_platziert]) : "0");
        }
    }
    // After all placement values, the full record of each placed entry follows on its own line, in
    // index order.
    for (std::int64_t i = 0; i < anzahl; ++i) {
        if (!als_platziert(satz(i), art5_nicht)) continue;
        b.neue_zeile();
        for (int w : satz(i)) b.token(zahl(w));
    }
}

void schreibe_ansicht(zeilen_bauer& b, const grafik& g, const grafik_kopf& k, const grafik_groessen& gg,
                      const schreib_optionen& o) {
    if (k.grafik_typ != 0) {
        zahlen_zeilen(b, g.punkt_liste1, gg.punkte, 40);
        zahlen_zeilen(b, g.punkt_liste2, gg.punkte, 10);
    }
    schreibe_saetze(b, g.beschriftung, gg.beschriftungen, o.art5_nicht_platziert);
    if (g.optionen[option_3d_schrift] == 1) schreibe_saetze(b, g.zusatz_objekte, gg.objekte, false);
    // Free texts are capped at the slots the header allows. The count is written minus 1, so no
    // texts gives "-1".
    const auto texte = std::min<std::int64_t>(static_cast<std::int64_t>(g.freie_texte.size()), gg.freie_text_plaetze);
    b.zeile_mit_kommentar(zahl(texte - 1), "#Zahl der Freien Texte minus 1");
    for (std::int64_t i = 0; i < texte; ++i) {
        b.neue_zeile();
        text_token(b, g.freie_texte[static_cast<std::size_t>(i)].text, max_text_laenge);
    }
    for (std::int64_t i = 0; i < texte; ++i) {
        b.neue_zeile();
        b.token(zahl(g.freie_texte[static_cast<std::size_t>(i)].x));
        b.token(zahl(g.freie_texte[static_cast<std::size_t>(i)].y));
    }
    for (std::int64_t i = 0; i < texte; ++i) {
        if (i % 30 == 0) b.neue_zeile();
        b.token(zahl(g.freie_texte[static_cast<std::size_t>(i)].wert));
    }
    // The arrow count always starts a line of its own: after the comment above it would be lost.
    const auto pfeile = std::min<std::int64_t>(static_cast<std::int64_t>(g.pfeile.size()), gg.pfeil_plaetze);
    b.zeile_mit_kommentar(zahl(pfeile - 1), "#Zahl der Pfeile minus 1");
    for (std::int64_t i = 0; i < pfeile; ++i) {
        b.neue_zeile();
        for (int w : g.pfeile[static_cast<std::size_t>(i)]) b.token(zahl(w));
    }
    // The count of the selection list is written first, then its entries 20 to a line.
    b.zeile_mit_kommentar(zahl(static_cast<std::int64_t>(g.auswahl.size())),
                          "#Zahl der zu zeigenden Balkenreihen/Punkte (0=alle)");
    for (std::size_t i = 0; i < g.auswahl.size(); ++i) {
        if (i % 20 == 0) b.neue_zeile();
        b.token(zahl(g.auswahl[i]));
    }
    b.neue_zeile();
    // The font colours go on one line, then each face name goes on a line of its own.
    for (const schrift_art& s : g.schrift) b.token(zahl(s.farbe));
    b.neue_zeile();
    for (const schrift_art& s : g.schrift) {
        b.neue_zeile();
        text_token(b, s.name, max_schriftname_laenge);
    }
}

}  // namespace

std::string matrix_zahl(double w) {
    // A missing value is always written as "-1e37", before any other test.
    if (ist_fehlend(w)) return "-1e37";
    const double betrag = std::fabs(w);
    // The negated test also sends NaN to "0".
    if (!(betrag >= null_schwelle)) return "0";
    if (betrag >= gross) return mit_format(w, std::chars_format::general, 17);
    int stellen = 4;
    // Magnitudes below 1 get more decimals. For 0.00123, -log10 is 2.91, its ceiling 3 gives 6
    // decimals, "0.001230" is written, and trimming leaves "0.00123".
    if (betrag < 1) stellen += std::max(0, static_cast<int>(std::ceil(-std::log10(betrag))) - 1);
    std::string s = mit_format(w, std::chars_format::fixed, stellen);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // Trimming a tiny negative can leave "-0", which is written as "0".
    if (s == "-0") s = "0";
    return s;
}

std::string g_zahl(double w) { return mit_format(w, std::chars_format::general, 6); }

std::string schreibbarer_text(const std::string& ansi, int max) {
    // Converted first: the best fit of a character (a typographic quote) may be '"'.
    std::string oem = ansi;
    ansi_nach_oem(oem);
    std::string s;
    for (char c : oem) {
        if (c == '[' || c == ']') continue;  // the reader drops them
        if (c == '"') c = '\'';
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
        s.push_back(c);
    }
    // A leading '#' gets a blank before it, so the string never begins with that character.
    if (!s.empty() && s[0] == '#') s.insert(0, " ");
    // The cut comes after the conversion and the inserted blank. A string that ends up empty is
    // written as a single blank, so that no empty quotes appear.
    if (static_cast<int>(s.size()) > max) s.resize(static_cast<std::size_t>(max));
    if (s.empty()) s = " ";
    return s;
}

std::string block_text(const grafik& g, const schreib_optionen& o) {
    const grafik_kopf w = geschriebener_kopf(g.kopf);
    const grafik_groessen gg = groessen_von(w);
    zeilen_bauer b(o.zeilen_laenge);
    b.neue_zeile(2);
    b.token(zahl(block_anfangs_marke));
    schreibe_kopf(b, w);
    schreibe_optionen(b, g);
    if (w.grafik_typ != 0) schreibe_daten(b, g, w, gg);
    schreibe_ansicht(b, g, w, gg, o);
    return std::move(b.text());
}

}  // namespace zebo::grafik
