// Keyboard and mouse: Qt events become the classic key, character and mouse
// messages, delivered through the core (accelerator translation first).
#pragma once

#include <Qt>
#include <QString>

#include <vector>

#include "plattform/plattform.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace plattform::qt {

// The virtual key (TASTE_* values) of a Qt key; 0 when it has none.
int virtuelle_taste(int qt_taste);
// A digit or the decimal separator of the number pad: its own key
// (TASTE_ZIFFERNBLOCK_*); any other key keeps `vk`.
int ziffernblock_taste(const QKeyEvent& e, int vk);

// The character messages a key press produces: the Unicode code points of its
// text; Ctrl+letter gives the control code 1..26; Alt alone gives none.
std::vector<char32_t> zeichen_codes(int qt_taste, Qt::KeyboardModifiers mods, const QString& text);

int als_modifikatoren(Qt::KeyboardModifiers m);
wparam maus_flags(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers m);

// The modifier state at the time of the event being delivered now.
int aktuelle_modifikatoren();

// Key press or release → N_TASTE_RUNTER / N_SYSTASTE_RUNTER (+ N_ZEICHEN) or
// N_TASTE_HOCH / N_SYSTASTE_HOCH.
void liefere_taste(hwnd h, const QKeyEvent& e, bool runter);
// Mouse press, release, double click and move in client coordinates.
// `doppelklick_erlaubt`: the class asked for double clicks; else they count as presses.
void liefere_maus(hwnd h, const QMouseEvent& e, bool doppelklick_erlaubt);
void liefere_rad(hwnd h, const QWheelEvent& e);

}  // namespace plattform::qt
