/*
 * Locates the parts of a graph block in text lines. A button line near the caret gives the graph's
 * number, identifier and file, and a label line repeats the number and identifier. Separator lines
 * open and close the data. Values come from fixed columns, and columns beyond a line read as
 * blanks. lies_grafik_datei applies the same label and end tests to a file.
 */
#include "graphics/format/block_finder.h"

#include <cstdio>
#include <memory>

namespace zebo::grafik {

namespace {

constexpr unsigned char datei_schattier = 246;  // graph files are OEM text
// Longer file lines are cut to this many bytes.
constexpr std::size_t max_zeilen_laenge = 1 << 20;

char an(std::string_view z, int k) { return k >= 0 && static_cast<std::size_t>(k) < z.size() ? z[k] : ' '; }

bool text_an(std::string_view z, int k, std::string_view t) {
    for (std::size_t n = 0; n < t.size(); ++n)
        if (an(z, k + static_cast<int>(n)) != t[n]) return false;
    return true;
}

bool beginnt_mit(std::string_view z, unsigned char schattier, char teil) {
    // A separator starts with the shade byte, the part character ('1' for start, '2' for end) and
    // a dash.
    return z.size() >= 3 && static_cast<unsigned char>(z[0]) == schattier && z[1] == teil && z[2] == '-';
}

std::optional<std::int64_t> suche_trennlinie(const zeilen_quelle& q, std::int64_t ab, unsigned char schattier,
                                             char teil) {
    for (std::int64_t i = std::max<std::int64_t>(ab, 0); i <= q.letzte_zeile(); ++i)
        if (beginnt_mit(q.zeile(i), schattier, teil)) return i;
    return std::nullopt;
}

// One line of a file, at most max_zeilen_laenge bytes (the rest is passed
// over); false at the end of the file.
bool lies_zeile(std::FILE* f, std::string& z) {
    z.clear();
    int c;
    bool etwas = false;
    while ((c = std::getc(f)) != EOF) {
        etwas = true;
        if (c == '\n') break;
        if (z.size() < max_zeilen_laenge) z.push_back(static_cast<char>(c));
    }
    // A CRLF ending loses its CR. etwas is true for a lone newline too, so an empty line is not
    // taken for the end of the file.
    if (!z.empty() && z.back() == '\r') z.pop_back();
    return etwas;
}

}  // namespace

// Skips blanks, reads one sign and then digits up to bis. E.g. " -12x" in columns 0..4 gives -12,
// and no digits give 0.
int zahl_in_spalten(std::string_view zeile, int von, int bis) {
    int k = von;
    while (k <= bis && an(zeile, k) == ' ') ++k;
    bool negativ = false;
    if (k <= bis && (an(zeile, k) == '-' || an(zeile, k) == '+')) negativ = an(zeile, k++) == '-';
    long long wert = 0;
    for (; k <= bis && an(zeile, k) >= '0' && an(zeile, k) <= '9'; ++k) wert = wert * 10 + (an(zeile, k) - '0');
    return static_cast<int>(negativ ? -wert : wert);
}

std::optional<std::int64_t> suche_knopf_zeile(const zeilen_quelle& q, std::int64_t c, unsigned char schattier) {
    std::optional<std::int64_t> gefunden;
    const std::int64_t bis = std::min(q.letzte_zeile(), c + 9);
    for (std::int64_t i = std::max<std::int64_t>(0, c - 12); i <= bis; ++i) {
        const std::string_view z = q.zeile(i);
        if (z.size() < 44) continue;
        if (static_cast<unsigned char>(z[0]) == schattier) return std::nullopt;
        if (text_an(z, 35, "Grafik")) gefunden = i;
    }
    return gefunden;
}

knopf_angaben knopf_angaben_von(std::string_view z) {
    knopf_angaben k;
    k.nummer = zahl_in_spalten(z, 41, 43);
    k.kennung = zahl_in_spalten(z, 50, 58);
    // The file name runs from column 61 to the next quote, or to the line's end if none follows.
    if (z.size() > 60 && z[60] == '"') {
        const std::size_t ende = z.find('"', 61);
        const std::string_view name = z.substr(61, ende == std::string_view::npos ? std::string_view::npos : ende - 61);
        k.datei = std::string(name);
    }
    return k;
}

bool ist_etikett_zeile(std::string_view z, int nummer, int kennung, unsigned char schattier) {
    return z.size() >= 9 && static_cast<unsigned char>(z[0]) == schattier && text_an(z, 1, "Grafik") &&
           zahl_in_spalten(z, 7, 9) == nummer && zahl_in_spalten(z, 16, 24) == kennung;
}

std::optional<std::int64_t> suche_etikett_zeile(const zeilen_quelle& q, std::int64_t ab, int nummer, int kennung,
                                                unsigned char schattier) {
    for (std::int64_t i = std::max<std::int64_t>(ab, 0); i <= q.letzte_zeile(); ++i)
        if (ist_etikett_zeile(q.zeile(i), nummer, kennung, schattier)) return i;
    return std::nullopt;
}

std::optional<std::int64_t> suche_start_zeile(const zeilen_quelle& q, std::int64_t ab, unsigned char schattier) {
    return suche_trennlinie(q, ab, schattier, '1');
}

std::optional<std::int64_t> suche_end_zeile(const zeilen_quelle& q, std::int64_t ab, unsigned char schattier) {
    return suche_trennlinie(q, ab, schattier, '2');
}

grafik_datei lies_grafik_datei(const std::string& pfad, int nummer, int kennung) {
    grafik_datei d;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(pfad.c_str(), "rb"), std::fclose);
    if (!f) return d;
    // A file that cannot be opened keeps the default state. One that opens but lacks the label
    // within max_etikett_suche lines stays ohne_etikett.
    d.stand = datei_stand::ohne_etikett;
    std::vector<std::string>& z = d.zeilen.zeilen();
    std::string zeile;
    for (std::int64_t i = 0; i < max_etikett_suche && lies_zeile(f.get(), zeile); ++i) {
        // Lines before the label are kept too, so etikett_zeile indexes d.zeilen while it is below
        // max_datei_zeilen.
        if (i < max_datei_zeilen) z.push_back(zeile);
        if (ist_etikett_zeile(zeile, nummer, kennung, datei_schattier)) {
            d.etikett_zeile = i;
            break;
        }
    }
    if (d.etikett_zeile < 0) return d;
    // The lines after the label line up to the end line, within the first 900 lines.
    while (static_cast<std::int64_t>(z.size()) < max_datei_zeilen && lies_zeile(f.get(), zeile)) {
        z.push_back(zeile);
        // The end separator itself is kept as the last line.
        if (beginnt_mit(zeile, datei_schattier, '2')) break;
    }
    d.stand = datei_stand::gelesen;
    return d;
}

}  // namespace zebo::grafik
