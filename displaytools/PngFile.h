#pragma once

#include <optional>
#include <string>

#include "common/PixelSource.h"

// picture as a PNG file through libpng: 8-bit RGB, not interlaced, no chunk but the
// header, the pixels and the end, so that no reader corrects its colours. None when
// libpng refuses the picture (a side past its limit of a million pixels, or no pixels)
// or memory runs out.
std::optional<std::string> EncodePng(const PictureArea& picture);
