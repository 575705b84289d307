// The data-entry masks' record in the plug-in registry.
#pragma once

namespace zebo {

void dateneingabe_anmelden();

}  // namespace zebo
