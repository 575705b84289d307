// Small text helpers of the OS services: trimming (letter case is in zeichensatz/ascii.h).
#pragma once

#include <string_view>

namespace plattform::os_intern {

std::string_view ohne_raender(std::string_view s);  // blanks and tabs at both ends

}  // namespace plattform::os_intern
