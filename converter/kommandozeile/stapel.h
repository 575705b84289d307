// zebosps in batch mode: converts the files named on the command line with
// the same conversions as the dialogs, without any window, display or shared
// block. Every error box becomes a line "TITEL: Text" on standard error; each
// conversion that succeeds prints the files it wrote (the program and the
// data file), one per line, on standard output.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zebo::zebosps {

inline constexpr int status_falsche_argumente = 2;

// The exit status: the worst of the conversions (0 converted, 1 failed), or
// 2 for a wrong call. "--help" prints the usage to `aus`. When `fehler` is a
// terminal, a long conversion shows a progress line there ("\r" to redraw it).
int zebosps_kommandozeile(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler,
                          bool fehler_ist_terminal = false);

}  // namespace zebo::zebosps
