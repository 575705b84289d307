#pragma once

namespace zebo {

// The graphics editor's record in the registry.
void grafik_anmelden();

}  // namespace zebo
