// The graph record for other programs: as JSON (the record's names as keys,
// strings in UTF-8, missing values as null) and the value matrix as CSV.
#pragma once

#include <string>

#include "graphics/format/grafik.h"

namespace zebo::grafik {

std::string als_json(const grafik& g);
std::string als_csv(const grafik& g);

}  // namespace zebo::grafik
