// Program entry of zebo: registers the window classes, creates the frame
// "ZEBO V15" maximised and runs the message loop with accelerator table 11.
// The backend must be installed before.
#pragma once

#include "plattform/plattform.h"

namespace zebo {

int zebo_hauptprogramm();

// Everything before the message loop: classes, the frame shown maximised,
// accelerator table 11. Returns the frame, 0 when it could not be created.
plattform::hwnd starte_rahmen();

}  // namespace zebo
