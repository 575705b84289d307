// The graph record: what a graph block holds once it is read. One record
// belongs to each graphics window; the reader fills it, the writer writes it
// back field by field, and the renderers draw from it.
//
// Strings in the record are ANSI text (the reader converts what it reads in
// OEM, the writer converts back); values are doubles, a value of kein_wert or
// less is missing and never drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zebo::grafik {

inline constexpr double kein_wert = -1e37;
inline constexpr int optionen_anzahl = 96;
inline constexpr int kopf_anzahl = 18;
inline constexpr int max_text_laenge = 80;      // titles, names, free texts
inline constexpr int max_schriftname_laenge = 47;
inline constexpr int max_matrix = 60;           // rows or columns a transposition allows
inline constexpr int block_anfangs_marke = 4711;
// Option 67: the labels are drawn in 3D lettering (the 32-integer records exist).
inline constexpr int option_3d_schrift = 67;
// Bound of every count and of rows × columns: beyond it the graph cannot be
// held ("memory exhausted").
inline constexpr std::int64_t max_anzahl = 65536;

inline bool ist_fehlend(double w) { return w <= kein_wert; }

struct grafik_kopf {
    int grafik_typ = 0;
    int titel_zahl = 0;
    int spaltennamen_da = 0;
    int zeilennamen_da = 0;
    int zeilen_zahl = 0;
    int spalten_zahl = 0;
    int zusatz_code = 0;
    int vertauscht = 0;
    int zusatz_schalter = 0;
    int y_spalte = 0;
    int position_nr = 0;
    int gruppen_zahl = 0;
    int optionen_zahl = 0;
    int zweite_matrix_da = 0;
    int zweites_system_da = 0;
    int symbolspalte_da = 0;
    int ansicht_da = 0;
    int wertezeilen_zahl = 0;

    bool operator==(const grafik_kopf&) const = default;
};

// The header field of number i (0..17), in the order of the block.
int& kopf_feld(grafik_kopf& k, int i);
int kopf_feld(const grafik_kopf& k, int i);
const char* kopf_feld_name(int i);

struct freier_text {
    std::string text;
    int x = 0, y = 0;
    int wert = 0;
    bool operator==(const freier_text&) const = default;
};

struct schrift_art {
    std::string name;
    std::uint32_t farbe = 0;
    bool operator==(const schrift_art&) const = default;
};

using beschriftungs_satz = std::array<int, 12>;
using objekt_satz = std::array<int, 32>;
using pfeil = std::array<int, 16>;
using kurven_satz = std::array<double, 4>;

// Integers of a label record and of a 32-integer record.
inline constexpr int satz_platziert = 6;  // 1 = the user placed it, its position holds
inline constexpr int satz_art = 7;

struct grafik {
    grafik_kopf kopf;
    std::array<int, optionen_anzahl> optionen{};
    std::vector<int> gruppen;
    std::vector<kurven_satz> kurven_parameter;
    std::vector<double> system2;  // spalten_zahl × spalten_zahl, row by row
    std::vector<std::string> titel;
    std::vector<std::string> spalten_namen;
    std::vector<std::string> zeilen_namen;
    std::vector<std::vector<double>> werte;   // each row holds at least 3 columns
    std::vector<std::vector<double>> werte2;
    std::vector<int> punkt_liste1;            // zeilen × spalten, signed
    std::vector<std::uint32_t> punkt_liste2;  // zeilen × spalten, unsigned
    std::vector<beschriftungs_satz> beschriftung;
    std::vector<objekt_satz> zusatz_objekte;
    std::vector<freier_text> freie_texte;
    std::vector<pfeil> pfeile;
    std::vector<int> auswahl;
    std::array<schrift_art, 4> schrift;
    // Initial maximum of the x, y and z axes.
    double achsen_maximum = 0;

    bool operator==(const grafik&) const = default;
};

// The sizes a header implies; reader and writer compute them alike.
struct grafik_groessen {
    std::int64_t zeilen = 0;           // rows the value matrix holds
    std::int64_t punkte = 0;           // zeilen_zahl × spalten_zahl
    std::int64_t punkt_plaetze = 0;
    std::int64_t zeilennamen_kapazitaet = 0;
    std::int64_t beschriftungen = 0;   // label records
    std::int64_t objekte = 0;          // 32-integer records
    std::int64_t freie_text_plaetze = 0;
    std::int64_t pfeil_plaetze = 0;
    bool transponierbar = false;
    bool zu_gross = false;             // more than 60 rows or columns
};

// Sizes of a header as read: `typ` is the type after 999 became 0.
grafik_groessen groessen_von(const grafik_kopf& k);

}  // namespace zebo::grafik
