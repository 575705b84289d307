// Resets of the core's parts, called by kern_zuruecksetzen.
#pragma once

#include "plattform/plattform.h"

namespace plattform::kern {

void fenster_zuruecksetzen();
void nachrichten_zuruecksetzen();
// A destroyed window no longer holds the focus.
void vergiss_fokus(hwnd h);
void beschleuniger_zuruecksetzen();

}  // namespace plattform::kern
