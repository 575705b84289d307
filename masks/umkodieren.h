// The recoding dialog "Umkodieren" of the "o" button.
#pragma once

#include "dienste/teile.h"

namespace zebo::masken {

// The "o" button of `k` was clicked: runs "Umkodieren" and writes the
// statement into its field (write mode 3). True when "Fertig" wrote it.
bool kodiere_um(const knopf_klick& k);

}  // namespace zebo::masken
