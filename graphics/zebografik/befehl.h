// The zebografik command:
//   zebografik lesen DATEI [--zeile N] [--modus oem|ansi] [--csv]
//   zebografik schreiben DATEI --art 0|1|2|3 --aus ZIEL [--zeile N] [--modus oem|ansi] [--zeilenlaenge L]
// Exit status 0 on success, 1 after a message of the graph's reader or
// writer (on standard error), 2 for wrong arguments.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zebo::grafik {

int zebografik(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

}  // namespace zebo::grafik
