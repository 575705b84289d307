#pragma once

namespace zebo {

// Registers the program masks in the plug-in registry.
void masken_anmelden();

}  // namespace zebo
