// Registers zebo's subsystems in the plug-in registry (dienste/teile.h).
#pragma once

namespace zebo {

// Called at the frame's start and by its reset; registering again replaces.
void melde_teile_an();

}  // namespace zebo
