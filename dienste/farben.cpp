#include "dienste/farben.h"

#include "dienste/einstellungen.h"

namespace zebo::farben {

namespace {
int schema_in_kraft = 0;
}

void waehle_schema(int index) {
    // An index outside the table takes the white scheme (the value used when the key is missing).
    schema_in_kraft = index >= 0 && index < static_cast<int>(schemata.size()) ? index : 0;
}

const farb_schema& aktuelles_schema() { return schemata[schema_in_kraft]; }

int schema_index() { return schema_in_kraft; }

int naechstes_schema(int index) { return (index + 1) % static_cast<int>(schemata.size()); }

fenster_farben masken_farben() { return einstellungen().maske_sandfarben ? maske_sand : maske_weiss; }

fenster_farben farben_fuer(bool kurz_programm) {
    if (kurz_programm) return masken_farben();
    return {schema_hintergrund(), schema_text()};
}

std::array<stift, 9> rahmen_stifte() {
    const farb_schema& s = aktuelles_schema();
    return {{{schwarz}, {grau}, {weiss}, {hellgrau}, {s.weitere[0]}, {s.hintergrund}, {hellgrau},
             {graublau}, {weiss, 2}}};
}

}  // namespace zebo::farben
