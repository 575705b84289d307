// The text format (dialog 570) and the reformat of a paragraph, the whole
// text or the block (F12).
#pragma once

namespace zebo::editieren {

void textformat_dialog(int id);

// F12: reformats the chosen range of window id and puts the cursor after it.
void formatiere_text(int id);

}  // namespace zebo::editieren
