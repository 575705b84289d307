// Program entry of zebo: registers the window classes, creates the frame
// "ZEBO V15" maximised and runs the message loop with accelerator table 11.
// The backend must be installed before.
#pragma once

namespace zebo {

int zebo_hauptprogramm();

}  // namespace zebo
