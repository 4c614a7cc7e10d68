#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/PixelSource.h"

// The side of the square the encoder reads: 32 columns, one bit each, and 32 rows.
inline constexpr int kMaskSize = 32;
// The element type of a declared array of the masks.
inline constexpr std::string_view kMaskType = "uint32_t";

// Turns the top-left 32 x 32 pixels of a picture into the lines of a C array
// initializer: "{", one line per row "0xXXXXXXXX, //<32 digits 0/1>", "}".
// Any colour but pure white is a set bit; column 0 is the most significant bit.
std::vector<std::string> EncodeRowMasks(const PixelSource& source);
