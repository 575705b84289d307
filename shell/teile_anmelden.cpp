// Each subsystem that owns frame commands registers its handler here (one
// line per subsystem), so the frame's dispatch stays free of their details.
#include "shell/teile_anmelden.h"

namespace zebo {

void melde_teile_an() {
}

}  // namespace zebo
