// "Text in ANSI-Code nach ASCII-Code wandeln": every line of a window from
// code page 1252 into code page 850, after a question.
#pragma once

namespace zebo::editieren {

void wandle_ansi_nach_oem(int id);

}  // namespace zebo::editieren
