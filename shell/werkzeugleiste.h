// The frame's tool bar: three standard buttons, the text buttons, the cursor
// position display and the three owner-drawn arrangement buttons; their tool tips.
#pragma once

#include <string>

#include "plattform/plattform.h"

namespace zebo {

inline constexpr int leisten_hoehe_ohne_knoepfe = 23;
inline constexpr int leisten_hoehe_mit_knoepfen = 26;
inline constexpr int knopf_hoehe = 23;

// Creates the tool bar and all its buttons (once, at the first size message).
void erzeuge_leiste(plattform::hwnd rahmen);
// The tool tip of a button, empty when it has none.
std::string tooltip_text(int befehl);
// Paints an owner-drawn arrangement button from its two bitmaps.
void zeichne_eigenknopf(const plattform::zeichne_element& e);

}  // namespace zebo
