// The window procedure of the text windows (class "ZEBO.Child").
#pragma once

#include "plattform/plattform.h"

namespace zebo {

plattform::lresult text_fenster_prozedur(plattform::hwnd h, unsigned msg, plattform::wparam wp,
                                          plattform::lparam lp);

}  // namespace zebo
