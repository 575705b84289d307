// The data-entry mask as the workbench keeps it while one is loaded: the
// settings of its header, the definition of every variable and the skip rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zebo::dateneingabe {

constexpr int max_variablen = 1000;
constexpr int max_sprungregeln = 400;
constexpr int standard_felder_pro_zeile = 5;

enum var_art : std::int32_t { zeichen_variable = 0, zahl_ohne_pruefung = 1, zahl_mit_pruefung = 2 };

// One variable; -1 in every field means "not defined".
struct variablen_def {
    std::int32_t untergrenze = -1;
    std::int32_t obergrenze = -1;
    std::int32_t kein_wert_kode = -1;
    std::int32_t feld_breite = -1;
    std::int32_t var_typ = -1;

    bool definiert() const { return feld_breite > 0; }
    bool ist_zahl() const { return var_typ > 0; }
};

struct sprung_regel {
    std::int32_t sprungvar = 0;
    std::int32_t wert = 0;
    std::int32_t von_var = 0;
    std::int32_t bis_var = 0;
    std::int32_t kode = 0;
};

struct eingabe_maske {
    int variablen_zahl = 0;      // N
    int datensatz_zahl = 0;      // records plus reserve
    std::string datendatei;
    std::string zeboprogramm;
    std::vector<variablen_def> variablen;  // index 1..N, entry 0 unused
    std::vector<sprung_regel> regeln;

    const variablen_def& var(int v) const { return variablen[static_cast<std::size_t>(v)]; }
    variablen_def& var(int v) { return variablen[static_cast<std::size_t>(v)]; }
};

// The places a value needs in a field: its digits, and its sign when it is
// negative; 0 for 0 (every field holds one place).
int ziffern(std::int64_t wert);

// The name with its extension replaced: up to and including the last "." of
// the last path component, then `erweiterung`; without a "." there, "." and
// `erweiterung` are appended.
std::string ersetze_erweiterung(const std::string& name, const std::string& erweiterung);

}  // namespace zebo::dateneingabe
