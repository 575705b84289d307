// Plugs the subsystems' command handlers into the frame's dispatch.
#pragma once

namespace zebo {

// Called once by the program entry before the frame is created.
void melde_teile_an();

}  // namespace zebo
