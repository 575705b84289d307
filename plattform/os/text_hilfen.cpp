// Text helpers of the OS services.
#include "plattform/os/text_hilfen.h"

namespace plattform::os_intern {
namespace {

bool ist_rand(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view ohne_raender(std::string_view s) {
    while (!s.empty() && ist_rand(s.front())) s.remove_prefix(1);
    while (!s.empty() && ist_rand(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace plattform::os_intern
