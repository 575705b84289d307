/*
 * Returns the marker set that the ANSI-mode setting selects at each call.
 */
#include "masks/marker.h"

#include "dienste/einstellungen.h"

namespace zebo::masken {

marker_werte marker() { return marker_fuer(einstellungen().ansi_modus); }

}  // namespace zebo::masken
