// Reading the device-independent bitmaps (BMP files) that mask pictures show
// and printing puts on paper.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plattform/geraet.h"

namespace zebo {

// The picture in the bytes of a BMP file: uncompressed with 1, 4, 8, 24 or
// 32 bits per pixel, at most 4096 x 4096; nothing for anything else.
std::optional<plattform::bild> dib_aus_bytes(std::string_view bytes);
// The same for a file (at most 64 MB).
std::optional<plattform::bild> lies_dib(const std::string& pfad);
// Where the picture file a text names lies: in the base folder's picture folder.
std::string bild_pfad(const std::string& name);

}  // namespace zebo
