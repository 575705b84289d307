#pragma once

namespace zebo {

// Registers the variable selection, the recoding dialog and the program
// catalogs (their frame commands) in the plug-in registry.
void auswahl_und_kataloge_anmelden();

}  // namespace zebo
