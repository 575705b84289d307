/*
 * Reads a graph block into a `grafik` record. `lies_grafik` locates the block: with a button line
 * it uses a named graph file or the label line, and without one the start line. It opens a
 * `token_leser` there and calls `lies_block`. `lies_block` skips to the start mark, reads and
 * checks the header, takes the sizes from `groessen_von`, reads the data and the view state in
 * their fixed order, and then transposes and moves the y column. A failure returns a
 * `lese_fehler`, which `lies_grafik` turns into messages while clearing the record.
 */
#include "graphics/format/grafik_leser.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphics/format/block_finder.h"

namespace zebo::grafik {

namespace {

// The start mark must be among the first 100 integers read.
constexpr int max_marken_suche = 100;
constexpr std::size_t text_meldung_breite = 44;

using f = lese_fehler;

// Pads on the left to 44 characters; longer strings are returned unchanged.
std::string rechtsbuendig(const std::string& s) {
    return std::string(text_meldung_breite - std::min(s.size(), text_meldung_breite), ' ') + s;
}

bool ist_zu_viel(std::int64_t n) { return n > max_anzahl; }

// Reads n integers into `ziel`; false when the block ends.
template <typename T>
bool lies_zahlen(token_leser& t, std::int64_t n, T* ziel) {
    // Takes each value from `ganzzahl` and casts it to the target type; n values must fit in the
    // memory `ziel` points to.
    for (std::int64_t k = 0; k < n; ++k) {
        const auto w = t.ganzzahl();
        if (!w) return false;
        ziel[k] = static_cast<T>(*w);
    }
    return true;
}

// Appends to the vector through `zahl`; it does not resize it first.
bool lies_zahlen(token_leser& t, std::int64_t n, std::vector<int>& ziel) {
    for (std::int64_t k = 0; k < n; ++k) {
        const auto w = t.zahl();
        if (!w) return false;
        ziel.push_back(*w);
    }
    return true;
}

bool lies_reals(token_leser& t, std::int64_t n, double* ziel) {
    for (std::int64_t k = 0; k < n; ++k) {
        const auto w = t.real();
        if (!w) return false;
        ziel[k] = *w;
    }
    return true;
}

lese_fehler text_fehler_als(text_fehler tf, lese_fehler art) {
    // If the block ends inside a text, the error is reported as a value-matrix error; any other
    // text failure keeps the kind the caller gave.
    return tf == text_fehler::ende ? f::wertematrix : art;
}

lese_fehler lies_texte(token_leser& t, std::int64_t n, std::vector<std::string>& ziel, lese_fehler art) {
    for (std::int64_t k = 0; k < n; ++k) {
        text_fehler tf = text_fehler::keiner;
        auto s = t.text(max_text_laenge, false, &tf);
        if (!s) return text_fehler_als(tf, art);
        ziel.push_back(std::move(*s));
    }
    return f::keiner;
}

bool lies_kopf(token_leser& t, grafik_kopf& k) {
    // A first number of 0 stops after one number and leaves the other fields at 0. Type 999 does
    // not stop, so its full header is read.
    for (int i = 0; i < kopf_anzahl; ++i) {
        const auto w = t.zahl();
        if (!w) return false;
        kopf_feld(k, i) = *w;
        if (i == 0 && *w == 0) return true;  // an empty free drawing
    }
    return true;
}

lese_fehler pruefe_zahlen(const grafik_kopf& k) {
    const int zahlen[] = {k.titel_zahl, k.zeilen_zahl, k.spalten_zahl, k.gruppen_zahl, k.optionen_zahl,
                          k.wertezeilen_zahl};
    // Negative counts are reported before size checks.
    for (int n : zahlen)
        if (n < 0) return f::wertematrix;
    for (int n : zahlen)
        if (ist_zu_viel(n)) return f::speicher;
    const bool mit_system2 = k.zweites_system_da != 0 && k.grafik_typ >= 1 && k.grafik_typ <= 3;
    // Products are formed in 64 bits, so 300 rows × 300 columns gives 90000, above 65536, and
    // returns speicher instead of overflowing int.
    if (ist_zu_viel(static_cast<std::int64_t>(k.zeilen_zahl) * k.spalten_zahl) ||
        ist_zu_viel(static_cast<std::int64_t>(k.wertezeilen_zahl) * k.spalten_zahl) ||
        (mit_system2 && ist_zu_viel(static_cast<std::int64_t>(k.spalten_zahl) * k.spalten_zahl)))
        return f::speicher;
    return f::keiner;
}

bool lies_optionen(token_leser& t, grafik& g) {
    // Index/value pairs. An index outside 0..95 is read and dropped, and a repeated index
    // overwrites the earlier value.
    for (int n = 0; n < g.kopf.optionen_zahl; ++n) {
        const auto index = t.zahl();
        const auto wert = index ? t.zahl() : std::nullopt;
        if (!wert) return false;
        if (*index >= 0 && *index < optionen_anzahl) g.optionen[static_cast<std::size_t>(*index)] = *wert;
    }
    return true;
}

lese_fehler lies_matrix(token_leser& t, grafik& g, std::int64_t zeilen, bool mit_namen,
                        std::vector<std::vector<double>>& ziel) {
    const std::int64_t s = g.kopf.spalten_zahl;
    // Each row gets at least 3 columns; columns past spalten_zahl stay 0.
    ziel.assign(static_cast<std::size_t>(zeilen), std::vector<double>(static_cast<std::size_t>(std::max<std::int64_t>(s, 3)), 0.0));
    for (auto& zeile : ziel) {
        // A row's name comes before its values, and it is appended to zeilen_namen.
        if (mit_namen) {
            text_fehler tf = text_fehler::keiner;
            auto name = t.text(max_text_laenge, false, &tf);
            if (!name) return text_fehler_als(tf, f::zeilenname);
            g.zeilen_namen.push_back(std::move(*name));
        }
        if (!lies_reals(t, s, zeile.data())) return f::wertematrix;
    }
    return f::keiner;
}

bool hat_zweite_matrix(const grafik_kopf& k) {
    // Type 1 with zusatz_schalter 1 and type 11 with system 1 have no second matrix in the block;
    // the latter copies the first one instead.
    return k.zweite_matrix_da != 0 && k.zeilen_zahl >= 1 && !(k.grafik_typ == 1 && k.zusatz_schalter == 1) &&
           !(k.grafik_typ == 11 && k.zweites_system_da == 1);
}

double achsen_maximum(const grafik& g) {
    double m = 0;
    // Only the first spalten_zahl columns count. Example: a largest magnitude of 5 gives 5.5,
    // while types 1 to 3 with a maximum below 1 get 1.0.
    for (const auto& zeile : g.werte)
        for (std::int64_t j = 0; j < g.kopf.spalten_zahl; ++j)
            if (!ist_fehlend(zeile[static_cast<std::size_t>(j)])) m = std::max(m, std::fabs(zeile[static_cast<std::size_t>(j)]));
    const int typ = g.kopf.grafik_typ;
    if ((typ == 1 || typ == 2 || typ == 3) && m < 1) return 1.0;
    return m + m / 10;
}

// Steps 1 to 9: everything before the view state.
lese_fehler lies_daten(token_leser& t, grafik& g, const grafik_groessen& gg) {
    // Order: options, groups, curve parameters, second system, titles, column names, values,
    // second matrix; each step only when the header asks for it.
    grafik_kopf& k = g.kopf;
    const int typ = k.grafik_typ;
    if (k.optionen_zahl > 0 && !lies_optionen(t, g)) return f::wertematrix;
    if (k.gruppen_zahl > 0 && !lies_zahlen(t, k.gruppen_zahl, g.gruppen)) return f::wertematrix;
    // Type 16 has one set of four curve parameters and type 17 one set per row.
    const std::int64_t kurven = typ == 16 ? 1 : typ == 17 ? k.zeilen_zahl : 0;
    g.kurven_parameter.resize(static_cast<std::size_t>(kurven));
    for (auto& satz : g.kurven_parameter)
        if (!lies_reals(t, 4, satz.data())) return f::wertematrix;
    if (k.zweites_system_da != 0 && typ >= 1 && typ <= 3) {
        g.system2.resize(static_cast<std::size_t>(k.spalten_zahl) * static_cast<std::size_t>(k.spalten_zahl));
        if (!lies_reals(t, static_cast<std::int64_t>(g.system2.size()), g.system2.data())) return f::wertematrix;
    }
    if (auto e = lies_texte(t, k.titel_zahl, g.titel, f::titel); e != f::keiner) return e;
    if (k.spaltennamen_da != 0) {
        // Type 13 with groups has one column name per group.
        const std::int64_t n = typ == 13 && k.gruppen_zahl > 0 ? k.gruppen_zahl : k.spalten_zahl;
        if (auto e = lies_texte(t, n, g.spalten_namen, f::spaltenname); e != f::keiner) return e;
    }
    // The row count is wertezeilen_zahl when it is positive, else zeilen_zahl.
    if (auto e = lies_matrix(t, g, gg.zeilen, k.zeilennamen_da != 0, g.werte); e != f::keiner) return e;
    if (hat_zweite_matrix(k)) {
        if (lies_matrix(t, g, k.zeilen_zahl, false, g.werte2) != f::keiner) return f::wertematrix;
    } else if (typ == 11 && k.zweites_system_da == 1) {
        g.werte2 = g.werte;
    }
    g.achsen_maximum = achsen_maximum(g);
    return f::keiner;
}

// First a placed flag for every record, then the full record for each placed one. The full read
// also overwrites the flag slot with the record's own value.
template <typename S>
bool lies_saetze(token_leser& t, std::vector<S>& saetze) {
    for (S& s : saetze) {
        const auto w = t.zahl();
        if (!w) return false;
        s[satz_platziert] = *w;
    }
    for (S& s : saetze)
        if (s[satz_platziert] != 0 && !lies_zahlen(t, static_cast<std::int64_t>(s.size()), s.data())) return false;
    return true;
}

// Reads a count "n minus 1" and checks that n fits into `plaetze`.
std::optional<std::int64_t> lies_anzahl_minus_1(token_leser& t, std::int64_t plaetze) {
    // The count is stored as n-1. With 24 places, 23 gives 24 and is accepted, 24 is refused, and
    // -1 gives none.
    const auto n = t.ganzzahl();
    if (!n || *n < -1 || *n + 1 > plaetze) return std::nullopt;
    return *n + 1;
}

// Step 11: the view state.
bool lies_ansicht(token_leser& t, grafik& g, const grafik_groessen& gg) {
    // Order: both point lists (not for type 0), label records, 32-integer records (only when
    // option 67 is 1), free texts, arrows, the selection list, four colours and four font names.
    if (g.kopf.grafik_typ != 0) {
        g.punkt_liste1.resize(static_cast<std::size_t>(gg.punkte));
        g.punkt_liste2.resize(static_cast<std::size_t>(gg.punkte));
        if (!lies_zahlen(t, gg.punkte, g.punkt_liste1.data()) || !lies_zahlen(t, gg.punkte, g.punkt_liste2.data()))
            return false;
    }
    if (!lies_saetze(t, g.beschriftung)) return false;
    if (g.optionen[option_3d_schrift] == 1 && !lies_saetze(t, g.zusatz_objekte)) return false;
    const auto texte = lies_anzahl_minus_1(t, gg.freie_text_plaetze);
    if (!texte) return false;
    g.freie_texte.resize(static_cast<std::size_t>(*texte));
    // Free texts come in three passes: all texts, then all positions, then all values.
    for (freier_text& ft : g.freie_texte) {
        auto s = t.text(max_text_laenge, true);
        if (!s) return false;
        ft.text = std::move(*s);
    }
    for (freier_text& ft : g.freie_texte) {
        const auto x = t.zahl();
        const auto y = x ? t.zahl() : std::nullopt;
        if (!y) return false;
        ft.x = *x;
        ft.y = *y;
    }
    for (freier_text& ft : g.freie_texte) {
        const auto w = t.zahl();
        if (!w) return false;
        ft.wert = *w;
    }
    const auto pfeile = lies_anzahl_minus_1(t, gg.pfeil_plaetze);
    if (!pfeile) return false;
    g.pfeile.resize(static_cast<std::size_t>(*pfeile));
    for (pfeil& p : g.pfeile)
        if (!lies_zahlen(t, 16, p.data())) return false;
    const auto k = t.ganzzahl();
    // The selection count must lie in 0..65536.
    if (!k || *k < 0 || ist_zu_viel(*k)) return false;
    if (!lies_zahlen(t, *k, g.auswahl)) return false;
    for (schrift_art& s : g.schrift) {
        const auto farbe = t.ganzzahl();
        if (!farbe) return false;
        s.farbe = static_cast<std::uint32_t>(*farbe);
    }
    for (schrift_art& s : g.schrift) {
        auto name = t.text(max_schriftname_laenge, true);
        if (!name) return false;
        s.name = std::move(*name);
    }
    return true;
}

// Step 13: the dependent variable goes to the second (type 11) or third
// (type 12) column, and the header says so, so that the next read does not
// swap again.
void stelle_y_spalte(grafik& g) {
    grafik_kopf& k = g.kopf;
    // Example: type 11, y_spalte 4 and 5 columns swap columns 3 and 1 in the values and names, and
    // y_spalte becomes 2. Nothing happens if the column is already in place, out of range, or
    // there are too few columns.
    const int ziel = k.grafik_typ == 11 ? 1 : k.grafik_typ == 12 ? 2 : -1;
    if (ziel < 0 || k.y_spalte == ziel + 1 || k.y_spalte < 1 || k.y_spalte > k.spalten_zahl ||
        k.spalten_zahl <= ziel)
        return;
    const auto von = static_cast<std::size_t>(k.y_spalte - 1), nach = static_cast<std::size_t>(ziel);
    for (auto& zeile : g.werte) std::swap(zeile[von], zeile[nach]);
    if (k.grafik_typ == 11 && k.zweites_system_da == 1)
        for (auto& zeile : g.werte2) std::swap(zeile[von], zeile[nach]);
    // Names are swapped only when both exist.
    if (g.spalten_namen.size() > std::max(von, nach)) std::swap(g.spalten_namen[von], g.spalten_namen[nach]);
    k.y_spalte = ziel + 1;
}

std::vector<std::vector<double>> transponiert(const std::vector<std::vector<double>>& m, std::int64_t spalten) {
    const std::size_t zeilen = m.size();
    // The result has one row per old column, each at least 3 wide.
    std::vector<std::vector<double>> t(static_cast<std::size_t>(spalten),
                                       std::vector<double>(std::max<std::size_t>(zeilen, 3), 0.0));
    for (std::size_t i = 0; i < zeilen; ++i)
        for (std::size_t j = 0; j < static_cast<std::size_t>(spalten); ++j) t[j][i] = m[i][j];
    return t;
}

}  // namespace

void transponiere(grafik& g) {
    grafik_kopf& k = g.kopf;
    // The new column count is the number of value rows read, which may come from wertezeilen_zahl.
    const auto zeilen = static_cast<int>(g.werte.size());
    g.werte = transponiert(g.werte, k.spalten_zahl);
    if (!g.werte2.empty()) g.werte2 = transponiert(g.werte2, k.spalten_zahl);
    std::swap(g.zeilen_namen, g.spalten_namen);
    std::swap(k.zeilennamen_da, k.spaltennamen_da);
    k.zeilen_zahl = k.spalten_zahl;
    k.spalten_zahl = zeilen;
    // With vertauscht cleared, `lies_block` does not transpose a record again when it is written
    // and read back.
    k.wertezeilen_zahl = 0;
    k.vertauscht = 0;
}

lese_fehler lies_block(token_leser& t, grafik& g) {
    // The record is reset first, so nothing from an earlier read remains.
    g = grafik{};
    for (int n = 0;; ++n) {
        const auto w = n < max_marken_suche ? t.ganzzahl() : std::nullopt;
        if (!w) return f::keine_marke;
        if (*w == block_anfangs_marke) break;
    }
    if (!lies_kopf(t, g.kopf)) return f::keine_marke;
    grafik_kopf& k = g.kopf;
    if (auto e = pruefe_zahlen(k); e != f::keiner) return e;
    // Type 999 reads its options right after the header and is then handled as type 0, so
    // `lies_daten` is skipped.
    if (k.grafik_typ == 999) {
        if (!lies_optionen(t, g)) return f::wertematrix;
        k.grafik_typ = 0;
    }
    const grafik_groessen gg = groessen_von(k);
    if (k.grafik_typ != 0) {
        // A matrix over 60 rows or columns is fatal only when the header asks for transposition.
        if (gg.zu_gross && k.vertauscht == 1) return f::zu_gross;
        if (auto e = lies_daten(t, g, gg); e != f::keiner) return e;
    }
    // Label and 32-integer records are sized from the header even without a view state and stay
    // zero then.
    g.beschriftung.assign(static_cast<std::size_t>(gg.beschriftungen), beschriftungs_satz{});
    g.zusatz_objekte.assign(static_cast<std::size_t>(gg.objekte), objekt_satz{});
    if (k.ansicht_da != 0 && !lies_ansicht(t, g, gg)) return f::wertematrix;
    if (k.vertauscht == 1) transponiere(g);
    // Runs after the transposition, so it moves columns of the transposed matrix.
    stelle_y_spalte(g);
    return f::keiner;
}

std::string meldung_fuer(lese_fehler fehler, const std::string& pfad) {
    switch (fehler) {
        case f::keiner:
        // keiner and speicher give no message text.
        case f::speicher: return {};
        case f::keine_daten: return "Finde nicht die Grafikdaten !";
        case f::kein_etikett: return "Finde nicht Grafikdaten\nAbbruch möglich";
        case f::datei_fehlt: return "Finde nicht Datei " + pfad;
        case f::datei_ohne_etikett: return "Finde nicht Datei der Grafikdaten\n" + pfad + "\nAbbruch";
        case f::keine_marke: return "Keine Grafik-Information gefunden";
        case f::zu_gross:
            return "Speicherbedarf fuer Grafik zu gross\n\nDie Grafikmatrix darf nicht mehr\nals 60 Zeilen bzw. "
                   "Spalten besitzen\n\nAbbruch";
        case f::titel: return "Fehler in Grafik-Daten\nTitelzeile zu lang";
        case f::spaltenname: return "Fehler in Grafik-Daten\nSpaltenname zu lang";
        case f::zeilenname: return "Fehler in Grafik-Daten\nZeilenname zu lang";
        case f::wertematrix: return "Fehler in Grafik-Daten\nFehler in Wertematrix";
    }
    return {};
}

// Only five kinds have a line for the text window; the others give an empty string.
std::string text_meldung_fuer(lese_fehler fehler) {
    switch (fehler) {
        case f::kein_etikett: return rechtsbuendig("Grafikdaten nicht gefunden");
        case f::titel: return rechtsbuendig("Titelzeile zu lang");
        case f::spaltenname: return rechtsbuendig("Spaltenname zu lang");
        case f::zeilenname: return rechtsbuendig("Zeilenname zu lang");
        case f::wertematrix: return rechtsbuendig("Fehler in Wertematrix");
        default: return {};
    }
}

lese_ergebnis lies_grafik(const zeilen_quelle& q, std::int64_t c, const lese_optionen& o, grafik& g) {
    lese_ergebnis e;
    const unsigned char schattier = marker_fuer(o.ansi).schattier_zeichen;
    std::string pfad;
    // `pfad` is captured by reference, so a message built after the path is set names it. The
    // text-window line is set only when a button line was found, and any error clears the record.
    const auto ende = [&](lese_fehler fehler) {
        e.fehler = fehler;
        e.meldung = meldung_fuer(fehler, pfad);
        if (e.knopf_zeile >= 0) e.text_meldung = text_meldung_fuer(fehler);
        if (fehler != f::keiner) g = grafik{};
        return e;
    };
    const auto knopf = suche_knopf_zeile(q, c, schattier);
    if (!knopf) {
        // Without a button line the start line is searched from the caret on and read in the
        // window's own mode.
        const auto start = suche_start_zeile(q, c, schattier);
        if (!start) return ende(f::keine_daten);
        token_leser t(q, *start, o.ansi, !o.ansi);
        return ende(lies_block(t, g));
    }
    e.knopf_zeile = *knopf;
    const knopf_angaben k = knopf_angaben_von(q.zeile(*knopf));
    if (k.datei) {
        // The quoted name is taken relative to the resource folder.
        pfad = o.rsc_ordner + "/" + *k.datei;
        // A name or path that does not fit is refused, never cut (a cut name would name another file).
        if (k.datei->size() > max_dateiname || pfad.size() > max_pfad) return ende(f::datei_fehlt);
        const grafik_datei d = lies_grafik_datei(pfad, k.nummer, k.kennung);
        if (d.stand == datei_stand::nicht_geoeffnet) return ende(f::datei_fehlt);
        if (d.stand == datei_stand::ohne_etikett) return ende(f::datei_ohne_etikett);
        // A graph file is OEM text whatever the window's mode.
        token_leser t(d.zeilen, d.etikett_zeile + 2, false, true);
        return ende(lies_block(t, g));
    }
    // The label line is searched from two lines below the caret.
    const auto etikett = suche_etikett_zeile(q, c + 2, k.nummer, k.kennung, schattier);
    if (!etikett) return ende(f::kein_etikett);
    // From the line after the label line: the id on it is no start mark.
    token_leser t(q, *etikett + 1, o.ansi, !o.ansi);
    return ende(lies_block(t, g));
}

}  // namespace zebo::grafik
