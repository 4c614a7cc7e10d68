#pragma once

#include <string>
#include <string_view>

#include "common/PixelSource.h"
#include "rgb565/Rgb565Format.h"

// The text WriteRgb565Stream writes for area, as a string: for comparing with a file
// that holds it, or for wrapping it into more text, with the separator given.
std::string Rgb565Text(const PictureArea& area, std::string_view separator = kSeparator);
