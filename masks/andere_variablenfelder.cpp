// The masks whose table selection leaves out the variables of their other
// variable fields.
#include "masks/andere_variablenfelder.h"


#include "masks/marker.h"
#include "zeichensatz/ascii.h"

namespace zebo::masken {

namespace {

// One row of the table: program number, mask file names, the inclusive range of margin numbers of
// the button's line, and the margin numbers whose fields are read as well.
struct zeile_der_tabelle {
    int programm;
    std::vector<std::string_view> masken;
    int von, bis;
    std::vector<int> felder;
};

const std::vector<zeile_der_tabelle>& tabelle_der_masken() {
    // Built once, on the first call.
    static const std::vector<zeile_der_tabelle> t{
        {20, {"prog20mo", "prog20m6", "prog20m8", "prog20m9", "prog20mk", "prog20am", "prog45mf", "prog45gw", "prog45mq",
              "prog45cw"}, 110, 119, {4, 7, 8}},
        {20, {"prog20ma", "prog20me", "prog45mp"}, 110, 119, {4, 7}},
        {20, {"prog20mc"}, 110, 119, {7}},
        {20, {"prog20md"}, 110, 119, {4}},
        {22, {"prog22m", "prog22mb", "prog45m9", "prog45mu"}, 110, 119, {4, 6}},
        {41, {"prog41m2", "prog41m3", "prog41mb", "prog41mc"}, 54, 63, {18, 19}},
        {4, {"prog04m2"}, 65, 65, {57, 58}},
    };
    return t;
}

}  // namespace

// Rows are tried in order and the first fitting one wins. Mask names compare without regard to
// case, so PROG20MO fits the first row for program 20 and margin numbers 110 to 119.
std::optional<std::vector<int>> andere_variablenfelder(int programm, std::string_view maskenname, int randziffer) {
    for (const zeile_der_tabelle& z : tabelle_der_masken()) {
        if (z.programm != programm || randziffer < z.von || randziffer > z.bis) continue;
        for (std::string_view m : z.masken)
            if (gleich_ohne_gross_klein(m, maskenname)) return z.felder;
    }
    return std::nullopt;
}

std::optional<int> programm_nummer(const std::vector<std::string_view>& zeilen) {
    for (std::string_view z : zeilen) {
        for (std::size_t k = z.find("p="); k != std::string_view::npos; k = z.find("p=", k + 1)) {
            // "p=" counts only at the line start, after a blank or after the range end marker;
            // "xp=3;" is skipped.
            if (k > 0 && z[k - 1] != ' ' && static_cast<unsigned char>(z[k - 1]) != marker().bereich_ende_zeichen) continue;
            long long n = 0;
            bool ziffern = false;
            std::size_t p = k + 2;
            // Digits and blanks are taken together, so "p= 1 2;" gives 12.
            for (; p < z.size() && ((z[p] >= '0' && z[p] <= '9') || z[p] == ' '); ++p) {
                if (z[p] == ' ') continue;
                ziffern = true;
                // Digits stop adding once n reaches 100000, so n stays at most 999999.
                if (n < 100000) n = n * 10 + (z[p] - '0');
            }
            // The ";" must follow directly. Otherwise the search goes on with the next "p=" in the
            // line.
            if (ziffern && p < z.size() && z[p] == ';') return static_cast<int>(n);
        }
    }
    return std::nullopt;
}

}  // namespace zebo::masken
