// The converter's side of the shared block "ZEBOSPSS": it only opens the
// block zebo created, reads the program folder from it and writes the
// program path or the cancel mark at its exit.
#pragma once

#include <optional>
#include <string>

namespace zebo::zebosps {

bool block_vorhanden();
// The string in the block; nullopt when there is no block or no NUL in it.
std::optional<std::string> lies_spss_block();
// False when there is no block or the text does not fit (the block then stays as it was).
bool schreibe_spss_block(const std::string& text);

}  // namespace zebo::zebosps
