#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/PixelSource.h"

// Turns the top-left 32 x 32 pixels of a picture into the lines of a C array
// initializer: "{", one line per row "0xXXXXXXXX, //<32 digits 0/1>", "}".
// Any colour but pure white is a set bit; column 0 is the most significant bit.
inline constexpr int kMaskSize = 32;

std::uint32_t RowMask(const PixelSource& source, int y);
std::string RowLine(std::uint32_t mask);
std::vector<std::string> EncodeRowMasks(const PixelSource& source);
