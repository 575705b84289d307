// Compressing blanks into tabs (dialog 452) and expanding tabs into blanks
// (dialog 447) over all lines of a window, with the tab width of the settings.
#pragma once

#include <string>

namespace zebo::editieren {

// One line compressed with tab width w (w >= 2): at the tab stops w - 1,
// 2w - 1, ... before the line's end a blank that follows a blank becomes a
// tab, then the blanks right before each tab in its own cell (at most w - 1) go.
std::string komprimiert(std::string text, int w);

// One line expanded with tab width w (w >= 1): a tab at column k becomes
// w - k mod w blanks. False when the result would be longer than `laenge`.
bool expandiert(const std::string& text, int w, std::size_t laenge, std::string& aus);

void komprimiere_text(int id);
void expandiere_text(int id);

}  // namespace zebo::editieren
