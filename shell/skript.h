// `zebo --skript DATEI [--basis ORDNER]`: the workbench on the headless
// backend, driven by the lines of a script file; no display needed.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zebo::skript {

// The exit status: 0 the script ran through, 1 a box or dialog without an
// answer, a failed check or a wait that ran out, 2 a script error (unknown
// instruction, bad argument, a file that cannot be read) or bad arguments.
enum status : int { durchgelaufen = 0, abgebrochen = 1, skript_fehler = 2 };

// True when the program's arguments ask for the script mode.
bool ist_skript_aufruf(int argc, char** argv);

// Runs the script mode with the arguments after the program name. Every box
// goes to `aus` as a line "BOX art "Titel" "Text"", `zeige` prints there;
// errors go to `fehler`.
int skript_programm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

}  // namespace zebo::skript
