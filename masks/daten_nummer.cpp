#include "masks/daten_nummer.h"

#include "masks/knopf_ziffer.h"
#include "textwin/fenster_tabelle.h"

namespace zebo::masken {

int daten_nummer_von(int id) {
    if (!ist_offen(id) || letztpos_von(id, 0) < 11) return -1;
    const auto n = dekodiere_knopfziffer(zeichen_an(id, 0, 10), zeichen_an(id, 0, 11));
    return n && *n >= 0 && *n <= 255 ? *n : -1;
}

}  // namespace zebo::masken
