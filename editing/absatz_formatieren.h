// Reformatting paragraphs to a right margin, as plain text: the lines of a
// paragraph (lines up to the next empty one) are joined by one blank and
// broken anew at the last break character before the margin.
#pragma once

#include <string>
#include <vector>

namespace zebo::editieren {

struct absatz_regeln {
    int rand = 60;          // the longest line wanted (taken as 1 to L)
    int laenge = 120;       // L: no line ever gets longer
    bool dehnen = false;    // more break characters, and lines stretched to the margin
};

// The lines `zeilen` reformatted. An empty (blank) line ends a paragraph and
// stays; the first line's indentation stays. A word longer than the margin
// stands alone on its line (cut only at L). With `dehnen`, every line but the
// last of a paragraph is stretched to the margin, alternating the sides.
std::vector<std::string> formatiere_absaetze(const std::vector<std::string>& zeilen, const absatz_regeln& r);

}  // namespace zebo::editieren
