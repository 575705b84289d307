// Accelerator translation inside the core.
#pragma once

#include "plattform/plattform.h"

namespace plattform::kern {

// Translates a key or character message into N_BEFEHL for the accelerator
// target; true when it did (the message itself is then not delivered).
bool uebersetze_beschleuniger(hwnd h, unsigned msg, wparam wp);
// A character typed without a key message of its own (the headless backend's
// typing) comes after its key-down in reality: the character a command key
// produced before it is no longer pending.
void vergiss_verschlucktes_zeichen();

// While one lives, a modal dialog or box runs and accelerators are off.
class modal_sperre {
public:
    modal_sperre();
    ~modal_sperre();
    modal_sperre(const modal_sperre&) = delete;
    modal_sperre& operator=(const modal_sperre&) = delete;
};

}  // namespace plattform::kern
