// Small text helpers of the OS services: ASCII letter case and trimming.
#pragma once

#include <string>
#include <string_view>

namespace plattform::os_intern {

std::string klein(std::string_view s);  // ASCII letters only
bool gleich_ohne_gross_klein(std::string_view a, std::string_view b);
std::string_view ohne_raender(std::string_view s);  // blanks and tabs at both ends

}  // namespace plattform::os_intern
