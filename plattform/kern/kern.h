// What the generic core offers to backends and tests beyond plattform.h.
#pragma once

#include <memory>

#include "plattform/kern/fenster.h"
#include "plattform/plattform.h"

namespace plattform::kern {

// Delivers a native event: key and character messages first pass the
// accelerator translation, then the message is sent to the window.
void liefere(hwnd h, unsigned msg, wparam wp, lparam lp);

// Dispatches the messages that were queued when it was called, without
// waiting. Returns false when a quit was dispatched (its code is kept for
// nachrichten_schleife and ende_code()).
bool verarbeite_wartende();
bool hat_wartende();
int ende_code();

// The record of a live window, nullptr when h is none.
std::shared_ptr<fenster_daten> daten(hwnd h);

// A fresh handle number: unique across processes (pid << 16, counting up).
hwnd neuer_handle();

// True while a modal dialog or message box runs (accelerators are off then).
bool modal_aktiv();

}  // namespace plattform::kern
