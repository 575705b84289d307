// The frame window: its procedure and its reset.
#pragma once

#include "dienste/rahmen_dienste.h"
#include "plattform/plattform.h"

namespace zebo {

// The frame's window procedure (class "ZEBO").
plattform::lresult rahmen_prozedur(plattform::hwnd h, unsigned msg, plattform::wparam wp, plattform::lparam lp);

// Forgets all frame state (the program's end, tests).
void rahmen_zuruecksetzen();

}  // namespace zebo
