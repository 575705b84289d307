// The marker characters of the character mode in effect (OEM or ANSI).
#pragma once

#include "zeichensatz/zeichensatz.h"

namespace zebo::masken {

marker_werte marker();

}  // namespace zebo::masken
