// Word wrap: the dialog that switches it on and sets the margin (555), the
// margin check both formatting dialogs share, and the wrap while typing.
#pragma once

#include <string>

namespace zebo::editieren {

// "Wortumbruch" for window id (refused in mask mode).
void wortumbruch_dialog(int id);

// A margin beyond L becomes L - 1 with the message naming `wofuer`
// ("Wortumbruch" or "Formatieren").
void rand_pruefen(const std::string& wofuer);

// Menu item 195 carries its check mark and 197 is enabled while word wrap is on.
void umbruch_menue_zeigen();

// After a typed character: with word wrap on and the caret past the margin,
// the word at the caret goes to a new line below.
void umbruch_beim_tippen(int id);

}  // namespace zebo::editieren
