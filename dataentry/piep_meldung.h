// Most messages of the data entry come with a beep.
#pragma once

#include <string>

namespace zebo::dateneingabe {

void piep_meldung(const std::string& text);

}  // namespace zebo::dateneingabe
