#include "shell/farben.h"

namespace zebo::farben {

namespace {
int schema_index = 0;
}

void waehle_schema(int index) {
    // An index outside the table takes the white scheme (the value used when the key is missing).
    schema_index = index >= 0 && index < static_cast<int>(schemata.size()) ? index : 0;
}

const farb_schema& aktuelles_schema() { return schemata[schema_index]; }

std::array<stift, 9> rahmen_stifte() {
    const farb_schema& s = aktuelles_schema();
    return {{{schwarz}, {grau}, {weiss}, {hellgrau}, {s.weitere[0]}, {s.hintergrund}, {hellgrau},
             {graublau}, {weiss, 2}}};
}

}  // namespace zebo::farben
