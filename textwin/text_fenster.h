// The window procedure of the text windows (class "ZEBO.Child").
#pragma once

#include "plattform/plattform.h"

namespace zebo {

plattform::lresult text_fenster_prozedur(plattform::hwnd h, unsigned msg, plattform::wparam wp,
                                          plattform::lparam lp);

// The class "ZEBO.Child" with this procedure (redraw, double clicks, one window
// word for the id), for the program entry to register.
plattform::fenster_klasse text_fenster_klasse();

}  // namespace zebo
