// Text helpers of the OS services.
#include "plattform/os/text_hilfen.h"

namespace plattform::os_intern {
namespace {

char klein_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool ist_rand(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string klein(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = klein_ascii(c);
    return r;
}

bool gleich_ohne_gross_klein(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein_ascii(a[i]) != klein_ascii(b[i])) return false;
    return true;
}

std::string_view ohne_raender(std::string_view s) {
    while (!s.empty() && ist_rand(s.front())) s.remove_prefix(1);
    while (!s.empty() && ist_rand(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace plattform::os_intern
