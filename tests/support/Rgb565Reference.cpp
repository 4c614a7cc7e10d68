/*
 * Builds the expected RGB565 text with one running count over all columns, so line breaks and the
 * separator ignore column borders.
 */
#include "Rgb565Reference.h"

#include <cstdio>

std::string ReferenceRgb565Text(int width, int height,
                                const std::function<std::uint32_t(int x, int y)>& rgbAt) {
  std::string text;
  int count = 0;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const std::uint32_t rgb = rgbAt(x, y);
      // Keeps the top 5, 6 and 5 bits: 0xFF8000 gives 31, 32 and 0, so 0xFC00.
      const unsigned value =
          ((rgb >> 19 & 0x1F) << 11) | ((rgb >> 10 & 0x3F) << 5) | (rgb >> 3 & 0x1F);
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%04X,", value);
      text += hex;
      ++count;
      if (count % 15 == 0) text += '\r';
      if (count == 11616) text += " Trennzeichen ";
    }
  }
  return text;
}
