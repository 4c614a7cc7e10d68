#pragma once

#include <string>

#include "common/PixelSource.h"

// The row masks that maskcraft and the converter must write for the top-left 32 x 32
// pixels of picture, worked out apart from the product's encoder: "{", a line a row,
// "}", each line ended by lineEnd. A row's line is its drawing read as a binary
// number in eight hexadecimal digits, then the drawing: "0x%08X, //" and 32 digits,
// column 0 first, 1 for any colour but exactly white (0x00FFFFFF), so also for
// positions outside the picture.
std::string MaskText(const PixelSource& picture, const std::string& lineEnd = "\n");
