// The decimal commas of an SPSS data file in fixed format become points.
// The original is kept in the sister file with the extension "@@@" (the
// first copy is never overwritten, so a second conversion keeps the true
// original), and the data file is replaced only by a complete new version.
#pragma once

#include <functional>
#include <string>

namespace zebo::konverter {

// Every "," becomes "."; lines that are empty once their line end is removed
// are dropped; lines end in CR LF. False, with the data file untouched,
// when the file, its copy or the new version cannot be read or written.
// `fortschritt` hears the percent of the file rewritten (see fortschritts_melder).
bool schreibe_daten_um(const std::string& datendatei, const std::function<void(int)>& fortschritt = {});

}  // namespace zebo::konverter
