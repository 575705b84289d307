#include "converter/excel_leser.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <optional>
#include <vector>

#include "converter/ausgabe_datei.h"
#include "converter/dateinamen.h"
#include "converter/fortschritts_melder.h"
#include "converter/konvertierung.h"
#include "converter/namen.h"
#include "converter/programm_schreiber.h"
#include "converter/zeilen_leser.h"

namespace zebo::konverter {
namespace {

constexpr const char* text_eingabe_fehlt = "EXCEL-Txt-Datei kann nicht geoeffnet werden";
constexpr const char* text_ziel_fehlt = "Ziel-Datendatei kann nicht geoeffnet werden";
constexpr std::size_t max_datenspalte = 78;

// What one scan of a trimmed field finds: its kind, whether it holds a ","
// (written as ".") or a "'" (written as "^" in a text), and where its last
// "," or "." stands, which in a number is its decimal point.
struct feld_befund {
    feld_art art = feld_art::fehlend;
    bool komma = false;
    bool apostroph = false;
    std::size_t punkt = 0;  // the size when there is none
};

// The kind of each byte for the scan: a table look-up instead of branches,
// whose outcome on real data is not predictable.
enum zeichen_klasse : std::uint8_t {
    k_ziffer = 1, k_punkt = 2, k_komma = 4, k_vorzeichen = 8, k_anderes = 16, k_apostroph = 32
};

constexpr std::array<std::uint8_t, 256> zeichen_klassen() {
    std::array<std::uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = k_anderes;
    for (int c = '0'; c <= '9'; ++c) t[c] = k_ziffer;
    t['.'] = k_punkt;
    t[','] = k_punkt | k_komma;
    t['+'] = t['-'] = k_vorzeichen;
    t['\''] = k_anderes | k_apostroph;
    return t;
}
constexpr std::array<std::uint8_t, 256> klassen = zeichen_klassen();

// A number is digits with at most one decimal point ("," or ".") and a sign
// in front; a sign further in makes the field a text. No branch per byte.
[[gnu::always_inline]] inline feld_befund pruefe_feld(std::string_view feld) {
    const auto* p = reinterpret_cast<const unsigned char*>(feld.data());
    const unsigned erste = klassen[p[0]];
    unsigned innen = 0, punkte = (erste & k_punkt) != 0;
    std::size_t punkt = (erste & k_punkt) != 0 ? 0 : feld.size();
    for (std::size_t i = 1; i < feld.size(); ++i) {
        const unsigned k = klassen[p[i]];
        innen |= k;
        punkte += (k >> 1) & 1;  // k_punkt
        punkt = (k & k_punkt) != 0 ? i : punkt;
    }
    const unsigned alle = innen | (erste == k_vorzeichen ? 0 : erste);
    const bool zahl = (alle & (k_anderes | (innen & k_vorzeichen))) == 0 && punkte <= 1;
    return {zahl ? feld_art::zahl : feld_art::text, (alle & k_komma) != 0, (alle & k_apostroph) != 0, punkt};
}

// Trims the field's blanks and scans what is left.
[[gnu::always_inline]] inline feld_befund befinde(std::string_view& feld) {
    std::size_t anfang = 0, ende = feld.size();
    while (anfang < ende && feld[anfang] == ' ') ++anfang;
    while (ende > anfang && feld[ende - 1] == ' ') --ende;
    feld = feld.substr(anfang, ende - anfang);
    if (feld.empty()) return {};
    return pruefe_feld(feld);
}

// Width and decimals of a column from one of its fields; `punkt` is where the
// decimal point of a number stands (its size without one).
void zaehle(variable& v, std::size_t groesse, feld_art art, std::size_t punkt) {
    if (art == feld_art::fehlend) return;
    if (art == feld_art::text) {
        v.typ = 1;
        v.breite = std::max(v.breite, static_cast<int>(groesse) + 3);
        return;
    }
    const int ganz = static_cast<int>(std::min(punkt, groesse));
    const int dezimalen = punkt < groesse ? static_cast<int>(groesse - punkt - 1) : 0;
    const int breite = ganz + (dezimalen > 0 ? 1 + dezimalen : 0);
    if (v.typ == 1) return;
    v.typ = 2;
    v.breite = std::max(v.breite, breite);
    v.dezimalen = std::max(v.dezimalen, dezimalen);
}

// The bytes of an item written in place: "," becomes "." and, in a text, "'"
// becomes "^", so that it cannot end the value.
void schreibe_um(char* p, std::size_t n, bool text) {
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] == ',') p[i] = '.';
        else if (text && p[i] == '\'') p[i] = '^';
    }
}

// The tab-ended fields of a line (the line end counts as a tab). The tabs of
// sixteen bytes are found at once and taken bit by bit: a branch per field
// instead of one per byte, whose outcome the processor cannot foresee.
void teile_in_felder(std::string_view zeile, std::vector<std::string_view>& felder) {
    felder.clear();
    const char* p = zeile.data();
    const std::size_t n = zeile.size();
    std::size_t anfang = 0, k = 0;
    const auto feld_bis = [&](std::size_t tab) {
        felder.emplace_back(p + anfang, tab - anfang);
        anfang = tab + 1;
    };
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    for (; k + 16 <= n; k += 16) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        for (auto maske = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(w, tab))); maske != 0;
             maske &= maske - 1)
            feld_bis(k + static_cast<std::size_t>(std::countr_zero(maske)));
    }
#endif
    for (; k < n; ++k)
        if (p[k] == '\t') feld_bis(k);
    felder.emplace_back(p + anfang, n - anfang);
}

// The conversion's state while it reads the table.
struct excel_lauf {
    const konverter_einstellungen& e;
    umgebung& u;
    variablen_tabelle& tabelle;
    ausgabe_datei& programm;
    ausgabe_datei& daten;
    zaehler z;
    daten_zeile zeile{"\r\n"};
    std::vector<std::string_view> felder;  // of the current line

    void namen_zeile() {
        int i = 0;
        std::string ausgabe;
        for (std::string_view roh : felder) {
            std::string name(roh);
            if (u.ansi_nach_oem) u.ansi_nach_oem(name);
            ausgabe += "\nName" + std::to_string(++i) + "=" + name + ";";
            z.v_namen_laenge += static_cast<int>(name.size());
        }
        programm.schreibe(ausgabe);
    }

    // Straight into the data file's buffer, with its CR LF: one scan of each
    // field serves its column's statistics and its item.
    void daten_zeile_schreiben() {
        int i = 0;
        std::string& aus = daten.puffer();
        zeile.beginne();
        for (std::string_view f : felder) {
            const feld_befund b = befinde(f);
            zaehle(*tabelle.zeile(++i), f.size(), b.art, b.punkt);
            const std::size_t stelle = zeile.fuege_an(f, b.art, aus);
            // A number has one "," at most, at its decimal point.
            if (b.art == feld_art::zahl && b.komma)
                aus[stelle + b.punkt] = '.';
            else if (b.art == feld_art::text && (b.komma || b.apostroph))
                schreibe_um(aus.data() + stelle, f.size(), true);
        }
        aus += "\r\n";
        daten.angehaengt();
    }
};

enum class lese_ende { fertig, zu_viele, unlesbar };

lese_ende lies_tabelle(zeilen_leser& eingabe, excel_lauf& lauf) {
    std::string text;
    bool erste = true;
    fortschritts_melder fortschritt(lauf.u.fortschritt, eingabe.groesse());
    while (eingabe.naechste(text)) {
        fortschritt.melde(eingabe.gelesen());
        if (eingabe.binaer()) return lese_ende::unlesbar;
        teile_in_felder(text, lauf.felder);
        const auto felder = static_cast<int>(lauf.felder.size());
        if (felder > lauf.e.variablenzahl) return lese_ende::zu_viele;
        if (erste) {
            lauf.z.n = felder;
            erste = false;
            if (lauf.e.namensquelle == 1) {
                lauf.namen_zeile();
                continue;
            }
        }
        lauf.daten_zeile_schreiben();
    }
    return eingabe.fehler() ? lese_ende::unlesbar : lese_ende::fertig;
}

}  // namespace

feld_art klassifiziere(std::string_view& feld, std::string& platz) {
    const feld_befund b = befinde(feld);
    if (b.komma) {
        platz.assign(feld);
        std::replace(platz.begin(), platz.end(), ',', '.');
        feld = platz;
    }
    return b.art;
}

feld_art klassifiziere(std::string& feld) {
    std::string_view ansicht = feld;
    std::string platz;
    const feld_art art = klassifiziere(ansicht, platz);
    feld = std::string(ansicht);
    return art;
}

void zaehle_feld(variable& v, std::string_view feld, feld_art art) {
    zaehle(v, feld.size(), art, std::min(feld.find('.'), feld.size()));
}

std::string daten_eintrag(std::string_view feld, feld_art art) {
    std::string eintrag;
    haenge_daten_eintrag_an(feld, art, eintrag);
    return eintrag;
}

namespace {

// Appends the field's item with the field's bytes as they are; gives where they start.
[[gnu::always_inline]] inline std::size_t haenge_roh_an(std::string_view feld, feld_art art, std::string& ausgabe) {
    switch (art) {
        case feld_art::fehlend:
            ausgabe += "KW ";
            return ausgabe.size();
        case feld_art::zahl:
            ausgabe += feld;
            ausgabe += "  ";
            return ausgabe.size() - feld.size() - 2;
        case feld_art::text:
            ausgabe += '\'';
            ausgabe += feld;
            ausgabe += "'  ";
            return ausgabe.size() - feld.size() - 3;
    }
    return ausgabe.size();
}

std::size_t daten_eintrag_laenge(std::string_view feld, feld_art art) {
    switch (art) {
        case feld_art::fehlend: return 3;
        case feld_art::zahl: return feld.size() + 2;
        case feld_art::text: return feld.size() + 4;
    }
    return 0;
}

}  // namespace

void haenge_daten_eintrag_an(std::string_view feld, feld_art art, std::string& ausgabe) {
    const std::size_t stelle = haenge_roh_an(feld, art, ausgabe);
    // An apostrophe in a text is rare: look before replacing byte by byte.
    if (art == feld_art::text && feld.find('\'') != std::string_view::npos)
        std::replace(ausgabe.begin() + static_cast<std::ptrdiff_t>(stelle),
                     ausgabe.begin() + static_cast<std::ptrdiff_t>(stelle + feld.size()), '\'', '^');
}

void daten_zeile::brich_um_vor(std::size_t eintrag_laenge, std::string& ausgabe) {
    laenge_ += eintrag_laenge;
    if (laenge_ > max_datenspalte) {
        ausgabe += zeilenende_;
        laenge_ = 0;
    }
}

void daten_zeile::fuege_an(std::string_view eintrag, std::string& ausgabe) {
    brich_um_vor(eintrag.size(), ausgabe);
    ausgabe += eintrag;
}

std::size_t daten_zeile::fuege_an(std::string_view feld, feld_art art, std::string& ausgabe) {
    brich_um_vor(daten_eintrag_laenge(feld, art), ausgabe);
    return haenge_roh_an(feld, art, ausgabe);
}

int konvertiere_excel(konverter_einstellungen& e, umgebung& u) {
    auto tabelle = lege_tabelle_an(e.variablenzahl, u);
    if (!tabelle) return ergebnis_kein_speicher;
    const std::string datendatei = mit_endung(e.eingabedatei, "DAT");
    ausgabe_datei programm;
    if (!programm_zulaessig(e, {&e.eingabedatei}) || !programm.oeffne(e.programmdatei)) {
        zeige_fehler(u, text_programm_fehler);
        return ergebnis_fehler;
    }
    programm.schreibe(programm_kopf(e, quelle::excel));
    zeilen_leser eingabe(e.eingabedatei);
    if (!eingabe.offen()) return abbrechen(programm, u, text_eingabe_fehlt);
    ausgabe_datei daten;
    if (!pfad_passt(datendatei) || ueberschreibt(datendatei, e.eingabedatei) ||
        ueberschreibt(datendatei, e.programmdatei) || !daten.oeffne(datendatei))
        return abbrechen(programm, u, text_ziel_fehlt);
    e.datendatei = datendatei;
    programm.schreibe(mitteilung_kasten(e.programmdatei));

    if (u.sanduhr) u.sanduhr(true);
    excel_lauf lauf{e, u, *tabelle, programm, daten, {}, daten_zeile{"\r\n"}, {}};
    const lese_ende ende = lies_tabelle(eingabe, lauf);
    if (u.sanduhr) u.sanduhr(false);
    const bool daten_ok = daten.schliesse();
    if (ende == lese_ende::unlesbar) {
        std::remove(datendatei.c_str());
        return abbrechen(programm, u, text_eingabe_fehlt);
    }
    if (!daten_ok) return abbrechen(programm, u, text_ziel_fehlt);
    if (ende == lese_ende::zu_viele) {
        programm.schreibe(zu_viele_variablen_kommentar());
        return zu_viele_variablen(programm, e, u);
    }
    if (lauf.z.n == 0) {
        programm.schreibe(keine_spalten_kommentar());
        zeige_fehler(u, text_keine_variablen);
    }
    programm.schreibe(programm_schluss(*tabelle, lauf.z, e, lese_format::frei));
    if (!schliesse_programm(programm, u)) return ergebnis_fehler;
    return abschliessen(e, u);
}

}  // namespace zebo::konverter
