#pragma once

#include <string>

#include "common/PixelSource.h"

// The text WriteRgb565Stream writes for area, as a string: for comparing with a file
// that holds it, or for wrapping it into more text.
std::string Rgb565Text(const PictureArea& area);
