/*
 * Builds the expected mask text row by row, from binary digits to hexadecimal.
 */
#include "MaskText.h"

#include <cstdio>

std::string MaskText(const PixelSource& picture, const std::string& lineEnd) {
  std::string text = "{" + lineEnd;
  for (int y = 0; y < 32; ++y) {
    std::string drawing;
    for (int x = 0; x < 32; ++x) drawing += picture.ColorAt(x, y) == 0x00FFFFFFu ? '0' : '1';
    char hex[16];
    // Column 0 is the top bit: black only at x = 0 gives 0x80000000.
    std::snprintf(hex, sizeof hex, "0x%08lX", std::stoul(drawing, nullptr, 2));
    text += hex + (", //" + drawing) + lineEnd;
  }
  return text + "}" + lineEnd;
}
