// Value labels of the listing: the "VALUE LABEL" header that starts a list,
// the label lines, and how a label is appended to the variable written last.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zebo::konverter {

bool ist_wertelabel_kopf(std::string_view zeile);

// A label line has a token starting at column 8 or later (the value, which
// is not used); the label is the text after the delimiter that ends it.
std::optional<std::string> wertelabel(std::string_view zeile);

// The separator before a label: the first of a list after ":" and a line
// break, each further one on its own line after ",".
std::string wertelabel_trenner(int label_zaehler);

}  // namespace zebo::konverter
