// The text windows' record in the plug-in registry.
#pragma once

namespace zebo {

// Registers the window class "ZEBO.Child", the file commands of the frame and
// the reset of the window table, the view and the files' state.
void textwin_anmelden();

}  // namespace zebo
